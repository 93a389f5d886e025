/*
 * Registers the whole awareness section, lesson kinds first and exercise kinds after them.
 */
#include "awareness/register_kinds.h"

#include "awareness/exercise_kinds.h"
#include "awareness/lesson_kinds.h"

namespace ts::awareness {

void register_kinds(Registry& registry) {
  register_lesson_kinds(registry);
  register_exercise_kinds(registry);
}

}  // namespace ts::awareness
