#pragma once

namespace ts {
class Registry;
}

namespace ts::frame {

// Registers every object kind of this section by name.
void register_kinds(Registry& registry);

}  // namespace ts::frame
