/*
 * Declares the exercise registration; a forward declaration of Registry is enough for a reference
 * parameter.
 */
#pragma once

namespace ts {
class Registry;
}

namespace ts::english {

void register_exercise_kinds(Registry& registry);

}  // namespace ts::english
