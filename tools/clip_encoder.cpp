/*
 * Runs sox as child processes, several at once, to turn WAV files into Ogg files. Each clip is
 * started in turn; when the limit is reached the oldest child is waited for, and those left are
 * collected at the end. Sox writes to a .part file, which takes the .ogg name only after a clean
 * exit with a non-empty result, and only then is the WAV removed.
 */
#include "clip_encoder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <deque>

extern char** environ;

namespace clips {

namespace fs = std::filesystem;

namespace {

// Speech needs little: quality 3 keeps it clear at about a sixth of the WAV.
constexpr const char* kQuality = "3";

struct Encoding {
  std::string name;
  fs::path wav, part, ogg;
  pid_t pid = -1;
};

bool start(Encoding& e) {
  // The type is named because sox cannot tell it from the ending .part.
  std::vector<std::string> args = {"sox", "-q", e.wav.string(), "-t", "vorbis", "-C", kQuality,
                                   e.part.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return posix_spawnp(&e.pid, "sox", nullptr, nullptr, argv.data(), environ) == 0;
}

bool finish(const Encoding& e) {
  int status = 0;
  std::error_code ec;
  const bool ran = e.pid > 0 && waitpid(e.pid, &status, 0) >= 0 && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0;
  if (!ran || fs::file_size(e.part, ec) == 0 || ec) {
    fs::remove(e.part, ec);
    return false;
  }
  fs::rename(e.part, e.ogg, ec);
  if (ec) return false;
  fs::remove(e.wav, ec);
  return true;
}

}  // namespace

std::vector<std::string> encode_clips(const fs::path& dir, const std::vector<std::string>& names,
                                      unsigned jobs) {
  std::vector<std::string> failed;
  std::deque<Encoding> running;
  auto wait_oldest = [&] {
    if (!finish(running.front())) failed.push_back(running.front().name);
    running.pop_front();
  };
  for (const std::string& name : names) {
    // With jobs 0 this still allows one child, so wait_oldest never meets an empty queue.
    if (running.size() >= std::max(1u, jobs)) wait_oldest();
    Encoding e{name, dir / (name + ".wav"), dir / (name + ".ogg.part"), dir / (name + ".ogg")};
    if (!start(e)) {
      failed.push_back(name);
      continue;
    }
    running.push_back(std::move(e));
  }
  while (!running.empty()) wait_oldest();
  return failed;
}

}  // namespace clips
