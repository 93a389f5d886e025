/*
 * Holds the fixed table of lesson series and works out from the loaded game content which screens
 * each one covers. A row gives just the entry screen and the kinds, and screens_of() walks the
 * content's screen order from that entry for as long as a screen holds one of those kinds. The
 * tests therefore pick up a screen added inside a series without a change here, provided that it
 * uses a listed kind. Names in the table must match the content exactly, as they are compared as
 * plain strings.
 */
#include "series.h"

#include <algorithm>

#include "support/scenario.h"

namespace ts::test {

// The table is built on the first call and shared from then on, so callers may keep the reference
// and must not expect a fresh copy.
const std::vector<Series>& lesson_series() {
  // Each row reads entry, back button, kinds. Leaving out a kind matters when it is the sole
  // listed one on a screen: the walk in screens_of() ends there and drops the screens behind it.
  // Adding a kind that also stands on the screen after the series would make the walk run on too
  // far.
  static const std::vector<Series> all = {
      {"rm_ga_apple", "obj_backtoga",
       {"obj_apple_text", "obj_banana_text", "obj_fruits_grapes", "obj_grapes_text",
        "obj_fruits_mango", "obj_mango_text", "obj_fruits_papaya", "obj_papaya_text",
        "obj_fruits_pears", "obj_pears_text", "obj_fruits_pomegranate", "obj_pomegranate_text",
        "obj_fruits_strawberry", "obj_strawberry_text", "obj_fruits_watermelon",
        "obj_watermelon_text"}},
      {"rm_ga_carrot", "obj_backtoga",
       {"obj_veg_beetroot", "obj_beetroot_text", "obj_veg_cabbage", "obj_cabbage_text",
        "obj_capsicum_text", "obj_veg_carrot", "obj_carrot_text", "obj_veg_redchilli",
        "obj_chilli_text", "obj_veg_eggplant", "obj_eggplant_text", "veg_veg_mushrooms",
        "obj_mushroom_text", "obj_veg_onion", "obj_onion_text", "obj_tomato_text"}},
      {"rm_domestic_cow", "obj_backtoanim",
       {"obj_domestic_cow", "obj_domestic_duck", "obj_domestic_goat", "obj_domestic_pig",
        "obj_domestic_rooster", "obj_domestic_sheep"}},
      {"rm_wild_bear", "obj_backtoanim",
       {"obj_wild_bear", "obj_wild_deer", "obj_wild_elephant", "obj_wild_giraffee",
        "obj_wild_kangaroo", "obj_wild_leopard", "obj_wild_lion"}},
      {"rm_sea_wale", "obj_backtogs",
       {"obj_sea_wale", "obj_sea_starfish", "obj_sea_shark", "obj_sea_seahorse",
        "obj_sea_penguin", "obj_sea_octopus", "obj_sea_lobster", "obj_sea_jelly_fish",
        "obj_sea_sea_fish", "obj_sea_sea_dolphin", "obj_sea_sea_crab"}},
      {"rm_farm_cock", "obj_backtogs",
       {"obj_farm_cock", "obj_farm_hen", "obj_farm_horse", "obj_farm_rabbit", "obj_farm_turkey",
        "obj_farm_shrimp"}},
      {"rm_pets_dog", "obj_backtogs",
       {"obj_pets_cat", "obj_pets_dog", "obj_pets_hamster", "obj_pets_mouse", "obj_pets_parrot",
        "obj_pets_turtle"}},
      {"rm_birds_crow", "obj_backtogs",
       {"obj_birds_Crow", "obj_birds_dove", "obj_birds_goose", "obj_birds_eagle",
        "obj_birds_ostrich", "obj_birds_owl", "obj_birds_woodpecker", "obj_birds_sparrow",
        "obj_birds_seagull", "obj_birds_peacock"}},
      {"rm_insects_ant", "obj_backtogs",
       {"obj_insects_butterfly", "obj_insects_ant", "obj_insects_bee", "obj_insects_dragonfly",
        "obj_insects_fly", "obj_insects_grasshooper", "obj_insects_bug", "obj_insects_mosquito",
        "obj_insects_spider"}},
      {"rm_liv_boy", "obj_backtolandnl",
       {"obj_living_boy", "obj_boy_text", "obj_living_butterfly", "obj_living_cow",
        "obj_cow_text", "obj_living_dog", "obj_dog_text", "obj_living_fish", "obj_fish_text",
        "obj_living_tree", "obj_tree_text"}},
      {"rm_nonl_car", "obj_backtolandnl",
       {"obj_nonliv_car", "obj_car_text", "obj_nonliv_chair", "obj_chair_text",
        "obj_nonliv_desk", "obj_desk_text", "obj_nonliv_lamp", "obj_lamp_text", "obj_nonliv_toy",
        "obj_toy_text", "obj_nonliv_tv", "obj_tv_text"}},
      {"rm_sense_eyes", "obj_backtogs",
       {"obj_so_eyes_3", "obj_so_ear_4", "obj_so_nose_3", "obj_so_tongue_3", "obj_so_skin_3"}},
      {"rm_my_self", "obj_backtoga",
       {"obj_boy_img", "obj_girl_img", "obj_iam_btn_girl", "obj_family_btn_brother",
        "obj_family_btn_sister", "obj_family_btn_father", "obj_family_btn_mother",
        "obj_family_btn_grandfather", "obj_family_btn_grandmother", "obj_hbp_head",
        "obj_hbp_eye", "obj_hbp_ear", "obj_hbp_nose", "obj_hbp_mouth", "obj_hbp_hand",
        "obj_hbp_leg"}},
      {"rm_red", "obj_backtomaths",
       {"obj_black", "obj_text_black", "obj_blue", "obj_text_blue", "obj_brown",
        "obj_text_brown", "obj_green", "obj_text_green", "obj_grey", "obj_text_grey",
        "obj_orange", "obj_text_orange", "obj_pink", "obj_text_pink", "obj_purple",
        "obj_text_purple", "obj_red", "obj_text_red", "obj_white", "obj_text_white",
        "obj_yellow", "obj_text_yellow"}},
      {"rm_winter", "obj_backtoga",
       {"obj_season_rainy", "obj_season_spring", "obj_season_summer", "obj_season_winter"}},
      {"rm_car", "obj_backtotransport",
       {"obj_road_cycle", "obj_bicycle_text", "obj_road_bike", "obj_bike_text2", "obj_road_bus",
        "obj_bus_text2", "obj_car_text2", "obj_road_truck", "obj_truck_text", "obj_road_van",
        "obj_van_text"}},
      {"rm_aeroplane", "obj_backtotransport",
       {"obj_air_aeroplane", "obj_aeroplane_text", "obj_air_helicopter", "obj_air_helicopter2",
        "obj_air_parachute", "obj_parachute_text"}},
      {"rm_ship", "obj_backtotransport",
       {"obj_water_boat", "obj_boat_text", "obj_water_ship", "obj_ship_text"}},
      {"rm_gh_1", "obj_backtoga",
       {"obj_geh_1", "obj_geh_text", "obj_geh_2", "obj_geh_goto", "obj_geh_3", "obj_geh_brush",
        "obj_geh_4", "obj_geh_play", "obj_geh_5", "obj_geh_usedustbin", "obj_geh_6",
        "obj_geh_eatfruits", "obj_geh__7", "obj_geh_dont", "obj_geh_8", "obj_geh_eatveg",
        "obj_geh_9", "obj_geh_finish"}},
  };
  return all;
}

namespace {

// True as soon as one instance on the screen is of a listed kind; other instances, such as
// buttons, do not count against it. A screen without instances gives false and so ends a series.
bool holds_a_kind_of(const Screen& screen, const Series& series) {
  for (const auto& p : screen.instances) {
    // Instances carry a kind id while the table holds names, so the id is turned into its name
    // before the search.
    const std::string& kind = real().registry.name(p.kind);
    if (std::find(series.kinds.begin(), series.kinds.end(), kind) != series.kinds.end())
      return true;
  }
  return false;
}

}  // namespace

// With the entry at index 5, listed kinds on screens 6 and 7 and none on 8, the result is the
// names of 5, 6 and 7. A listed kind on screen 9 would no longer be seen.
std::vector<std::string> screens_of(const Series& series) {
  const Content& content = real().content;
  std::vector<std::string> out;
  const ScreenId entry = content.screen_id(series.entry);
  // An entry name unknown to the content gives an empty list. The check has to come before the
  // loop, which uses the id as an index.
  if (entry == kNone) return out;
  // The entry is taken without looking at its kinds; the test for kinds starts with the screen
  // after it.
  out.push_back(series.entry);
  for (std::size_t i = entry + 1; i < content.screens.size(); ++i) {
    // Breaking off, rather than skipping, keeps the series one unbroken run of screens, so a kind
    // reused further on cannot pull in a distant screen.
    if (!holds_a_kind_of(content.screens[i], series)) break;
    out.push_back(content.screens[i].name);
  }
  return out;
}

}  // namespace ts::test
