// The speaking lesson screens: what each kind says by itself and on a tap,
// press feedback, early taps, overlapping words and leaving a screen.
#include <sstream>

#include <gtest/gtest.h>

#include "series.h"
#include "support/scenario.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// The play and stop lines of a trace, in order.
Lines sounds(const Lines& trace) {
  Lines out;
  // The spaces round each verb keep a name that merely contains "play" or "stop" from matching,
  // and a stop with no clip after it is not kept.
  for (const auto& l : trace)
    if (l.find(" play ") != std::string::npos || l.find(" stop ") != std::string::npos) out.push_back(l);
  return out;
}

// Reads the horizontal scale out of the dump lines of one frame, so the script must hold a "dump"
// for exactly that frame. With several instances of the kind, the first one in the dump decides.
double xscale_at(const Lines& trace, std::int64_t frame, const std::string& kind) {
  for (const auto& d : parse_dump(lines_at(trace, frame)))
    if (d.kind == kind) return d.xscale;
  // ADD_FAILURE marks the test as failed but lets it run on. The 0 returned next matches neither
  // scale the callers expect, 1 or 1.3, so the comparison fails too.
  ADD_FAILURE() << "no " << kind << " in the dump of frame " << frame;
  return 0;
}

// One row of the tapped word tables: a kind to tap on a screen, the clip it should say, and the
// sound lines expected before the tap.
struct Word {
  std::string screen, kind, clip;
  Lines opening;  // what the screen says by itself
  int priority;   // of the word said after a tap
};

// GoogleTest prints a parameter through this operator, so a failing row shows as
// "rm_ga_mango/obj_fruits_mango" and not as raw bytes. It has to stay in the namespace of Word for
// the lookup to find it.
std::ostream& operator<<(std::ostream& os, const Word& w) { return os << w.screen << "/" << w.kind; }

class TappedWord : public ::testing::TestWithParam<Word> {};

// A release stops the kind's own clip at once, wherever it plays, and says it
// from the start four frames later.
TEST_P(TappedWord, SaysItsClipFourFramesAfterTheRelease) {
  const Word& w = GetParam();
  // The press is in frame 20 and the release in 21, well after the opening word at 8, so the two
  // cannot mix. Sixty frames leave room for the word at 25 and for any unwanted sound after it.
  auto trace = run(tap(w.screen, w.kind, 20), {w.screen, 60, 1});
  // For obj_fruits_mango the full list becomes "8 play snd_mango 1", "21 stop snd_mango", "25 play
  // snd_mango 0": the opening lines, the stop in the release frame, then the word at 21 + 4 with
  // the priority of the tap.
  Lines expected = w.opening;
  expected.push_back("21 stop " + w.clip);
  expected.push_back("25 play " + w.clip + " " + std::to_string(w.priority));
  // The whole list is compared, so an extra sound, a missing one or a changed order fails as well
  // as a wrong frame.
  EXPECT_EQ(sounds(trace), expected);
  EXPECT_EQ(with_verb(trace, "screen").size(), 1u) << "a lesson screen goes nowhere by itself";
}

// Here the opening word has priority 1, while a tap depends on what is tapped: the pictures speak
// at 0 and the labels at 1. The two mango rows show both against the same single opening line.
INSTANTIATE_TEST_SUITE_P(
    FruitsVegetables, TappedWord,
    ::testing::Values(
        Word{"rm_ga_mango", "obj_fruits_mango", "snd_mango", {"8 play snd_mango 1"}, 0},
        Word{"rm_ga_mango", "obj_mango_text", "snd_mango", {"8 play snd_mango 1"}, 1},
        Word{"rm_ga_apple", "obj_apple_text", "snd_apple", {"8 play snd_apple 1"}, 1},
        Word{"rm_ga_pears", "obj_fruits_pears", "snd_pear", {"8 play snd_pear 1"}, 0},
        Word{"rm_ga_pomegranate", "obj_pomegranate_text", "snd_Pomegranate",
             {"8 play snd_Pomegranate 1"}, 1},
        Word{"rm_ga_chilli", "obj_veg_redchilli", "snd_green_chilli", {"8 play snd_green_chilli 1"}, 0},
        Word{"rm_ga_eggplant", "obj_eggplant_text", "snd_egg_plant", {"8 play snd_egg_plant 1"}, 1},
        Word{"rm_ga_mushroom", "veg_veg_mushrooms", "snd_mushroom", {"8 play snd_mushroom 1"}, 0},
        Word{"rm_ga_onion", "obj_veg_onion", "snd_Onion", {"8 play snd_Onion 1"}, 0},
        Word{"rm_ga_tomato", "obj_tomato_text", "snd_tomato", {"8 play snd_tomato 1"}, 1}));

