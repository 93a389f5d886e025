/*
 * Turns two constant tables into TapButton families. Back rows name a fixed target screen, while
 * page rows carry a direction that is resolved against the screen order when the button acts. The
 * same tables are exposed as spans, so other code can read the navigation without repeating it.
 * What a row does not set, such as growth and click sound, comes from the defaults in
 * TapButton::Params.
 */
#include "frame/back_buttons.h"

#include <array>

#include "frame/tap_button.h"

namespace ts::frame {
namespace {

// An empty optional makes TapButton::on_create leave the depth given by the layout untouched.
constexpr std::optional<int> kNoDepth;

// Kinds are matched by exact spelling: obj__backtocapitalletters leads to rm_english, while
// obj_backtocapitalletters, one underscore shorter, leads to rm_capitalletters. Several kinds may
// share a target, since they can still differ in delay or depth.
const std::array kBackButtons = {
    BackButtonRow{"obj_backtomainhome", "rm_menu", 4, -10},
    BackButtonRow{"obj_backtomaths", "rm_maths", 10, -10},
    BackButtonRow{"obj_backto_addition_subtraction", "rm_addition_subtraction", 10, kNoDepth},
    BackButtonRow{"obj__backtocapitalletters", "rm_english", 10, -2},
    BackButtonRow{"obj_backtoenglish", "rm_english", 10, -10},
    BackButtonRow{"obj_backtorhymes", "rm_rhymes", 10, -2},
    BackButtonRow{"obj_backto_articles", "rm_articles", 10, -2},
    BackButtonRow{"obj_backtocapitalletters", "rm_capitalletters", 10, -10},
    BackButtonRow{"obj_backto_maths_exercises", "rm_maths_exercises", 10, -2},
    BackButtonRow{"obj_backtovocabulary", "rm_english", 10, kNoDepth},
    BackButtonRow{"obj_backtopremaths", "rm_pmc_menu1", 10, kNoDepth},
    BackButtonRow{"obj_backtoga", "rm_ga", 10, kNoDepth},
    BackButtonRow{"obj_backtotransport", "rm_transport_menu", 10, kNoDepth},
    BackButtonRow{"obj_backto_english_exercises", "rm_exercises", 10, kNoDepth},
    BackButtonRow{"obj_backto_ga_exercises", "rm_ga_exercises", 10, kNoDepth},
    BackButtonRow{"obj_backto_gs_exercises", "rm_gs_exercises", 10, kNoDepth},
    BackButtonRow{"obj_backtoanim", "rm_anim", 10, kNoDepth},
    BackButtonRow{"obj_backtolandnl", "rm_LandNONL_Menu", 10, kNoDepth},
    BackButtonRow{"obj_backtoatozlearning", "rm_capitalletters", 10, kNoDepth},
    BackButtonRow{"obj_backtogs", "rm_gs", 10, kNoDepth},
    BackButtonRow{"obj_backtolanguages", "rm_languages_menu", 10, kNoDepth},
    BackButtonRow{"obj_backtohindi", "rm_hindi_menu", 10, -10},
    BackButtonRow{"obj_back_to_letters_menu", "rm_letters_menu", 10, -10},
};

const std::array kPageButtons = {
    PageButtonRow{"obj_color_left_btn", false, -2},
    PageButtonRow{"obj_color_right_btn", true, -2},
    PageButtonRow{"obj_btn_left", false, kNoDepth},
    PageButtonRow{"obj_btn_right", true, kNoDepth},
};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run.
std::span<const BackButtonRow> back_buttons() { return kBackButtons; }
std::span<const PageButtonRow> page_buttons() { return kPageButtons; }

void register_back_and_page_buttons(Registry& registry) {
  for (const auto& row : kBackButtons) {
    // A fresh Params for each row keeps one button's settings from leaking into the next and makes
    // the move below harmless.
    TapButton::Params params;
    params.target = row.target;
    params.delay = row.delay;
    params.depth = row.depth;
    registry.add_family<TapButton>(row.kind, std::move(params));
  }
  for (const auto& row : kPageButtons) {
    TapButton::Params params;
    // No target is set, because TapButton resolves one for go_to alone. The delay also stays at
    // its default of 4 frames, against 10 for most back buttons.
    params.action = row.next ? ButtonAction::next : ButtonAction::previous;
    params.depth = row.depth;
    registry.add_family<TapButton>(row.kind, std::move(params));
  }
}

}  // namespace ts::frame
