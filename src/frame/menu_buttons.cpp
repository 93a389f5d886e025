/*
 * Describes the forward navigation between menus and lessons as one table, and registers every row
 * as a TapButton family. A tap follows the row's target, and a further menu offers its own rows:
 * obj_btn_ga leads from rm_menu to rm_ga, obj_ga_transport from there to rm_transport_menu, and
 * obj_ga_road on to rm_car. Registration reads the kind and the target; the menu column does not
 * affect the button and is there for readers of the span. The action is left at its default,
 * go_to, which is what makes TapButton resolve and use the target.
 */
#include "frame/menu_buttons.h"

#include <array>
#include <string_view>

#include "frame/tap_button.h"

namespace ts::frame {
namespace {

// The array's length is deduced, so a new row needs no count changed. Rows of one menu are not all
// adjacent: rm_english, rm_maths_exercises and rm_hindi_menu each have further rows near the end,
// so search the whole table before adding or removing a button. Kinds and targets are used exactly
// as spelt, including forms that break the usual pattern, such as veg_ga_veg, rmpattern1 and
// rm_LandNONL_Menu; changing one here alone would break its link with whatever else uses that
// name. Changing the menu column does not move a button to another screen.
const std::array kMenuButtons = {
    MenuButtonRow{"obj_btn_maths", "rm_menu", "rm_maths"},
    MenuButtonRow{"obj_btn_english", "rm_menu", "rm_english"},
    MenuButtonRow{"obj_btn_ga", "rm_menu", "rm_ga"},
    MenuButtonRow{"obj_btn_gs", "rm_menu", "rm_gs"},
    MenuButtonRow{"obj_btn_rhymes", "rm_menu", "rm_rhymes"},
    MenuButtonRow{"obj_btn_languages", "rm_menu", "rm_languages_menu"},
    MenuButtonRow{"obj_btn_coloring", "rm_menu", "rm_coloring_01"},
    MenuButtonRow{"obj_btn_dot_to_dot", "rm_menu", "rm_dot_to_dot_01"},
    MenuButtonRow{"obj_numb_pre_math", "rm_maths", "rm_pmc_menu1"},
    MenuButtonRow{"obj_numb_numbers", "rm_maths", "rm_tracing_1"},
    MenuButtonRow{"obj_numb_shapes", "rm_maths", "rm_circle"},
    MenuButtonRow{"obj_numb_identification", "rm_maths", "rm_identify_1"},
    MenuButtonRow{"obj_numb_colors", "rm_maths", "rm_red"},
    MenuButtonRow{"obj_btn_maths_exercises", "rm_maths", "rm_maths_exercises"},
    MenuButtonRow{"obj_mat_addition_subtraction", "rm_maths", "rm_addition_subtraction"},
    MenuButtonRow{"obj_numb_same", "rm_pmc_menu1", "rm_pmc_same_different_1"},
    MenuButtonRow{"obj_numb_full", "rm_pmc_menu1", "rm_pmc_full_empty_1"},
    MenuButtonRow{"obj_numb_heavy", "rm_pmc_menu1", "rm_pmc_heavy_light_1"},
    MenuButtonRow{"obj_numb_more", "rm_pmc_menu1", "rm_pmc_more_less_1"},
    MenuButtonRow{"obj_numb_tall", "rm_pmc_menu1", "rm_pmc_tall_short_1"},
    MenuButtonRow{"obj_eng_big", "rm_pmc_menu1", "rm_pmc_big_small_1"},
    MenuButtonRow{"obj_mat_exercise_addition_subtract", "rm_maths_exercises", "rm_addition_worksheet"},
    MenuButtonRow{"obj_maths_addition", "rm_addition_subtraction", "rm_addtions_1"},
    MenuButtonRow{"obj_maths_subtraction", "rm_addition_subtraction", "rm_subtractions_1"},
    MenuButtonRow{"obj_btn_eng_capital_l", "rm_english", "rm_capitalletters"},
    MenuButtonRow{"obj_eng_action_words", "rm_english", "rm_clap"},
    MenuButtonRow{"obj_eng_good_manners", "rm_english", "rm_clean"},
    MenuButtonRow{"obj_btn_eng_pws", "rm_english", "rm_standingline"},
    MenuButtonRow{"obj_btn_eng_vb", "rm_english", "rm_vocabulary_building"},
    MenuButtonRow{"obj_btn_rhymingwords", "rm_english", "rm_rhyming_words_cat"},
    MenuButtonRow{"obj_btn_exercises", "rm_english", "rm_exercises"},
    MenuButtonRow{"obj_a_to_z", "rm_capitalletters", "rm_tracing_a"},
    MenuButtonRow{"obj_phonics", "rm_capitalletters", "rm_room_a"},
    MenuButtonRow{"obj_article_menu_a", "rm_articles", "rm_a"},
    MenuButtonRow{"obj_article_menu_an", "rm_articles", "rm_an"},
    MenuButtonRow{"obj_article_menu_the", "rm_articles", "rm_the"},
    MenuButtonRow{"obj_btn_identicycl", "rm_exercises", "rm_identify_capital"},
    MenuButtonRow{"obj_obj_identicysl", "rm_exercises", "rm_identify_small"},
    MenuButtonRow{"obj_obj_matching_A_to_a", "rm_exercises", "rm_matching_capital_small"},
    MenuButtonRow{"obj_btn_objects_matching", "rm_exercises", "rm_matchthestartletter"},
    MenuButtonRow{"obj_btn_pattern", "rm_exercises", "rmpattern1"},
    MenuButtonRow{"obj_ga_myself", "rm_ga", "rm_my_self"},
    MenuButtonRow{"obj_ga_seasons", "rm_ga", "rm_winter"},
    MenuButtonRow{"obj_ga_fruits", "rm_ga", "rm_ga_apple"},
    MenuButtonRow{"veg_ga_veg", "rm_ga", "rm_ga_carrot"},
    MenuButtonRow{"obj_ga_geh", "rm_ga", "rm_gh_1"},
    MenuButtonRow{"obj_ga_transport", "rm_ga", "rm_transport_menu"},
    MenuButtonRow{"obj_ga_animals", "rm_ga", "rm_anim"},
    MenuButtonRow{"obj_ga_landnlt", "rm_ga", "rm_LandNONL_Menu"},
    MenuButtonRow{"obj_btn_ga_exercises", "rm_ga", "rm_ga_exercises"},
    MenuButtonRow{"obj_ga_air", "rm_transport_menu", "rm_aeroplane"},
    MenuButtonRow{"obj_ga_road", "rm_transport_menu", "rm_car"},
    MenuButtonRow{"obj_ga_water", "rm_transport_menu", "rm_ship"},
    MenuButtonRow{"obj_ga_domestic", "rm_anim", "rm_domestic_cow"},
    MenuButtonRow{"obj_ga_wild", "rm_anim", "rm_wild_bear"},
    MenuButtonRow{"obj_ga_living", "rm_LandNONL_Menu", "rm_liv_boy"},
    MenuButtonRow{"obj_ga_non_living", "rm_LandNONL_Menu", "rm_nonl_car"},
    MenuButtonRow{"obj_ga_exercise_transport", "rm_ga_exercises", "rm_click_road_trasnport"},
    MenuButtonRow{"obj_ga_color_object", "rm_ga_exercises", "rm_matching_red"},
    MenuButtonRow{"obj_ga_human_body_parts", "rm_ga_exercises", "rm_matching_hbp"},
    MenuButtonRow{"obj_gs_birds", "rm_gs", "rm_birds_crow"},
    MenuButtonRow{"obj_gs_pets", "rm_gs", "rm_pets_dog"},
    MenuButtonRow{"obj_gs_insects", "rm_gs", "rm_insects_ant"},
    MenuButtonRow{"obj_gs_farm", "rm_gs", "rm_farm_cock"},
    MenuButtonRow{"obj_gs_water", "rm_gs", "rm_sea_wale"},
    MenuButtonRow{"obj_gs_fivesenses", "rm_gs", "rm_sense_eyes"},
    MenuButtonRow{"obj_btn_gs_exercises", "rm_gs", "rm_gs_exercises"},
    MenuButtonRow{"obj_gs_fruits_exercise", "rm_gs_exercises", "rm_match_fruit_apple"},
    MenuButtonRow{"veg_gs_veg_exercise", "rm_gs_exercises", "rm_match_veg_carrot"},
    MenuButtonRow{"obj_gs_animals_exercise", "rm_gs_exercises", "rm_match_animal_cow"},
    MenuButtonRow{"obj_gs_landnlt", "rm_gs_exercises", "rm_click_living"},
    MenuButtonRow{"obj_btn_johny", "rm_rhymes", "rm_johny"},
    MenuButtonRow{"obj_btn_dingdong", "rm_rhymes", "rm_ding"},
    MenuButtonRow{"obj_btn_jack", "rm_rhymes", "rm_jack"},
    MenuButtonRow{"obj_btn_ringa", "rm_rhymes", "rm_ringa"},
    MenuButtonRow{"obj_btn_twinkle", "rm_rhymes", "rm_twinkle"},
    MenuButtonRow{"obj_hindi_btn_hindi", "rm_languages_menu", "rm_hindi_menu"},
    MenuButtonRow{"obj_hindi_btn_vowels", "rm_hindi_menu", "rm_hindi_achulu_1"},
    MenuButtonRow{"obj_hindi_btn_consonents", "rm_hindi_menu", "rm_hindi_hallulu_1"},
    MenuButtonRow{"obj_hindi_btn_matras", "rm_hindi_menu", "rm_hindi_matras_01"},
    MenuButtonRow{"obj_hindi_btn_varnamals", "rm_hindi_menu", "rm_hindi_phonics_1"},
    MenuButtonRow{"obj_hindi_btn_numbers", "rm_hindi_menu", "rm_tracing_hindi_numbers_1"},
    MenuButtonRow{"obj_btn_pattern_maths", "rm_maths_exercises", "rmpatternmaths1"},
    MenuButtonRow{"obj_numb_count", "rm_maths_exercises", "rm_nos1to5"},
    MenuButtonRow{"obj_maths_lessthan_greaterthan", "rm_maths_exercises", "rm_less_or_greater"},
    MenuButtonRow{"obj_btn_vowels_and_consonents", "rm_english", "rm_vowels"},
    MenuButtonRow{"obj_btn_articles", "rm_english", "rm_articles"},
    MenuButtonRow{"obj_btn_opposites", "rm_english", "rm_opposites_back"},
    MenuButtonRow{"obj_hindi_btn_a_to_z", "rm_hindi_menu", "rm_letters_menu"},
};

}  // namespace

// Gives read access to the same rows that registration uses, so a reader sees the real targets.
// The array has static storage, so the span never outlives it.
std::span<const MenuButtonRow> menu_buttons() { return kMenuButtons; }

void register_menu_buttons(Registry& registry) {
  // Each kind becomes a family of its own, with its own parameters. For obj_btn_maths these are
  // the target rm_maths and otherwise the defaults: growth by 0.3 while pressed, a snd_button
  // click, and a screen change 4 frames after release. Depth stays unset, so the layout decides
  // it.
  for (const auto& row : kMenuButtons) {
    TapButton::Params params;
    params.target = row.target;
    // Wrapping the kind in a string_view compares the characters; two const char pointers would be
    // compared by address, which may differ for equal text. Only obj_btn_eng_vb matches. Its
    // release then goes straight to rm_vocabulary_building without setting a timer, so the default
    // delay of 4 has no effect on it.
    if (std::string_view(row.kind) == kImmediateMenuButton) params.timing = ButtonTiming::immediate;
    registry.add_family<TapButton>(row.kind, std::move(params));
  }
}

}  // namespace ts::frame
