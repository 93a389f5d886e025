// The member tables of the English lessons, one function per lesson group;
// register_lesson_kinds calls them all.
#pragma once

namespace ts {
class Registry;
}

namespace ts::english {

void register_action_words(Registry& registry);
void register_good_manners(Registry& registry);
void register_strokes(Registry& registry);
void register_letters(Registry& registry);
void register_phonics(Registry& registry);
void register_articles(Registry& registry);
void register_rhyming_opposites(Registry& registry);

}  // namespace ts::english
