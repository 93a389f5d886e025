// The member tables of the numbers and maths section, one function per lesson
// or exercise group; register_kinds calls them all.
#pragma once

namespace ts {
class Registry;
}

namespace ts::numbers_maths {

void register_pre_maths(Registry& registry);
void register_numbers_lesson(Registry& registry);
void register_shapes(Registry& registry);
void register_number_cards(Registry& registry);
void register_identification(Registry& registry);
void register_number_patterns(Registry& registry);
void register_count_and_match(Registry& registry);
void register_worksheets(Registry& registry);

}  // namespace ts::numbers_maths
