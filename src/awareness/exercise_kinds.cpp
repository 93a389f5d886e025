/*
 * Registers the kinds of all awareness exercises, the choice tiles first and then the remaining
 * groups.
 */
#include "awareness/exercise_kinds.h"

#include "awareness/exercise_tables.h"
#include "runtime/registry.h"

namespace ts::awareness {

void register_exercise_kinds(Registry& registry) {
  // The series go in together because obj_watch_black and obj_sun_yellow serve both fruit and
  // colour screens; separate calls would register them twice.
  add_choice_tiles(registry, {fruit_matching(), vegetable_matching(), animal_matching(), colour_matching()});
  register_matching_speakers(registry);
  register_tap_all(registry);
  register_body_parts(registry);
}

}  // namespace ts::awareness
