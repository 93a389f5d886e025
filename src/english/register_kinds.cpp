#include "english/register_kinds.h"

#include "runtime/registry.h"

namespace ts::english {

void register_kinds(Registry&) {}

}  // namespace ts::english
