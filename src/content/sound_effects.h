// The designed sound effects that a clip may be instead of spoken words, and
// how sox makes each one from its synthesiser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ts {

struct SoundEffect {
  const char* name;
  double max_seconds;                // the effect is always shorter than this
  std::vector<std::string> input;    // sox options of the null input
  std::vector<std::string> effects;  // sox effects after the output file
};

const std::vector<SoundEffect>& sound_effects();
const SoundEffect* find_sound_effect(std::string_view name);
// "click, drop, cheer": for messages.
std::string sound_effect_names();

// The sox command that writes the effect to `out` as 16-bit mono WAV.
std::vector<std::string> sound_effect_command(const SoundEffect& effect, const std::string& out);

}  // namespace ts
