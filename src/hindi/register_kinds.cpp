/*
 * Registers the Hindi section by handing one registry to the six functions of tables.h, one after
 * another.
 */
#include "hindi/register_kinds.h"

#include "hindi/tables.h"
#include "runtime/registry.h"

namespace ts::hindi {

void register_kinds(Registry& registry) {
  register_alphabet(registry);
  register_matras(registry);
  register_phonics_letters(registry);
  register_phonics_pictures(registry);
  register_numbers(registry);
  register_letters_menu(registry);
}

}  // namespace ts::hindi
