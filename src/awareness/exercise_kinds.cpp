#include "awareness/exercise_kinds.h"

#include "runtime/registry.h"

namespace ts::awareness {

void register_exercise_kinds(Registry&) {}

}  // namespace ts::awareness
