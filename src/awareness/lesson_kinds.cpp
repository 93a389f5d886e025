#include "awareness/lesson_kinds.h"

#include "runtime/registry.h"

namespace ts::awareness {

void register_lesson_kinds(Registry&) {}

}  // namespace ts::awareness
