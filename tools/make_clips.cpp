// Makes every clip of the content's clip list into <out>/<name>.ogg: words are
// spoken by the synthesiser their voice names (tools/voices), sound effects
// made with sox, songs sung by make_song; each WAV is then encoded to Ogg
// Vorbis. Only clips whose words, voice, voice settings, sound or tune changed
// are made again.
//
//   make_clips --content DIR --out DIR [--voices DIR] [--singer PATH] [--jobs N]

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/register_all.h"
#include "clip_encoder.h"
#include "content/loader.h"
#include "content/sound_effects.h"
#include "singing/song_json.h"
#include "speech.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Holds what each clip was made from, under its name. The next run compares against it to decide
// what to make again.
constexpr const char* kManifest = "clips.json";

// Gives back the exit status, so main can report and leave in one statement.
int fail(const std::string& message) {
  std::cerr << "make_clips: " << message << '\n';
  return 2;
}

// The name becomes part of file names in the output folder, so slashes and dots are refused.
// Without dots, stem() of a finished file gives back exactly the clip name, which the removal at
// the end of main relies on.
bool safe_name(const std::string& name) {
  return !name.empty() && name.size() <= 128 &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
         });
}

// One clip on its way: the command reads words and writes part, which becomes wav once it is
// checked. The voice is owned by the loaded voices in main, which outlive the jobs.
struct Job {
  std::string name;
  fs::path words, part, wav;
  std::vector<std::string> command;
  const clips::Voice* voice = nullptr;  // null: a sound effect
  pid_t pid = -1;
};

// Starts the job's command; spoken words go through a file, never the command line.
bool start(Job& job) {
  // A copy, because argv wants writable characters. It may go when this function returns, as the
  // child has its own by then.
  std::vector<std::string> args = job.command;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return posix_spawnp(&job.pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
}

// Waits for the child, then checks and shapes its sound. The .wav name appears only after all of
// that has worked.
bool finish(Job& job) {
  int status = 0;
  if (waitpid(job.pid, &status, 0) < 0) return false;
  std::error_code ec;
  // Sound effects and songs have no words file; the error from removing nothing is ignored.
  fs::remove(job.words, ec);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  const auto size = fs::file_size(job.part, ec);
  if (ec || size <= 44) return false;  // a header without sound
  if (job.voice) {
    // Shaping works on the .part file, so a fault here leaves no .wav for the encoder to pick up.
    if (auto fault = clips::shape_wav(job.part, job.voice->shaping)) {
      std::cerr << "make_clips: " << job.name << ": " << *fault << '\n';
      return false;
    }
  }
  fs::rename(job.part, job.wav, ec);
  return !ec;
}

// The time the singer was built, to sing again when it changes.
std::string file_stamp(const fs::path& file) {
  std::error_code ec;
  const auto time = fs::last_write_time(file, ec);
  // A file that cannot be read gives an empty stamp instead of an error.
  return ec ? "" : std::to_string(time.time_since_epoch().count());
}

}  // namespace

