// Fruit, vegetable and animal matching: rm_match_fruit_*, rm_match_veg_*, rm_match_animal_*.
#include "awareness/exercise_tables.h"
#include "behaviours/speaking_picture.h"
#include "runtime/registry.h"

namespace ts::awareness {

// The first screen also shows two tiles of the colour series, obj_watch_black and obj_sun_yellow,
// as wrong answers; their entries are merged with the colour rows by name. The pear row closes the
// series, so a right tap on obj_match_pears goes back to rm_match_fruit_apple. A row added after
// it would take over that return.
MatchingSeries fruit_matching() {
  return {
      {"rm_match_fruit_apple", "obj_match_apple",
       {"obj_match_banana", "obj_match_papaya", "obj_watch_black", "obj_sun_yellow"}},
      {"rm_match_fruit_banana", "obj_match_banana", {"obj_match_apple", "obj_match_pears"}},
      {"rm_match_fruit_grapes", "obj_match_grapes", {"obj_match_banana", "obj_match_papaya"}},
      {"rm_match_fruit_mango", "obj_match_mango", {"obj_match_pomegranate", "obj_match_watermelon"}},
      {"rm_match_fruit_papaya", "obj_match_papaya", {"obj_match_grapes", "obj_match_pomegranate"}},
      {"rm_match_fruit_pomegranate", "obj_match_pomegranate", {"obj_match_apple", "obj_match_banana"}},
      {"rm_match_fruit_strawberry", "obj_match_strawberry", {"obj_match_apple", "obj_match_watermelon"}},
      {"rm_match_fruit_watermelon", "obj_match_watermelon", {"obj_match_banana", "obj_match_pears"}},
      {"rm_match_fruit_pear", "obj_match_pears", {"obj_match_apple", "obj_match_banana"}},
  };
}

// Tiles are told apart by exact name: obj_match_carrot is right on the carrot screen and wrong on
// the beetroot one, while obj_match_veg_carrot is a separate tile that is only wrong, on the onion
// screen. The beetroot has two such names as well. obj_match_veg_onion, right on the last row,
// leads back to rm_match_veg_carrot.
MatchingSeries vegetable_matching() {
  return {
      {"rm_match_veg_carrot", "obj_match_carrot", {"obj_match_cabbage", "obj_match_beetroot"}},
      {"rm_match_veg_beetroot", "obj_match_beetroot", {"obj_match_veg_eggplant", "obj_match_carrot"}},
      {"rm_match_veg_cabbage", "obj_match_cabbage", {"obj_match_veg_capsicum", "obj_match_veg_onion"}},
      {"rm_match_veg_capsicum", "obj_match_veg_capsicum", {"obj_match_veg_beetroot", "obj_match_veg_mushroom"}},
      {"rm_match_veg_eggplant", "obj_match_veg_eggplant", {"obj_match_veg_capsicum", "obj_match_cabbage"}},
      {"rm_match_veg_mushroom", "obj_match_veg_mushroom", {"obj_match_veg_eggplant", "obj_match_veg_capsicum"}},
      {"rm_match_veg_tomato", "obj_match_veg_tomato", {"obj_match_veg_capsicum", "obj_match_veg_mushroom"}},
      {"rm_match_veg_onion", "obj_match_veg_onion", {"obj_match_veg_carrot", "obj_match_cabbage"}},
  };
}

// A tile's name must be spelled alike in every row, or its answers split over two kinds:
// obj_match_insects_grasshooper is right on one screen and wrong on the butterfly and mosquito
// ones only because all three rows agree. The farm and pets rabbits are two tiles, the first right
// on rm_match_animal_rabbit, the second only wrong, on the parrot screen. Wrong lists may differ
// in length, and several screens have a single wrong tile. The mosquito's right answer returns to
// rm_match_animal_cow.
MatchingSeries animal_matching() {
  return {
      {"rm_match_animal_cow", "obj_match_domestic_cow", {"obj_match_domestic_goat", "obj_match_domestic_pig"}},
      {"rm_match_animal_bee", "obj_match_insects_bee", {"obj_match_insects_ant"}},
      {"rm_match_animal_butterfly", "obj_match_insects_butterfly",
       {"obj_match_insects_bee", "obj_match_insects_grasshooper"}},
      {"rm_match_animal_cat", "obj_match_pets_cat", {"obj_match_pets_dog", "obj_match_pets_hamster"}},
      {"rm_match_animal_cock", "obj_match_farm_cock", {"obj_match_farm_horse", "obj_match_farm_rabbit"}},
      {"rm_match_animal_crow", "obj_match_birds_Crow", {"obj_match_birds_owl", "obj_match_birds_sparrow"}},
      {"rm_match_animal_dolphin", "obj_match_sea_dolphin", {"obj_match_sea_octopus"}},
      {"rm_match_animal_giraffee", "obj_match_wild_giraffee", {"obj_match_wild_elephant", "obj_match_wild_lion"}},
      {"rm_match_animal_goat", "obj_match_domestic_goat",
       {"obj_match_domestic_rooster", "obj_match_domestic_sheep"}},
      {"rm_match_animal_grasshopper", "obj_match_insects_grasshooper",
       {"obj_match_insects_bug", "obj_match_insects_spider"}},
      {"rm_match_animal_hamster", "obj_match_pets_hamster", {"obj_match_pets_dog", "obj_match_pets_turtle"}},
      {"rm_match_animal_lion", "obj_match_wild_lion", {"obj_match_wild_bear", "obj_match_wild_leopard"}},
      {"rm_match_animal_parrot", "obj_match_pets_parrot", {"obj_match_pets_rabbit", "obj_match_pets_dog"}},
      {"rm_match_animal_penguin", "obj_match_sea_penguin", {"obj_match_sea_seafish", "obj_match_sea_dolphin"}},
      {"rm_match_animal_pig", "obj_match_domestic_pig", {"obj_match_domestic_duck", "obj_match_domestic_sheep"}},
      {"rm_match_animal_rabbit", "obj_match_farm_rabbit", {"obj_match_farm_turkey"}},
      {"rm_match_animal_sparrow", "obj_match_birds_sparrow", {"obj_match_birds_ostrich"}},
      {"rm_match_animal_starfish", "obj_match_sea_starfish", {"obj_match_sea_fish"}},
      {"rm_match_animal_tiger", "obj_match_wild_tiger", {"obj_match_wild_bear", "obj_match_wild_kangaroo"}},
      {"rm_match_animal_mosqito", "obj_match_insects_mosquito",
       {"obj_match_insects_grasshooper", "obj_match_insects_bug"}},
  };
}

// Pictures of these exercises that say their word when tapped, wherever they stand.
void register_matching_speakers(Registry& registry) {
  // None of the kinds listed below is named in a matching series, so none is also registered as a
  // ChoiceTile. A kind moved into a series has to leave this list.
  struct Row {
    const char* kind;
    const char* clip;
    int priority;
  };
  // Each element spells out Row because a range-for over a braced list has to deduce the element
  // type. The list's temporaries live until the loop ends, so the reference stays valid. Only the
  // carrot's word plays at priority 1.
  for (const Row& row : {Row{"obj_match_pig", "snd_pig", 0}, Row{"obj_match_duck", "snd_duck", 0},
                         Row{"obj_match_goat", "snd_goat", 0}, Row{"obj_match_rooster", "snd_rooster", 0},
                         Row{"obj_match_sheep", "snd_sheep", 0}, Row{"obj_carrot_text1", "snd_carrot", 1},
                         Row{"obj_match_wild_deer", "snd_deer", 0}})
    registry.add_family<SpeakingPicture>(row.kind, {.clip = row.clip, .priority = row.priority});
}

}  // namespace ts::awareness
