/*
 * Registers the section's lesson kinds, then its exercise kinds, in the same registry.
 */
#include "english/register_kinds.h"

#include "english/exercise_kinds.h"
#include "english/lesson_kinds.h"

namespace ts::english {

void register_kinds(Registry& registry) {
  register_lesson_kinds(registry);
  register_exercise_kinds(registry);
}

}  // namespace ts::english
