// The member tables of the awareness lessons, one function per lesson group;
// register_lesson_kinds calls them all.
#pragma once

namespace ts {
class Registry;
}

namespace ts::awareness {

void register_fruits_vegetables(Registry& registry);
void register_animals(Registry& registry);
void register_living_non_living(Registry& registry);
void register_senses_body(Registry& registry);
void register_colours_seasons(Registry& registry);
void register_transport_habits(Registry& registry);

}  // namespace ts::awareness
