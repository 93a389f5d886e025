// The letters menu: a card for each of the 49 letters that says its letter on a tap.
#include <string>

#include "behaviours/speaking_picture.h"
#include "hindi/tables.h"
#include "runtime/registry.h"

namespace ts::hindi {

void register_letters_menu(Registry& registry) {
  for (int n = 1; n <= kLetters; ++n)
    registry.add_family<SpeakingPicture>(
        "obj_hindi_letters_menu_" + std::to_string(n),
        {.clip = "snd_hindi_alphabet_" + std::to_string(n), .priority = 1, .stop_mode = StopMode::all_clips});
}

}  // namespace ts::hindi