// In these rows the opening and the tapped word share priority 1. Clips are written out since they
// do not follow from the kind's name: obj_insects_bug says snd_ladybug, and upper and lower case
// vary, as in snd_Hen.
INSTANTIATE_TEST_SUITE_P(
    Animals, TappedWord,
    ::testing::Values(
        Word{"rm_domestic_cow", "obj_domestic_cow", "snd_cow", {"8 play snd_cow 1"}, 1},
        Word{"rm_wild_leopard", "obj_wild_leopard", "snd_tiger", {"8 play snd_tiger 1"}, 1},
        Word{"rm_wild_giraffee", "obj_wild_giraffee", "snd_giraffee", {"8 play snd_giraffee 1"}, 1},
        Word{"rm_sea_wale", "obj_sea_wale", "snd_wale", {"8 play snd_wale 1"}, 1},
        Word{"rm_sea_seahorse", "obj_sea_seahorse", "snd_seaHorse", {"8 play snd_seaHorse 1"}, 1},
        Word{"rm_sea_fish", "obj_sea_sea_fish", "snd_fish", {"8 play snd_fish 1"}, 1},
        Word{"rm_farm_hen", "obj_farm_hen", "snd_Hen", {"8 play snd_Hen 1"}, 1},
        Word{"rm_birds_crow", "obj_birds_Crow", "snd_crow", {"8 play snd_crow 1"}, 1},
        Word{"rm_insects_bug", "obj_insects_bug", "snd_ladybug", {"8 play snd_ladybug 1"}, 1},
        Word{"rm_insects_grasshooper", "obj_insects_grasshooper", "snd_Grasshopper",
             {"8 play snd_Grasshopper 1"}, 1}));

// Pictures and labels alike speak at priority 0 here, by themselves and on a tap.
INSTANTIATE_TEST_SUITE_P(
    LivingNonLiving, TappedWord,
    ::testing::Values(
        Word{"rm_liv_boy", "obj_living_boy", "snd_boy", {"8 play snd_boy 0"}, 0},
        Word{"rm_liv_boy", "obj_boy_text", "snd_boy", {"8 play snd_boy 0"}, 0},
        Word{"rm_liv_butterfly", "obj_living_butterfly", "snd_Butterfly", {"8 play snd_Butterfly 0"}, 0},
        Word{"rm_nonl_tv", "obj_tv_text", "snd_television", {"8 play snd_television 0"}, 0},
        Word{"rm_nonl_car", "obj_nonliv_car", "snd_car", {"8 play snd_car 0"}, 0}));

// An empty opening means that the screen is silent until touched, so the trace should hold just
// the stop at 21 and the word at 25. The stop is expected even though the clip has not yet played.
INSTANTIATE_TEST_SUITE_P(
    MyselfFamilyBody, TappedWord,
    ::testing::Values(Word{"rm_my_self", "obj_boy_img", "snd_i_am_boy", {}, 0},
                      Word{"rm_my_self_girl", "obj_girl_img", "snd_i_am_girl", {}, 0},
                      Word{"rm_my_self_girl", "obj_iam_btn_girl", "snd_girl", {}, 0},
                      Word{"rm_my_family", "obj_family_btn_grandfather", "snd_grand_father", {}, 0},
                      Word{"rm_my_family", "obj_family_btn_grandmother", "snd_grand_mother", {}, 0},
                      Word{"rm_my_body", "obj_hbp_leg", "snd_leg", {}, 0}));

