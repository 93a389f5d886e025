#include "english/exercise_kinds.h"

#include "runtime/registry.h"

namespace ts::english {

void register_exercise_kinds(Registry&) {}

}  // namespace ts::english
