// The phonics letters: obj_hindi_phonics_let_N says its letter at 30, the
// connector at 55 and its word at 95; a tap stops every clip and says the
// letter again at once, leaving the chain's timers alone.
#include <string>

#include "behaviours/narration_chain.h"
#include "hindi/phonics_words.h"
#include "hindi/tables.h"
#include "runtime/registry.h"

namespace ts::hindi {

void register_phonics_letters(Registry& registry) {
  for (int n = 1; n <= kLetters; ++n) {
    NarrationChain::Params chain{.tap_variant = true, .growth = 0.3, .stop_mode = StopMode::all_clips};
    chain.steps.push_back({.timer = 0, .delay = 30, .clip = "snd_hindi_alphabet_" + std::to_string(n)});
    if (const char* word = kPhonicsWord[n]) {
      chain.steps.push_back({.timer = 1, .delay = 25, .clip = "snd_hindi_phonics_sey"});
      chain.steps.push_back({.timer = 2, .delay = 40, .clip = word});
    }
    registry.add_family<NarrationChain>("obj_hindi_phonics_let_" + std::to_string(n), std::move(chain));
  }
}

}  // namespace ts::hindi
