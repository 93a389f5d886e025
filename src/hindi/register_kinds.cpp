#include "hindi/register_kinds.h"

#include "runtime/registry.h"

namespace ts::hindi {

void register_kinds(Registry&) {}

}  // namespace ts::hindi
