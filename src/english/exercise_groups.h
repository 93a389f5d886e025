// The member tables of the English exercises, one function per exercise group;
// register_exercise_kinds calls them all.
#pragma once

#include <string>

namespace ts {
class Registry;
}

namespace ts::english {

void register_identify_letters(Registry& registry);
void register_capital_small_matching(Registry& registry);
void register_letter_patterns(Registry& registry);
void register_start_letter_matching(Registry& registry);

// "snd_a" for 'a': the letter clips that every letter exercise says.
inline std::string letter_clip(char letter) { return std::string("snd_") + letter; }

}  // namespace ts::english
