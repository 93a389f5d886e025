// The lesson screens: pre-maths pictures, the numbers narrator, shapes.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// One row of the table: tapping the instance of kind on screen must play clip at priority. The
// clip and the priority are written out because neither can be derived from the kind's name.
struct Word {
  std::string screen, kind, clip;
  int priority;
};

class PreMathsWord : public ::testing::TestWithParam<Word> {};

// The tap starts in frame 10. The clip is first stopped in frame 11 and then played in frame 15,
// so a repeated tap would cut the word and start it again rather than overlap it.
TEST_P(PreMathsWord, ATapSaysTheWordFourFramesLaterAndGoesNowhere) {
  const Word& w = GetParam();
  auto trace = run(tap(w.screen, w.kind, 10), {w.screen, 40, 1});
  // Comparing the whole list of play lines, not just looking for one, also fails the test if a
  // second sound is heard within the 40 frames.
  EXPECT_EQ(from_frame(trace, 0, "play"), Lines{"15 play " + w.clip + " " + std::to_string(w.priority)});
  EXPECT_EQ(from_frame(trace, 0, "stop"), Lines{"11 stop " + w.clip});
  // The one screen line is the starting screen announcing itself; a change would add a second.
  EXPECT_EQ(with_verb(trace, "screen").size(), 1u) << "no screen change";
}

// Clip names do not always match the picture: obj_ts_hippo expects snd_bear. The two cats share
// snd_cat but differ in priority, 1 for obj_sd_cat and 0 for obj_BS_cat.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PreMathsWord,
    ::testing::Values(Word{"rm_pmc_same_different_1", "obj_sd_kite", "snd_kite", 0},
                      Word{"rm_pmc_same_different_1", "obj_sd_ice_cream", "snd_icecream", 1},
                      Word{"rm_pmc_same_different_1", "obj_btn_same", "snd_same", 0},
                      Word{"rm_pmc_same_different_3", "obj_sd_cat", "snd_cat", 1},
                      Word{"rm_pmc_big_small_3", "obj_BS_cat", "snd_cat", 0},
                      Word{"rm_pmc_tall_short_1", "obj_ts_hippo", "snd_bear", 1},
                      Word{"rm_pmc_heavy_light_4", "obj_hl_ball", "snd_ball", 0},
                      Word{"rm_pmc_full_empty_3", "obj_fe_fullglass", "snd_glass", 0},
                      Word{"rm_pmc_more_less_2", "obj_btn_less", "snd_less", 0}));

TEST(PreMaths, NoScreenSpeaksUnasked) {
  for (const auto& screen : real().content.screens) {
    // rfind with position 0 can match only at the start, so this keeps names beginning with
    // rm_pmc_. The menu is left out. Screens added later under that prefix are picked up without
    // editing the test.
    if (screen.name.rfind("rm_pmc_", 0) != 0 || screen.name == "rm_pmc_menu1") continue;
    EXPECT_TRUE(with_verb(run("", {screen.name, 60, 1}), "play").empty()) << screen.name;
  }
}

TEST(PreMaths, SlidingOffBeforeTheReleaseSaysNothing) {
  // Read before any input, so its scale is the resting value that both dumps are compared with.
  const Dumped butterfly = only("rm_pmc_same_different_1", "obj_sd_butterfly");
  const double x = butterfly.cx(), y = butterfly.cy();
  const std::string input = "10 down " + std::to_string(x) + " " + std::to_string(y) +
                            "\n11 dump\n12 move 960 1000\n13 dump\n14 up 960 1000\n";
  // The run lasts until well after frame 19, when a word would have followed a release at 14, so
  // the empty play list is not just a run cut short.
  auto trace = run(input, {"rm_pmc_same_different_1", 30, 1});
  auto at11 = of_kind(parse_dump(lines_at(trace, 11)), "obj_sd_butterfly");
  auto at13 = of_kind(parse_dump(lines_at(trace, 13)), "obj_sd_butterfly");
  ASSERT_EQ(at11.size(), 1u);
  ASSERT_EQ(at13.size(), 1u);
  // The press enlarges the picture by 0.3, and moving off it restores the scale while the pointer
  // is still down.
  EXPECT_DOUBLE_EQ(at11[0].xscale, butterfly.xscale + 0.3);
  EXPECT_DOUBLE_EQ(at13[0].xscale, butterfly.xscale);
  EXPECT_TRUE(with_verb(trace, "play").empty());
}

// The word starts at 15 and the back button is tapped at 20. The stop comes at 31, one frame
// before the menu opens at 32.
TEST(PreMaths, LeavingStopsAWordStillSounding) {
  auto input = tap("rm_pmc_same_different_1", "obj_sd_kite", 10) +
               tap("rm_pmc_same_different_1", "obj_backtopremaths", 20);
  auto trace = run(input, {"rm_pmc_same_different_1", 40, 1});
  ASSERT_TRUE(contains(trace, "15 play snd_kite 0"));
  // The frame number matters here: the tap on the kite already causes a stop of the same clip in
  // frame 11.
  EXPECT_TRUE(contains(trace, "31 stop snd_kite"));
  EXPECT_TRUE(contains(trace, "32 screen rm_pmc_menu1"));
}

