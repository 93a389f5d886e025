/*
 * Runs the seven lesson groups on one registry, then adds a plain picture kind that belongs to
 * none of them.
 */
#include "english/lesson_kinds.h"

#include "english/lesson_tables.h"
#include "runtime/registry.h"

namespace ts::english {

void register_lesson_kinds(Registry& registry) {
  register_action_words(registry);
  register_good_manners(registry);
  register_strokes(registry);
  register_letters(registry);
  register_phonics(registry);
  register_articles(registry);
  register_rhyming_opposites(registry);
  registry.add_plain("obj_english_picture");  // a lesson picture without behaviour
}

}  // namespace ts::english
