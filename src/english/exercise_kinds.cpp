/*
 * Passes one registry through the four exercise groups in turn, each adding its own kinds.
 */
#include "english/exercise_kinds.h"

#include "english/exercise_groups.h"
#include "runtime/registry.h"

namespace ts::english {

void register_exercise_kinds(Registry& registry) {
  register_identify_letters(registry);
  register_capital_small_matching(registry);
  register_letter_patterns(registry);
  register_start_letter_matching(registry);
}

}  // namespace ts::english
