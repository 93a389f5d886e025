// Colour matching: rm_matching_red to rm_matching_black.
#include "awareness/exercise_tables.h"

namespace ts::awareness {

// Only the first and last rows matter as positions: add_choice_tiles sends obj_watch_black back to
// rm_matching_red, while the other right tiles use the world's next screen, whatever the row order
// here. obj_cup_white is never right, so its entry holds wrong screens only.
MatchingSeries colour_matching() {
  return {
      {"rm_matching_red", "obj_apple_red", {"obj_watch_black", "obj_sun_yellow"}},
      {"rm_matching_blue", "obj_car_blue", {"obj_sun_yellow", "obj_brinjal_purple"}},
      {"rm_matching_brown", "obj_chocolate_brown", {"obj_apple_red", "obj_car_blue"}},
      {"rm_matching_green", "obj_frog_green", {"obj_elephant_grey", "obj_chocolate_brown"}},
      {"rm_matching_grey", "obj_elephant_grey", {"obj_apple_red", "obj_watch_black"}},
      {"rm_matching_orange", "obj_juice_orange", {"obj_car_blue", "obj_frog_green"}},
      {"rm_matching_pink", "obj_umbrella_pink", {"obj_watch_black", "obj_frog_green"}},
      {"rm_matching_purple", "obj_brinjal_purple", {"obj_umbrella_pink", "obj_chocolate_brown"}},
      {"rm_matching_yellow", "obj_sun_yellow", {"obj_umbrella_pink", "obj_frog_green"}},
      {"rm_matching_black", "obj_watch_black", {"obj_cup_white", "obj_chocolate_brown"}},
  };
}

}  // namespace ts::awareness
