// The number cards obj_main_numbers_1 to obj_main_numbers_100.
#include <string>

#include "behaviours/speaking_picture.h"
#include "numbers_maths/tables.h"
#include "runtime/registry.h"

namespace ts::numbers_maths {

// The number patterns build these same names with card(n); their numbers lie between 1 and 99, so
// each finds its card here.
void register_number_cards(Registry& registry) {
  for (int n = 1; n <= 100; ++n)
    registry.add_family<SpeakingPicture>("obj_main_numbers_" + std::to_string(n),
                                         {.clip = "snd_" + std::to_string(n), .priority = 1});
}

}  // namespace ts::numbers_maths
