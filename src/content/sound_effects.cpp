#include "content/sound_effects.h"

namespace ts {

const std::vector<SoundEffect>& sound_effects() {
  static const std::vector<SoundEffect> effects = {
      // A short wooden tock: a sine falling from 1.6 kHz, gone in 40 ms.
      {"click", 0.08, {"-r", "44100", "-c", "1"},
       {"synth", "0.04", "sine", "1600-700", "fade", "h", "0.001", "0.04", "0.036", "lowpass", "5000",
        "gain", "-n", "-4"}},
      // A soft bloop: a slower fall from 700 Hz to 250 Hz, rounded off.
      {"drop", 0.3, {"-r", "44100", "-c", "1"},
       {"synth", "0.22", "sine", "700-250", "fade", "h", "0.005", "0.22", "0.17", "lowpass", "2500",
        "gain", "-n", "-6"}},
      // A bright cheer: five plucked notes climbing the C major chord, then ringing out.
      {"cheer", 1.0, {"-r", "44100", "-c", "5"},
       {"synth", "0.9", "pluck", "G4", "pluck", "C5", "pluck", "E5", "pluck", "G5", "pluck", "C6",
        "delay", "0", "0.07", "0.14", "0.21", "0.28", "remix", "-", "lowpass", "9000", "fade", "h",
        "0.002", "0.9", "0.35", "reverb", "30", "50", "60", "gain", "-n", "-3"}},
  };
  return effects;
}

const SoundEffect* find_sound_effect(std::string_view name) {
  for (const SoundEffect& e : sound_effects())
    if (name == e.name) return &e;
  return nullptr;
}

std::string sound_effect_names() {
  std::string names;
  for (const SoundEffect& e : sound_effects()) names += (names.empty() ? "" : ", ") + std::string(e.name);
  return names;
}

std::vector<std::string> sound_effect_command(const SoundEffect& effect, const std::string& out) {
  std::vector<std::string> cmd = {"sox"};
  cmd.insert(cmd.end(), effect.input.begin(), effect.input.end());
  cmd.insert(cmd.end(), {"-n", "-c", "1", "-b", "16", "-t", "wav", out});
  cmd.insert(cmd.end(), effect.effects.begin(), effect.effects.end());
  return cmd;
}

}  // namespace ts
