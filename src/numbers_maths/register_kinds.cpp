#include "numbers_maths/register_kinds.h"

#include "runtime/registry.h"

namespace ts::numbers_maths {

void register_kinds(Registry&) {}

}  // namespace ts::numbers_maths
