#include "drawing_pad/register_kinds.h"

#include "runtime/registry.h"

namespace ts::drawing_pad {

void register_kinds(Registry&) {}

}  // namespace ts::drawing_pad