// Tapping obj_blue still expects "21 stop snd_blue", although the opening word was not its own:
// the stop goes by clip, not by which kind started it.
INSTANTIATE_TEST_SUITE_P(
    ColoursSeasons, TappedWord,
    ::testing::Values(
        // The colour itself is silent until tapped and then speaks at 0.
        Word{"rm_blue", "obj_blue", "snd_blue", {"8 play snd_blue 1"}, 0},
        Word{"rm_blue", "obj_text_blue", "snd_blue", {"8 play snd_blue 1"}, 1},
        Word{"rm_white", "obj_white", "snd_white", {"8 play snd_white 1"}, 0},
        Word{"rm_winter", "obj_season_winter", "snd_winter_season", {"8 play snd_winter_season 0"}, 0},
        Word{"rm_rainy", "obj_season_rainy", "snd_rainy_season", {"8 play snd_rainy_season 0"}, 0}));

// Picture and label of the bus are tapped in separate rows and must give identical traces, both at
// priority 0.
INSTANTIATE_TEST_SUITE_P(
    TransportHabits, TappedWord,
    ::testing::Values(
        // The car has only its label, which never speaks by itself.
        Word{"rm_car", "obj_car_text2", "snd_car", {}, 0},
        Word{"rm_bus", "obj_bus_text2", "snd_bus", {"8 play snd_bus 0"}, 0},
        Word{"rm_bus", "obj_road_bus", "snd_bus", {"8 play snd_bus 0"}, 0},
        Word{"rm_helicopter", "obj_air_helicopter2", "snd_helicopter", {"8 play snd_helicopter 0"}, 0},
        Word{"rm_boat", "obj_water_boat", "snd_boat", {"8 play snd_boat 0"}, 0},
        Word{"rm_gh_5", "obj_geh_usedustbin", "snd_use_dustbin_for_garbbage",
             {"8 play snd_use_dustbin_for_garbbage 0"}, 0},
        Word{"rm_gh_7", "obj_geh__7", "snd_dont_eat_junk", {"8 play snd_dont_eat_junk 0"}, 0}));

// What a screen says by itself: only at frame 8 (20 on the senses screens), and
// never snd_car on the road screens.
TEST(AwarenessLessons, ScreensSpeakBySelfOnlyAtTheirOpeningFrame) {
  // Walks the screens of each series with no input, so a sound in the trace can come only from the
  // screen itself. A silent screen passes: the test is about when a screen speaks, not whether it
  // does.
  for (const Series& series : lesson_series()) {
    // The choice hangs on the entry name in the series table, as does the rm_car check below.
    // Renaming an entry there means changing it here too.
    const std::string when = series.entry == "rm_sense_eyes" ? "20 " : "8 ";
    for (const auto& name : screens_of(series)) {
      for (const auto& line : sounds(run("", {name, 120, 1}))) {
        // A search with rfind from position 0 can match only at the start, so this is a prefix
        // test. "8 play snd_mango 1" gives 0, while "18 play snd_mango 1" and "8 stop snd_mango"
        // give npos and fail.
        EXPECT_EQ(line.rfind(when + "play ", 0), 0u) << name << ": " << line;
        if (series.entry == "rm_car") {
          EXPECT_EQ(line.find("snd_car"), std::string::npos) << name;
        }
      }
    }
  }
}

// A picture to press, and whether its scale should rise to 1.3 while it is held or stay at 1.
struct Press {
  std::string screen, kind;
  bool grows;
};

std::ostream& operator<<(std::ostream& os, const Press& p) { return os << p.screen << "/" << p.kind; }

class PressFeedback : public ::testing::TestWithParam<Press> {};

