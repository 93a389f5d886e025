// The clips that are made rather than spoken: the sound effects, measured with
// sox, and the sung rhymes, whose pitch aubio follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/sound_effects.h"
#include "support/scenario.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

// sox's "stat" figures of a sound file: "Length (seconds)", "RMS     amplitude", ...
std::map<std::string, double> sox_stat(const fs::path& file) {
  std::map<std::string, double> figures;
  const std::string cmd = "sox '" + file.string() + "' -n stat 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return figures;
  char line[256];
  while (fgets(line, sizeof line, p)) {
    const std::string s(line);
    const auto colon = s.find(':');
    if (colon == std::string::npos) continue;
    std::string key = s.substr(0, colon);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    try {
      figures[key] = std::stod(s.substr(colon + 1));
    } catch (...) {
    }
  }
  pclose(p);
  return figures;
}

fs::path built_clip(const std::string& name) { return fs::path(TS_BUILD_DIR) / "clips" / (name + ".ogg"); }

TEST(SoundEffects, EachIsShorterThanItsLimitAndAudible) {
  std::map<std::string, int> used;
  for (const Clip& clip : test::real().content.clips) {
    if (clip.sound.empty()) continue;
    SCOPED_TRACE(clip.name);
    const SoundEffect* effect = find_sound_effect(clip.sound);
    ASSERT_NE(effect, nullptr);
    ++used[clip.sound];
    auto stat = sox_stat(built_clip(clip.name));
    ASSERT_TRUE(stat.count("Length (seconds)")) << "sox could not read the clip";
    EXPECT_GT(stat["Length (seconds)"], 0.0);
    EXPECT_LT(stat["Length (seconds)"], effect->max_seconds);
    EXPECT_GT(stat["RMS     amplitude"], 0.05);     // clearly heard
    EXPECT_LT(stat["Maximum amplitude"], 0.999);  // and not clipped
  }
  // The click is a click, and every effect is used.
  EXPECT_LT(find_sound_effect("click")->max_seconds, 0.08 + 1e-9);
  for (const SoundEffect& e : sound_effects()) EXPECT_TRUE(used.count(e.name)) << e.name;
}

// aubiopitch's estimate every 16 ms of a clip: (seconds, MIDI pitch); silent frames left out.
std::vector<std::pair<double, double>> pitch_track(const fs::path& file) {
  std::vector<std::pair<double, double>> track;
  const std::string cmd = "aubiopitch -i '" + file.string() + "' -p yinfft -H 256 -u midi -s -30 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return track;
  double t = 0, midi = 0;
  while (fscanf(p, "%lf %lf", &t, &midi) == 2)
    if (midi > 30) track.emplace_back(t, midi);
  pclose(p);
  return track;
}

std::optional<double> median(std::vector<double> v) {
  if (v.empty()) return std::nullopt;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

// Each sung note's median pitch, taken over the middle of the note (its
// consonants come first), is its note within two semitones; and where the tune
// steps up or down, the voice steps the same way. A few notes may miss: the
// pitch tracker now and then takes an octave below the voice.
TEST(SungClips, FollowTheirTunesNoteByNote) {
  int songs = 0;
  for (const Clip& clip : test::real().content.clips) {
    if (!clip.sung()) continue;
    ++songs;
    SCOPED_TRACE(clip.name);
    const Song& song = clip.song;
    const auto track = pitch_track(built_clip(clip.name));
    ASSERT_FALSE(track.empty()) << "aubiopitch heard nothing";
    struct Heard {
      int pitch;
      std::optional<double> heard;
    };
    std::vector<Heard> notes;
    double beat = song.intro_beats();
    for (const SongLine& line : song.lines)
      for (const SongNote& n : line.notes) {
        const double from = song.seconds(beat + 0.25 * n.beats), to = song.seconds(beat + 0.7 * n.beats);
        beat += n.beats;
        if (n.pitch == kRest) continue;
        std::vector<double> in;
        for (const auto& [t, midi] : track)
          if (t >= from && t < to) in.push_back(midi);
        notes.push_back({n.pitch, median(in)});
      }
    int on_pitch = 0, steps = 0, steps_followed = 0;
    for (size_t i = 0; i < notes.size(); ++i) {
      if (notes[i].heard && std::abs(*notes[i].heard - notes[i].pitch) <= 2) ++on_pitch;
      if (i == 0 || std::abs(notes[i].pitch - notes[i - 1].pitch) < 2) continue;
      ++steps;
      if (notes[i].heard && notes[i - 1].heard &&
          (*notes[i].heard - *notes[i - 1].heard) * (notes[i].pitch - notes[i - 1].pitch) > 0)
        ++steps_followed;
    }
    std::printf("%s: %d of %zu notes on pitch, %d of %d steps followed\n", clip.name.c_str(), on_pitch,
                notes.size(), steps_followed, steps);
    EXPECT_GE(on_pitch, 0.85 * static_cast<double>(notes.size()));
    EXPECT_GE(steps_followed, 0.75 * steps);  // a missed note spoils the steps on both sides
  }
  EXPECT_EQ(songs, 5);
}

}  // namespace
}  // namespace ts
