// The vowel and consonant speakers: obj_hindi_achulu_N says letter N and
// obj_hindi_hallulu_N letter 13 + N, 15 frames after the screen opens; at
// screen end they stop every clip.
#include <string>

#include "behaviours/auto_speaker.h"
#include "hindi/tables.h"
#include "runtime/registry.h"

namespace ts::hindi {
namespace {

void add_speaker(Registry& registry, const std::string& kind, int letter) {
  registry.add_family<AutoSpeaker>(kind, {.clip = "snd_hindi_alphabet_" + std::to_string(letter),
                                          .delay = 15,
                                          .priority = 1,
                                          .screen_end = ScreenEndMode::all_clips});
}

}  // namespace

void register_alphabet(Registry& registry) {
  for (int n = 1; n <= kVowels; ++n) add_speaker(registry, "obj_hindi_achulu_" + std::to_string(n), n);
  for (int n = 1; n <= kLetters - kVowels; ++n)
    add_speaker(registry, "obj_hindi_hallulu_" + std::to_string(n), kVowels + n);
}

}  // namespace ts::hindi
