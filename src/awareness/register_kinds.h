#pragma once

namespace ts {
class Registry;
}

namespace ts::awareness {

// Registers every object kind of this section by name.
void register_kinds(Registry& registry);

}  // namespace ts::awareness