// Checks the options and every clip, lists the clips that need making, makes their WAVs, encodes
// them, and last removes stale files and writes the manifest. A failure on the way returns before
// the manifest is replaced.
int main(int argc, char** argv) {
  std::string content_dir, out_dir, voices_dir = TS_VOICES_DIR;
  // The singer lives beside this tool unless told otherwise.
  std::error_code self_ec;
  // If the link cannot be read this comes out as plain "make_song", which is then looked for on
  // the PATH.
  fs::path singer = fs::read_symlink("/proc/self/exe", self_ec).parent_path() / "make_song";
  // The library may answer 0 when it does not know the number of cores.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Every option takes a value, and this is checked before its name, so an unknown option at the
    // very end is reported as lacking one.
    if (i + 1 >= argc) return fail("option " + a + " needs a value");
    const std::string v = argv[++i];
    if (a == "--content") content_dir = v;
    else if (a == "--out") out_dir = v;
    else if (a == "--voices") voices_dir = v;
    else if (a == "--singer") singer = v;
    else if (a == "--jobs") jobs = static_cast<unsigned>(std::max(1, std::atoi(v.c_str())));
    else return fail("unknown option \"" + a + "\"");
  }
  if (content_dir.empty() || out_dir.empty())
    return fail("usage: make_clips --content DIR --out DIR [--voices DIR] [--singer PATH] [--jobs N]");
  std::string voices_error;
  const auto voices = clips::Voices::load(voices_dir, voices_error);
  if (!voices) return fail(voices_error);

  ts::Registry registry;
  auto content = ts::load_with_all_kinds(content_dir, registry);
  if (!content) return 2;
  const auto& clips = content->clips;
  // The whole list is checked before the output folder is touched, so a bad entry stops the run
  // with nothing half made.
  for (const auto& c : clips) {
    if (!safe_name(c.name)) return fail("the clip name \"" + c.name + "\" cannot be a file name");
    if (c.sound.empty() && !c.sung() && !voices->find(c.voice))
      return fail("no voice \"" + c.voice + "\" in " + voices_dir);
  }

  const fs::path out(out_dir);
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) return fail("cannot make " + out.string() + ": " + ec.message());

  nlohmann::json before = nlohmann::json::object();
  if (std::ifstream in(out / kManifest); in) {
    // Parsing without exceptions turns a damaged manifest into a value that is no object. It then
    // counts as empty, and every clip is made again.
    before = nlohmann::json::parse(in, nullptr, false);
    if (!before.is_object()) before = nlohmann::json::object();
  }

  nlohmann::json after = nlohmann::json::object();
  std::vector<Job> todo;
  for (const auto& c : clips) {
    const ts::SoundEffect* effect = c.sound.empty() ? nullptr : ts::find_sound_effect(c.sound);
    // Effects and songs carry no voice, and finish() takes the null as a sign to leave their sound
    // unshaped.
    const clips::Voice* voice = effect || c.sung() ? nullptr : voices->find(c.voice);
    const fs::path part = out / (c.name + ".wav.part"), words = out / (c.name + ".words");
    std::vector<std::string> command;
    nlohmann::json entry;
    std::string said;
    if (effect) {
      command = ts::sound_effect_command(*effect, part.string());
      // The recipe without the output path, so a moved build folder keeps its clips.
      entry = {{"voice", "sound"}, {"sound", c.sound},
               {"recipe", ts::sound_effect_command(*effect, "")}};
    } else if (c.sung()) {
      command = {singer.string(), "--content", content_dir, "--clip", c.name, "--out", part.string()};
      // The singer's own stamp is part of the entry, so a rebuilt singer makes the songs again
      // even when no tune changed.
      entry = {{"voice", "song"}, {"song", ts::singing::song_json(c.song)},
               {"singer", file_stamp(singer)}};
    } else {
      said = clips::spoken_text(*voice, c.words);
      command = clips::speech_command(*voice, words, part);
      entry = {{"words", c.words}, {"voice", c.voice}, {"settings", voice->stamp}};
      // The text as spoken is noted when it differs from the words, so a change in how words are
      // spoken also makes the clip again.
      if (said != c.words) entry["spoken"] = said;
    }
    // Noted before the clip is made. That holds because the manifest is written only when every
    // job has succeeded.
    after[c.name] = entry;
    const bool same = before.contains(c.name) && before[c.name] == entry;
    // An equal entry is not enough; the Ogg must also be there and not empty. The check of ec
    // matters because file_size returns a huge number on an error, which would pass as a size.
    if (same && fs::file_size(out / (c.name + ".ogg"), ec) > 0 && !ec) continue;
    const fs::path wav = out / (c.name + ".wav");
    // Closed at the end of the statement, so the text is complete before the speaker starts.
    if (voice) std::ofstream(words) << said << '\n';
    todo.push_back({c.name, words, part, wav, command, voice});
  }

  // A few speakers at a time.
  std::vector<std::string> failed;
  size_t next = 0, done = 0;
  std::vector<Job*> running;
  // Fills the free places, then waits for the oldest job. With jobs 2 and clips A, B, C: A and B
  // start, A is waited for, C starts, then B and C are waited for. As jobs is at least 1, running
  // is never empty at front().
  while (done < todo.size()) {
    while (next < todo.size() && running.size() < jobs) {
      Job& job = todo[next++];
      if (!start(job)) return fail("cannot run " + job.command[0] + " (is it installed?)");
      running.push_back(&job);
    }
    Job* job = running.front();
    running.erase(running.begin());
    if (!finish(*job)) failed.push_back(job->name);
    ++done;
  }
  // The other jobs have been waited for by now, so one run names every clip that failed.
  if (!failed.empty()) {
    for (const auto& n : failed) std::cerr << "make_clips: no sound was made for " << n << '\n';
    return 2;
  }
  std::vector<std::string> spoken;
  // Takes in the sound effects and songs as well; their WAVs need encoding just the same.
  for (const Job& job : todo) spoken.push_back(job.name);
  const std::vector<std::string> unencoded = clips::encode_clips(out, spoken, jobs);
  if (!unencoded.empty()) {
    for (const auto& n : unencoded) std::cerr << "make_clips: sox could not encode " << n << '\n';
    return 2;
  }

  // Clips no longer listed go.
  for (const auto& entry : fs::directory_iterator(out, ec)) {
    const fs::path p = entry.path();
    // Looks at sound files alone, so the manifest stays: "cat.ogg" goes when no clip is named cat.
    if ((p.extension() == ".ogg" || p.extension() == ".wav") && !after.contains(p.stem().string()))
      fs::remove(p, ec);
  }
  // Written beside the manifest and then renamed over it, so a run that breaks off here does not
  // leave a half-written one under the real name.
  const fs::path tmp = out / (std::string(kManifest) + ".part");
  std::ofstream(tmp) << after.dump(1) << '\n';
  fs::rename(tmp, out / kManifest, ec);
  if (ec) return fail("cannot write " + (out / kManifest).string() + ": " + ec.message());
  // The second number counts every clip made in this run, effects and songs included.
  std::cout << "make_clips: " << clips.size() << " clips, " << todo.size() << " spoken\n";
  return 0;
}
