// The pictures and word labels of the six pre-maths concepts.
#include "behaviours/speaking_picture.h"
#include "numbers_maths/tables.h"
#include "runtime/registry.h"

namespace ts::numbers_maths {
namespace {

// A picture or label, its clip and its priority. Unlike the shapes, no part is derived from
// another, so a row must give all three.
struct Row {
  // The full registered name. Both obj_bs_ and obj_BS_ occur as prefixes, so the case must be
  // copied exactly.
  const char* kind;
  // May repeat between rows: snd_car, snd_cat, snd_ball and snd_glass each serve two kinds.
  const char* clip;
  // Set row by row to 0 or 1, because it follows no rule for the whole table: obj_sd_cat has 1 and
  // obj_BS_cat has 0. The obj_btn_ labels all have 0, and so do all rows of the last two groups.
  int priority;
};

// Grouped by concept, each group closing with the two obj_btn_ labels that say its pair of words.
// The grouping is for the reader only, as the loop below treats all rows alike. A kind's name
// doesn't tell its clip: obj_sd_rat says snd_mouse and obj_big_4 says snd_pumpkin.
constexpr Row kPictures[] = {
    // same and different
    {"obj_sd_kite", "snd_kite", 0},
    {"obj_sd_butterfly", "snd_Butterfly", 0},
    {"obj_sd_ice_cream", "snd_icecream", 1},
    {"obj_sd_capsicum", "snd_capsicum", 0},
    {"obj_sd_fish", "snd_fish", 1},
    {"obj_sd_octopus", "snd_Octopus", 1},
    {"obj_sd_bus", "snd_bus", 1},
    {"obj_sd_car", "snd_car", 1},
    {"obj_sd_cat", "snd_cat", 1},
    {"obj_sd_rat", "snd_mouse", 1},
    {"obj_sd_tree", "snd_tree", 1},
    {"obj_btn_same", "snd_same", 0},
    {"obj_btn_different", "snd_different", 0},
    // tall and short
    {"obj_tall_tallbuilding", "snd_house", 1},
    {"obj_ts_giraffee", "snd_giraffee", 1},
    {"obj_ts_hippo", "snd_bear", 1},
    {"obj_ts_tall_boy", "snd_boy", 1},
    {"obj_ts_glass", "snd_glass", 1},
    {"obj_ts_jug", "snd_jug", 1},
    {"obj_btn_tall", "snd_tall", 0},
    {"obj_btn_short", "snd_short", 0},
    // big and small
    {"obj_bs_hen", "snd_Hen", 1},
    {"obj_bs_big_ball", "snd_ball", 1},
    {"obj_big_4", "snd_pumpkin", 1},
    {"obj_bs_tomato", "snd_tomato", 0},
    {"obj_bs_elephant", "snd_elephant", 1},
    {"obj_BS_cat", "snd_cat", 0},
    {"obj_BS_tiger", "snd_tiger", 0},
    {"obj_btn_big", "snd_big", 0},
    {"obj_btn_small", "snd_small", 0},
    // more and less
    {"obj_more_1", "snd_chocolate", 1},
    {"obj_more_2", "snd_bicycle", 1},
    {"obj_ml_pen", "snd_pen", 1},
    {"obj_ml_apple", "snd_apple", 0},
    {"obj_btn_more", "snd_more", 0},
    {"obj_btn_less", "snd_less", 0},
    // heavy and light
    {"obj_hl_balloon", "snd_balloon", 0},
    {"obj_hl_parachute", "snd_parachute", 0},
    {"obj_hl_bucket", "snd_bucket", 0},
    {"obj_hl_weight", "snd_weight", 0},
    {"obj_hl_bat", "snd_bat", 0},
    {"obj_hl_ball", "snd_ball", 0},
    {"obj_hl_monkey", "snd_monkey", 0},
    {"obj_hl_banana", "snd_banana", 0},
    {"obj_hl_key", "snd_key", 0},
    {"obj_hl_car", "snd_car", 0},
    {"obj_btn_heavy", "snd_heavy", 0},
    {"obj_btn_light", "snd_light", 0},
    // full and empty
    {"obj_fe_popcorn1", "snd_pop_corn_box", 0},
    {"obj_fe_popcorn2", "snd_empty_box", 0},
    {"obj_fe_vegbasket", "snd_vegetables_box", 0},
    {"obj_fe_truck", "snd_truck", 0},
    {"obj_fe_emptytruck", "snd_empty_truck", 0},
    {"obj_fe_fullglass", "snd_glass", 0},
    {"obj_fe_glass", "snd_empty_glass", 0},
    {"obj_fe_cartbasket", "snd_empty_basket", 0},
    {"obj_fe_fullcartbasket", "snd_shopping_basket", 0},
    {"obj_btn_full", "snd_full", 0},
    {"obj_btn_empty", "snd_empty", 0},
};

}  // namespace

void register_pre_maths(Registry& registry) {
  // Growth and stop mode are left at their defaults here, whereas the Hindi phonics pictures set
  // both.
  for (const Row& row : kPictures)
    registry.add_family<SpeakingPicture>(row.kind, {.clip = row.clip, .priority = row.priority});
}

}  // namespace ts::numbers_maths
