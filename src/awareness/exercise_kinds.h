/*
 * Declares the one call that registers the awareness exercises' kinds.
 */
#pragma once

namespace ts {
class Registry;
}

namespace ts::awareness {

void register_exercise_kinds(Registry& registry);

}  // namespace ts::awareness
