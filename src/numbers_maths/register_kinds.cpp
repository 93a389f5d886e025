/*
 * Registers the numbers and maths section by passing one registry through the eight functions of
 * tables.h; a new group needs its call here too.
 */
#include "numbers_maths/register_kinds.h"

#include "numbers_maths/tables.h"
#include "runtime/registry.h"

namespace ts::numbers_maths {

void register_kinds(Registry& registry) {
  register_pre_maths(registry);
  register_numbers_lesson(registry);
  register_shapes(registry);
  register_number_cards(registry);
  register_identification(registry);
  register_number_patterns(registry);
  register_count_and_match(registry);
  register_worksheets(registry);
}

}  // namespace ts::numbers_maths
