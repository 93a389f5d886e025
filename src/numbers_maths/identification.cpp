// Tap the number: rm_identify_1 to rm_identify_10.
#include <string>

#include "behaviours/narration_chain.h"
#include "behaviours/series_advancer.h"
#include "behaviours/tap_to_vanish.h"
#include "behaviours/wrong_shake.h"
#include "numbers_maths/tables.h"
#include "runtime/registry.h"

namespace ts::numbers_maths {

void register_identification(Registry& registry) {
  for (int n = 1; n <= 10; ++n) {
    const std::string number = std::to_string(n);
    // Delays add up from step to step, as in the phonics letters: the prompt comes at 5 and the
    // number at 5 + 100 = 105.
    registry.add_family<NarrationChain>(
        "obj_identify_main_" + number,
        {.steps = {{.timer = 1, .delay = 5, .clip = "snd_lets_tap_the_number", .priority = 1},
                   {.timer = 2, .delay = 100, .clip = "snd_" + number, .priority = 1}}});
    // All ten kinds name the same advancer, which is registered once after the loop.
    registry.add_family<TapToVanish>(
        "obj_identify_" + number,
        {.advancer = "obj_ide_next_room", .completion_praise = {"snd_yeah", 0}});
  }
  // A single kind with default settings, not one per number.
  registry.add_family<WrongShake>("obj_identify_wrong_1", {});
  registry.add_family<SeriesAdvancer>(
      "obj_ide_next_room",
      {.move_delay = 90, .last_screen = "rm_identify_10", .first_screen = "rm_identify_1"});
}

}  // namespace ts::numbers_maths