// Pressed, a picture grows by 0.3 (or shows nothing); slid off, it is back at
// its size, and letting go elsewhere says nothing.
TEST_P(PressFeedback, GrowsWhilePressedAndSaysNothingWhenSlidOff) {
  const Press& p = GetParam();
  auto [x, y] = centre_of(p.screen, p.kind);
  // The press comes at 30, long after the opening word. Each dump is one frame behind the press or
  // the move, so it shows their effect, and the release at 34 happens at (960, 1075), away from
  // the picture.
  std::ostringstream in;
  in << "30 down " << x << ' ' << y << "\n31 dump\n32 move 960 1075\n33 dump\n34 up 960 1075\n";
  auto trace = run(in.str(), {p.screen, 60, 1});
  // The double comparison allows for the rounding in a scale reached by adding 0.3 to 1.
  EXPECT_DOUBLE_EQ(xscale_at(trace, 31, p.kind), p.grows ? 1.3 : 1);
  EXPECT_DOUBLE_EQ(xscale_at(trace, 33, p.kind), 1);
  // std::stoi reads the leading frame number and stops at the space, so "8 play snd_grapes 1"
  // gives 8. A release on the picture would show a stop at 34 and a word at 38; both lie inside
  // the 60 frames and would fail here.
  for (const auto& line : sounds(trace)) EXPECT_LT(std::stoi(line), 30) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PressFeedback,
    ::testing::Values(Press{"rm_ga_grapes", "obj_fruits_grapes", true},
                      Press{"rm_ga_grapes", "obj_grapes_text", true},
                      Press{"rm_domestic_pig", "obj_domestic_pig", true},
                      Press{"rm_liv_cow", "obj_living_cow", false},
                      Press{"rm_liv_cow", "obj_cow_text", true},
                      Press{"rm_my_body", "obj_hbp_head", true},
                      Press{"rm_red", "obj_red", false}, Press{"rm_red", "obj_text_red", true},
                      Press{"rm_summer", "obj_season_summer", false},
                      Press{"rm_van", "obj_road_van", false}, Press{"rm_van", "obj_van_text", false},
                      Press{"rm_gh_3", "obj_geh_3", false},
                      Press{"rm_sense_nose", "obj_so_nose_3", false}));

// A kind tapped before its screen has spoken, with the clip it says and the priority of that word.
struct Early {
  std::string screen, kind, clip;
  int priority;
};

std::ostream& operator<<(std::ostream& os, const Early& e) { return os << e.screen << "/" << e.kind; }

class EarlyTap : public ::testing::TestWithParam<Early> {};

// A release in the first 8 frames replaces the opening count: said once, at 7.
TEST_P(EarlyTap, SaysTheWordOnceFourFramesAfterTheRelease) {
  const Early& e = GetParam();
  // Pressed in 2 and released in 3, four frames ahead of the word at 7. The run goes on to 40 so
  // that an opening word still due at 8 would show up as a third line.
  auto trace = run(tap(e.screen, e.kind, 2), {e.screen, 40, 1});
  EXPECT_EQ(sounds(trace), (Lines{"3 stop " + e.clip, "7 play " + e.clip + " " + std::to_string(e.priority)}));
}

// The colour row taps the label obj_text_green because the label is the one that speaks by itself;
// the colour has no opening count to replace.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EarlyTap,
    ::testing::Values(Early{"rm_ga_papaya", "obj_papaya_text", "snd_papaya", 1},
                      Early{"rm_wild_lion", "obj_wild_lion", "snd_lion", 1},
                      Early{"rm_liv_dog", "obj_living_dog", "snd_dog", 0},
                      Early{"rm_green", "obj_text_green", "snd_green", 1},
                      Early{"rm_spring", "obj_season_spring", "snd_spring_season", 0},
                      Early{"rm_truck", "obj_road_truck", "snd_truck", 0},
                      Early{"rm_gh_1", "obj_geh_1", "snd_wash_your_hands_before_and", 0}));

TEST(AwarenessLessons, TwoWordsTappedInTurnPlayOverEachOther) {
  // tap() gives script text, so two taps are joined with +, the earlier one first. The releases
  // fall in 11 and 13, which puts the second inside the four frames the first word is waiting.
  auto trace = run(tap("rm_my_family", "obj_family_btn_father", 10) +
                       tap("rm_my_family", "obj_family_btn_mother", 12),
                   {"rm_my_family", 40, 1});
  // The release at 13 neither cancels the waiting snd_father nor stops it later: each button acts
  // on its own clip and keeps its own count, 11 + 4 = 15 and 13 + 4 = 17.
  EXPECT_EQ(sounds(trace), (Lines{"11 stop snd_father", "13 stop snd_mother", "15 play snd_father 0",
                                  "17 play snd_mother 0"}));
}

