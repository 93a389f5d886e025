#include "english/lesson_kinds.h"

#include "runtime/registry.h"

namespace ts::english {

void register_lesson_kinds(Registry&) {}

}  // namespace ts::english
