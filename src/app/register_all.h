#pragma once

#include "runtime/registry.h"

namespace ts {

// Every section's kinds, in one visible list.
void register_all(Registry& registry);

}  // namespace ts
