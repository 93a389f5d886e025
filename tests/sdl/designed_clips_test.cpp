// The clips that are made rather than spoken: the sound effects, measured with sox.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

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

}  // namespace
}  // namespace ts
