// The member tables of the Hindi section, one function per lesson group;
// register_kinds calls them all.
#pragma once

namespace ts {
class Registry;
}

namespace ts::hindi {

// The alphabet runs from letter 1 to 49, the 13 vowels first.
inline constexpr int kVowels = 13;
inline constexpr int kLetters = 49;

void register_alphabet(Registry& registry);
void register_matras(Registry& registry);
void register_phonics_letters(Registry& registry);
void register_phonics_pictures(Registry& registry);
void register_numbers(Registry& registry);
void register_letters_menu(Registry& registry);

}  // namespace ts::hindi
