/*
 * Registers the kinds of the awareness lessons by calling each lesson group's function in turn on
 * the same registry.
 */
#include "awareness/lesson_kinds.h"

#include "awareness/lesson_groups.h"
#include "runtime/registry.h"

namespace ts::awareness {

void register_lesson_kinds(Registry& registry) {
  register_fruits_vegetables(registry);
  register_animals(registry);
  register_living_non_living(registry);
  register_senses_body(registry);
  register_colours_seasons(registry);
  register_transport_habits(registry);
}

}  // namespace ts::awareness