TEST(AwarenessLessons, ASecondTapCutsTheWordOffAndSaysItAgain) {
  auto trace = run(tap("rm_domestic_sheep", "obj_domestic_sheep", 20) +
                       tap("rm_domestic_sheep", "obj_domestic_sheep", 30),
                   {"rm_domestic_sheep", 50, 1});
  // The second release, at 31, comes six frames after the word began at 25. It stops the clip at
  // once and starts a new count, so the word returns at 35.
  EXPECT_EQ(sounds(trace), (Lines{"8 play snd_sheep 1", "21 stop snd_sheep", "25 play snd_sheep 1",
                                  "31 stop snd_sheep", "35 play snd_sheep 1"}));
}

// One way out of a screen: the button tapped, the clips expected to stop in that order, and the
// screen that follows.
struct Leaving {
  std::string screen, button;
  int delay;  // of the button
  Lines stops;
  std::string next;
};

std::ostream& operator<<(std::ostream& os, const Leaving& l) { return os << l.screen << "/" << l.button; }

class LeavingAScreen : public ::testing::TestWithParam<Leaving> {};

// Leaving stops every clip that a kind of the screen plays, as the screen ends.
TEST_P(LeavingAScreen, StopsTheClipsOfItsKinds) {
  const Leaving& l = GetParam();
  auto trace = run(tap(l.screen, l.button, 26), {l.screen, 80, 1});
  // The press is in 26 and the release in 27, so a delay of 4 ends the screen in 31 and a delay of
  // 10 ends it in 37.
  const int end = 27 + l.delay;
  Lines expected;
  for (const auto& clip : l.stops) expected.push_back(std::to_string(end) + " stop " + clip);
  // Play lines are left out because the opening word, and sounds of the next screen within the 80
  // frames, say nothing about leaving.
  Lines stops;
  for (const auto& line : sounds(trace))
    if (line.find(" stop ") != std::string::npos) stops.push_back(line);
  // Order and repeats both count. For rm_ga_mango the list is "31 stop snd_mango" twice, once for
  // each of the two kinds that play the clip.
  EXPECT_EQ(stops, expected);
  // The next screen begins one frame after the stops: "32 screen rm_ga_papaya" for the mango row.
  EXPECT_TRUE(contains(trace, std::to_string(end + 1) + " screen " + l.next));
}

// The page buttons obj_btn_left and obj_btn_right take 4 frames, the obj_backto buttons 10. A clip
// is listed twice where two kinds of the screen share it, while rm_my_body has seven kinds with a
// clip each.
INSTANTIATE_TEST_SUITE_P(
    Screens, LeavingAScreen,
    ::testing::Values(
        Leaving{"rm_ga_mango", "obj_btn_right", 4, {"snd_mango", "snd_mango"}, "rm_ga_papaya"},
        Leaving{"rm_ga_carrot", "obj_backtoga", 10, {"snd_carrot", "snd_carrot"}, "rm_ga"},
        Leaving{"rm_wild_bear", "obj_backtoanim", 10, {"snd_bear"}, "rm_anim"},
        Leaving{"rm_pets_cat", "obj_btn_left", 4, {"snd_cat"}, "rm_pets_dog"},
        Leaving{"rm_liv_tree", "obj_backtolandnl", 10, {"snd_tree", "snd_tree"}, "rm_LandNONL_Menu"},
        Leaving{"rm_my_body", "obj_backtoga", 10,
                {"snd_head", "snd_eye", "snd_ear", "snd_nose", "snd_mouth", "snd_hand", "snd_leg"},
                "rm_ga"},
        Leaving{"rm_red", "obj_backtomaths", 10, {"snd_red", "snd_red"}, "rm_maths"},
        Leaving{"rm_winter", "obj_btn_right", 4, {"snd_winter_season"}, "rm_spring"},
        Leaving{"rm_ship", "obj_backtotransport", 10, {"snd_ship", "snd_ship"}, "rm_transport_menu"},
        Leaving{"rm_gh_2", "obj_btn_right", 4, {"snd_go_to_bed_early", "snd_go_to_bed_early"},
                "rm_gh_3"}));

}  // namespace
}  // namespace ts::test
