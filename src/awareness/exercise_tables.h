// The member tables of the awareness exercises, one file per exercise group;
// register_exercise_kinds calls them all.
#pragma once

#include "awareness/choice_tile.h"

namespace ts {
class Registry;
}

namespace ts::awareness {

MatchingSeries fruit_matching();
MatchingSeries vegetable_matching();
MatchingSeries animal_matching();
MatchingSeries colour_matching();
void register_matching_speakers(Registry& registry);
void register_tap_all(Registry& registry);
void register_body_parts(Registry& registry);

}  // namespace ts::awareness
