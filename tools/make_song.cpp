// Sings one clip of the content to its tune: Festival's singing mode sings the
// words on their notes, and a soft accompaniment from the tune's chords goes
// under it, after a short intro.
//
//   make_song --content DIR --clip NAME --out FILE.wav

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/register_all.h"
#include "content/loader.h"
#include "singing/accompaniment.h"
#include "singing/festival_markup.h"
#include "singing/wav.h"

// Loads the content, writes the chosen clip's song as mark-up and has text2wave render it to a
// voice file beside the output. The voice is read back, checked against the song's own length and
// added to a freshly rendered accompaniment where the intro ends. The output is written last,
// after every check.
extern char** environ;

namespace fs = std::filesystem;
using namespace ts::singing;

namespace {

int fail(const std::string& message) {
  std::cerr << "make_song: " << message << '\n';
  return 2;
}

// Takes the arguments by value because argv needs writable strings. No shell is involved, so paths
// with spaces need no quoting. A program that cannot start, dies by a signal or exits non-zero
// counts as failed.
bool run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string content_dir, clip_name, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--content") content_dir = v;
    else if (a == "--clip") clip_name = v;
    else if (a == "--out") out = v;
    else return fail("unknown option \"" + a + "\"");
  }
  if (content_dir.empty() || clip_name.empty() || out.empty())
    return fail("usage: make_song --content DIR --clip NAME --out FILE.wav");

  ts::Registry registry;
  auto content = ts::load_with_all_kinds(content_dir, registry);
  if (!content) return 2;
  const ts::ClipId id = content->clip_id(clip_name);
  if (id == ts::kNone || !content->clips[id].sung()) return fail("no sung clip \"" + clip_name + "\"");
  const ts::Song& song = content->clips[id].song;

  const fs::path markup = out + ".sing.xml", voice_file = out + ".voice.wav";
  // The temporary stream closes at the end of this statement, so the mark-up is written out before
  // text2wave opens it.
  std::ofstream(markup) << singing_markup(song);
  const bool sang = run({"text2wave", "-mode", "singing", markup.string(), "-o", voice_file.string()});
  auto voice = read_wav(voice_file);
  std::error_code ec;
  fs::remove(markup, ec);
  fs::remove(voice_file, ec);
  if (!sang || !voice) return fail("Festival could not sing " + clip_name + " (is festival installed?)");

  const double sung = song.seconds(song.line_start(song.lines.size()) - song.intro_beats());
  // For a 12 s tune, a voice of 12.4 s passes and one of 12.6 s is refused.
  if (std::abs(voice->seconds() - sung) > 0.5)
    return fail(clip_name + ": Festival sang " + std::to_string(voice->seconds()) + " s of a " +
                std::to_string(sung) + " s tune: a word's syllables do not match its notes");

  // The voice starts after the intro; the accompaniment rings on a moment after it.
  const double intro = song.seconds(song.intro_beats());
  Sound mix = accompaniment(song, voice->rate, intro + std::max(voice->seconds(), sung) + 1.0);
  const auto offset = static_cast<size_t>(intro * voice->rate);
  for (size_t i = 0; i < voice->samples.size() && offset + i < mix.samples.size(); ++i)
    mix.samples[offset + i] += voice->samples[i];
  // Voice and chords together can pass full scale, where write_wav would clip them, so the loudest
  // sample is brought to 0.89: a peak of 1.78 halves everything. A silent mix skips this, as its
  // peak would divide by zero.
  float peak = 0;
  for (float s : mix.samples) peak = std::max(peak, std::abs(s));
  if (peak > 0)
    for (float& s : mix.samples) s *= 0.89f / peak;
  if (!write_wav(out, mix)) return fail("cannot write " + out);
  return 0;
}