// ------------------------------------------------------------ numbers 1 to 100

TEST(NumbersNarrator, EachScreenSaysItsNumberFifteenFramesAfterItOpens) {
  for (int n : {1, 37, 100}) {
    const std::string screen = "rm_tracing_" + std::to_string(n);
    EXPECT_EQ(with_verb(run("", {screen, 120, 1}), "play"),
              Lines{"15 play snd_" + std::to_string(n) + " 0"})
        << screen;
  }
}

// The tap at 2 opens screen 38 in frame 8, before snd_37 is due at 15. The new screen counts its
// own fifteen frames, so 38 is said at 8 + 15 = 23.
TEST(NumbersNarrator, PagingOnWithinFifteenFramesSaysOnlyTheNextNumber) {
  auto trace = run(tap("rm_tracing_37", "obj_btn_right", 2), {"rm_tracing_37", 60, 1});
  EXPECT_TRUE(contains(trace, "8 screen rm_tracing_38"));
  EXPECT_EQ(from_frame(trace, 0, "play"), (Lines{"3 play snd_button 0", "23 play snd_38 0"}));
}

TEST(NumbersNarrator, PagingOrRestartingLetsTheNumberPlayOn) {
  // Paging at frame 20 and restarting at 30: nothing stops the number said at 15.
  auto paged = run(tap("rm_tracing_37", "obj_btn_right", 20), {"rm_tracing_37", 60, 1});
  EXPECT_TRUE(contains(paged, "26 screen rm_tracing_38"));
  EXPECT_TRUE(from_frame(paged, 0, "stop").empty());
  EXPECT_TRUE(from_frame(paged, 0, "stopall").empty());

  auto restarted = run(tap("rm_tracing_37", "obj_btn_reset", 30), {"rm_tracing_37", 80, 1});
  // The number is said again at 47, fifteen frames after the restarted screen opens at 32. Unlike
  // paging right, this button adds no snd_button line.
  EXPECT_EQ(from_frame(restarted, 0, "play"), (Lines{"15 play snd_37 0", "47 play snd_37 0"}));
  EXPECT_TRUE(from_frame(restarted, 0, "stop").empty());
}

// ------------------------------------------------------------ shapes

struct Shape {
  // The shape builds three names, such as rm_circle, obj_circle_2 and snd_circle. The example's
  // clip follows no such pattern and is given in full.
  std::string shape, example_clip;
};

class ShapeScreen : public ::testing::TestWithParam<Shape> {};

TEST_P(ShapeScreen, NamesItsShapeAtEightAndItsExampleOnATap) {
  const Shape& s = GetParam();
  const std::string screen = "rm_" + s.shape;
  auto trace = run(tap(screen, "obj_" + s.shape + "_2", 20), {screen, 40, 1});
  EXPECT_EQ(from_frame(trace, 0, "play"),
            (Lines{"8 play snd_" + s.shape + " 1", "25 play " + s.example_clip + " 0"}));
  // The tap stops just the example's own clip; the shape's name gets no stop line.
  EXPECT_EQ(from_frame(trace, 0, "stop"), Lines{"21 stop " + s.example_clip});
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeScreen,
                         ::testing::Values(Shape{"circle", "snd_clock"}, Shape{"rectangle", "snd_bus"},
                                           Shape{"square", "snd_gift_box"},
                                           Shape{"triangle", "snd_sandwitch"},
                                           Shape{"heart", "snd_balloon"}, Shape{"oval", "snd_egg"},
                                           Shape{"rhombus", "snd_kite"},
                                           Shape{"star", "snd_Starfish"}));

// The tap at 2 says the name at 7, one frame before the screen would say it at 8. The single play
// line shows that the later one is dropped, not added.
TEST(Shapes, AnEarlyTapReplacesTheSelfSpokenName) {
  auto trace = run(tap("rm_circle", "obj_circle_1", 2), {"rm_circle", 30, 1});
  EXPECT_EQ(from_frame(trace, 0, "play"), Lines{"7 play snd_circle 1"});
}

TEST(Shapes, LeavingStopsTheNameStillSounding) {
  auto trace = run(tap("rm_star", "obj_backtomaths", 10), {"rm_star", 30, 1});
  EXPECT_TRUE(contains(trace, "8 play snd_star 1"));
  EXPECT_TRUE(contains(trace, "21 stop snd_star"));
  EXPECT_TRUE(contains(trace, "22 screen rm_maths"));
}

}  // namespace
}  // namespace ts::test
