#pragma once

namespace ts {
class Registry;
}

namespace ts::drawing_pad {

// Registers every object kind of this section by name.
void register_kinds(Registry& registry);

}  // namespace ts::drawing_pad
