#pragma once

namespace ts {
class Registry;
}

namespace ts::hindi {

// Registers every object kind of this section by name.
void register_kinds(Registry& registry);

}  // namespace ts::hindi
