#include "awareness/register_kinds.h"

#include "runtime/registry.h"

namespace ts::awareness {

void register_kinds(Registry&) {}

}  // namespace ts::awareness
