// Tap-to-vanish items, series advancers, narration chains and the wrong-answer shake.
#include <gtest/gtest.h>

#include "behaviours/narration_chain.h"
#include "behaviours/series_advancer.h"
#include "behaviours/tap_to_vanish.h"
#include "behaviours/wrong_shake.h"
#include "stage.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// The builds and the bind check below are given this list. snd_num_drop and snd_no are played by
// the behaviours themselves, although no row here names them, so an entry that looks unreferenced
// can still be needed by an expected line.
const std::vector<std::string> kClips = {
    "snd_num_drop", "snd_yeah", "snd_no", "snd_a", "snd_b", "snd_for", "snd_apple",
    "snd_lets_tap_the_number", "snd_4", "snd_hindi_alphabet_1", "snd_hindi_phonics_sey",
    "snd_hindi_phonics_anaar"};

// The numbers exercise: own-kind items that praise, a plain advancer after 90.
void add_numbers(Stage& s) {
  // A move takes effect one frame after the delay runs out: an advancer created in frame 0 with a
  // delay of 90 gives a screen line in frame 91. The two screen names serve the wrap, which goes
  // from last_screen back to first_screen instead of on to the following screen.
  s.registry.add_family<SeriesAdvancer>(
      "obj_ide_next_room",
      {.move_delay = 90, .last_screen = "rm_identify_2", .first_screen = "rm_identify_1"});
  // With no completion_set given, the items of the same kind form the set. The praise is a clip
  // with its priority, which the trace shows as "play snd_yeah 0".
  s.registry.add_family<TapToVanish>(
      "obj_identify_4",
      {.advancer = "obj_ide_next_room", .completion_praise = {"snd_yeah", 0}});
}

// The down in frame 2 is released in 3, which plays the drop sound and takes 0.1 off the scale.
// Four frames later, in 7, the item goes, praises and leaves the advancer at its own place. The
// advancer counts its 90 frames from there, 7 + 90 = 97, and the next screen starts in 98.
TEST(TapToVanish, TheLastItemVanishesIntoTheAdvancerWhichMovesOn) {
  Stage s;
  add_numbers(s);
  s.build({{"rm_identify_1", {{"obj_identify_4", 300, 400}}}, {"rm_identify_2", {}}}, kClips);
  s.tap(2, 300, 400);
  s.run_to(6);
  EXPECT_DOUBLE_EQ(s.first("obj_identify_4")->xscale, 0.9);
  s.run_to(7);
  EXPECT_EQ(s.count("obj_identify_4"), 0);
  // Read in frame 7, while the advancer's screen is still the current one; the run to 120 below
  // goes past the move.
  Instance* advancer = s.first("obj_ide_next_room");
  ASSERT_NE(advancer, nullptr);
  EXPECT_EQ(advancer->x, 300);
  EXPECT_EQ(advancer->y, 400);
  EXPECT_EQ(advancer->depth, 0);
  s.run_to(120);
  EXPECT_EQ(s.trace(), (Lines{"0 screen rm_identify_1", "3 play snd_num_drop 0",
                              "7 play snd_yeah 0", "98 screen rm_identify_2"}));
}

// A release sets the one timer anew instead of adding a second: releases in 3 and 5 give a single
// vanish in 5 + 4 = 9, and nothing happens in 7, where the first count would have ended.
TEST(TapToVanish, ASecondTapShrinksAgainAndRestartsTheCount) {
  Stage s;
  add_numbers(s);
  s.build({{"rm_identify_1", {{"obj_identify_4", 300, 400}}}, {"rm_identify_2", {}}}, kClips);
  s.tap(2, 300, 400);
  s.tap(4, 300, 400);
  s.run_to(8);
  ASSERT_NE(s.first("obj_identify_4"), nullptr) << "still there 3 frames after the second tap";
  // Each tap takes off a fixed 0.1, so two taps give 0.8. Scaling by 0.9 twice would give 0.81,
  // which this tolerance rejects.
  EXPECT_NEAR(s.first("obj_identify_4")->xscale, 0.8, 1e-9);
  s.run_to(9);
  EXPECT_EQ(s.count("obj_identify_4"), 0);
  EXPECT_EQ(s.verb("play"),
            (Lines{"3 play snd_num_drop 0", "5 play snd_num_drop 0", "9 play snd_yeah 0"}));
}

// The set is complete when the vanishing item leaves no other member behind. If two items go in
// the same frame, the first must already count as gone when the second looks; otherwise there
// would be two advancers and two praises, or none at all.
TEST(TapToVanish, OnlyTheLastOfTheSetCompletesExactlyOnce) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> taps;  // down frames, at each item's own place
    // One place for each entry of taps; -1 marks a slot that has no tap.
    double tap_x[2];
    double advancer_x;
    Lines plays;
  };
  const Case cases[] = {
      // 2 frames apart: the first vanishes quietly, the second completes where it stood.
      {"apart", {2, 4}, {300, 700}, 700,
       {"3 play snd_num_drop 0", "5 play snd_num_drop 0", "9 play snd_yeah 0"}},
      // One release on two overlapping items: both timers fire in frame 7.
      {"same frame", {2}, {330, -1}, 360,
       {"3 play snd_num_drop 0", "3 play snd_num_drop 0", "7 play snd_yeah 0"}},
  };
  for (const Case& c : cases) {
    Stage s;
    add_numbers(s);
    // The -1 also picks the layout. The second item then stands at 360, close enough to the one at
    // 300 for a single tap at 330 to hit both; in the other case it stands at 700, out of reach of
    // the first tap.
    const double second_x = c.tap_x[1] < 0 ? 360 : 700;
    s.build({{"rm_identify_1", {{"obj_identify_4", 300, 400}, {"obj_identify_4", second_x, 400}}},
             {"rm_identify_2", {}}},
            kClips);
    for (size_t i = 0; i < c.taps.size(); ++i) s.tap(c.taps[i], c.tap_x[i], 400);
    // Frame 20 lies after both vanishes (7 and 9) and long before the advancer's move, so the
    // count sees whatever the completions created.
    s.run_to(20);
    EXPECT_EQ(s.count("obj_ide_next_room"), 1) << c.name;
    ASSERT_NE(s.first("obj_ide_next_room"), nullptr) << c.name;
    EXPECT_EQ(s.first("obj_ide_next_room")->x, c.advancer_x) << c.name;
    EXPECT_EQ(s.verb("play"), c.plays) << c.name;
  }
}

// Both capital rows carry the same list, so either of them can be the one that completes it. The
// taps are released in 3 and 11, the items go in 7 and 15, and the capital advancer appears
// although the small item still stands on the same screen.
TEST(TapToVanish, ListSetsCountOnlyTheirOwnKindsAndSayTheirLetter) {
  Stage s;
  s.registry.add_family<SeriesAdvancer>("obj_iden_cap_next_room", {.move_delay = 60});
  s.registry.add_family<SeriesAdvancer>("obj_iden_small_next_room", {.move_delay = 60});
  const std::vector<KindRef> caps{"obj_identify_cap_a1", "obj_identify_cap_b1"};
  const std::vector<KindRef> smalls{"obj_identify_small_a11"};
  s.registry.add_family<TapToVanish>("obj_identify_cap_a1",
                                     {.completion_set = caps, .advancer = "obj_iden_cap_next_room",
                                      .spoken_clip = {"snd_a"}});
  s.registry.add_family<TapToVanish>("obj_identify_cap_b1",
                                     {.completion_set = caps, .advancer = "obj_iden_cap_next_room",
                                      .spoken_clip = {"snd_b"}});
  s.registry.add_family<TapToVanish>(
      "obj_identify_small_a11",
      {.completion_set = smalls, .advancer = "obj_iden_small_next_room", .spoken_clip = {"snd_a"}});
  // The advancers here have a delay of 60, so the capital one, created in 15, is still waiting
  // when the test stops in frame 20.
  s.build({{"rm_identify_capital",
            {{"obj_identify_cap_a1", 200, 200}, {"obj_identify_cap_b1", 400, 200},
             {"obj_identify_small_a11", 600, 200}}},
           {"rm_identify_capital2", {}}},
          kClips);
  s.tap(2, 200, 200);
  s.tap(10, 400, 200);
  s.run_to(20);
  EXPECT_EQ(s.count("obj_iden_cap_next_room"), 1) << "the small item does not hold it back";
  EXPECT_EQ(s.count("obj_iden_small_next_room"), 0);
  EXPECT_EQ(s.verb("play"), (Lines{"3 play snd_num_drop 0", "3 play snd_a 0",
                                   "11 play snd_num_drop 0", "11 play snd_b 0"}))
      << "no praise from letter items";
}

// The gate names one screen where a tap works and a list of screens where it is answered with
// snd_no. On a screen in neither, the tap has no sound and no effect on the scale.
TEST(TapToVanish, ScreenGateActsOnItsOwnScreenSaysNoOnWrongOnesAndIgnoresOthers) {
  struct Case {
    std::string screen;
    Lines plays;
    double scale;
  };
  const Case cases[] = {
      {"rm_click_living", {"3 play snd_num_drop 0"}, 0.9},
      {"rm_click_nonliving", {"3 play snd_no 0"}, 1},
      {"rm_elsewhere", {}, 1},
  };
  for (const Case& c : cases) {
    Stage s;
    s.registry.add_family<SeriesAdvancer>("obj_LN_next_room", {.move_delay = 50});
    s.registry.add_family<TapToVanish>(
        "obj_living_boy1",
        {.completion_set = {"obj_living_boy1"},
         .advancer = "obj_LN_next_room",
         .screen_gate = TapToVanish::ScreenGate{"rm_click_living", {"rm_click_nonliving"}}});
    std::vector<ScreenSpec> screens{{"rm_click_living", {}}, {"rm_click_nonliving", {}},
                                    {"rm_elsewhere", {}}};
    // The item is placed on the screen under test alone, so the same three screens serve each
    // case.
    for (auto& screen : screens)
      if (screen.name == c.screen) screen.placed.push_back({"obj_living_boy1", 200, 200});
    s.build(screens, kClips);
    s.world().start(s.world().find_screen(c.screen));
    s.tap(2, 200, 200);
    // Frame 5 is after the release in 3 but before the vanish in 7, so the item still exists and
    // its scale can be read even in the case where the tap works.
    s.run_to(5);
    EXPECT_EQ(s.verb("play"), c.plays) << c.screen;
    ASSERT_NE(s.first("obj_living_boy1"), nullptr);
    EXPECT_DOUBLE_EQ(s.first("obj_living_boy1")->xscale, c.scale) << c.screen;
  }
}

// The timer set by the release in 3 is due in 7, but the screen is left after frame 5. Running on
// to 200 would show a late praise in 7 or a stray move in 98 if the timer outlived its item.
TEST(TapToVanish, LeavingBeforeTheTimerCreatesNothing) {
  Stage s;
  add_numbers(s);
  s.build({{"rm_identify_1", {{"obj_identify_4", 300, 400}}}, {"rm_identify_2", {}}}, kClips);
  s.tap(2, 300, 400);
  s.run_to(5);
  s.world().goto_screen(1);
  s.run_to(200);
  EXPECT_EQ(s.verb("play"), Lines{"3 play snd_num_drop 0"});
  EXPECT_EQ(s.verb("screen"), (Lines{"0 screen rm_identify_1", "6 screen rm_identify_2"}));
}

// In the praise-at-creation and on-timer forms the move is counted from the creation, so praise at
// 20 and a move delay of 100 give the next screen in 101. In the then_move form the move is
// counted from the praise: 60 + 60 = 120, next screen in 121.
TEST(SeriesAdvancer, PraiseFormsAndTheWrapFromTheLastScreen) {
  using P = SeriesAdvancer::Praise;
  struct Case {
    const char* name;
    SeriesAdvancer::Params params;
    std::string start;
    Lines trace;
  };
  const Case cases[] = {
      {"plain, middle screen", {.move_delay = 90, .last_screen = "s3", .first_screen = "s1"}, "s2",
       {"0 screen s2", "91 screen s3"}},
      {"plain, last screen wraps", {.move_delay = 90, .last_screen = "s3", .first_screen = "s1"},
       "s3", {"0 screen s3", "91 screen s1"}},
      {"praise at creation",
       {.move_delay = 50, .last_screen = "s3", .first_screen = "s1", .praise = P::at_creation},
       "s1", {"0 screen s1", "0 play snd_yeah 0", "51 screen s2"}},
      {"praise on its own timer",
       {.move_delay = 100, .last_screen = "s3", .first_screen = "s1", .praise = P::on_timer,
        .praise_delay = 20, .praise_clip = {"snd_yeah", 1}},
       "s3", {"0 screen s3", "20 play snd_yeah 1", "101 screen s1"}},
      {"praise then move",
       {.move_delay = 60, .last_screen = "s2", .first_screen = "s1", .praise = P::then_move,
        .praise_delay = 60},
       "s2", {"0 screen s2", "60 play snd_yeah 0", "121 screen s1"}},
  };
  for (const Case& c : cases) {
    Stage s;
    s.registry.add_family<SeriesAdvancer>("obj_next", c.params);
    // s4 follows s3, so a wrap from s3 to s1 has to come from last_screen and cannot be the mere
    // result of running out of screens. The last case does the same with s2.
    std::vector<ScreenSpec> screens{{"s1", {}}, {"s2", {}}, {"s3", {}}, {"s4", {}}};
    // Placing the advancer on the start screen alone means one move per case. On each screen, the
    // delay of 50 would move a second time in 102, inside the run to 130.
    for (auto& screen : screens)
      if (screen.name == c.start) screen.placed.push_back({"obj_next", 10, 10});
    s.build(screens, kClips);
    s.world().start(s.world().find_screen(c.start));
    s.run_to(130);
    EXPECT_EQ(s.trace(), c.trace) << c.name;
  }
}

// A step's delay counts from the step before it, not from the creation: delays 5 and 100 speak in
// 5 and 105, and 30 and 50 speak in 30 and 80. Leaving after frame 50 therefore loses the second
// clip of the first chain.
TEST(NarrationChain, EachStepArmsTheNextAndAScreenEndDropsTheRest) {
  struct Case {
    const char* name;
    NarrationChain::Params params;
    std::int64_t leave_at;  // -1: stays
    Lines plays;
  };
  // A step is written as timer number, delay, clip and priority; a priority left out is logged as
  // 0.
  const Case cases[] = {
      {"instruction and number",
       {.steps = {{1, 5, "snd_lets_tap_the_number", 1}, {2, 100, "snd_4", 1}}}, -1,
       {"5 play snd_lets_tap_the_number 1", "105 play snd_4 1"}},
      {"instruction and number, left at 50",
       {.steps = {{1, 5, "snd_lets_tap_the_number", 1}, {2, 100, "snd_4", 1}}}, 50,
       {"5 play snd_lets_tap_the_number 1"}},
      {"letter, for, word",
       {.opening_clip = {"snd_a"}, .steps = {{0, 30, "snd_for"}, {1, 50, "snd_apple"}}}, -1,
       {"0 play snd_a 0", "30 play snd_for 0", "80 play snd_apple 0"}},
  };
  for (const Case& c : cases) {
    Stage s;
    s.registry.add_family<NarrationChain>("obj_chain", c.params);
    s.build({{"rm_a", {{"obj_chain", 200, 200}}}, {"rm_b", {}}}, kClips);
    s.tap(20, 200, 200);  // taps on a chain without the tap variant do nothing
    if (c.leave_at >= 0) {
      s.run_to(c.leave_at);
      s.world().goto_screen(1);
    }
    s.run_to(200);
    EXPECT_EQ(s.verb("play"), c.plays) << c.name;
    EXPECT_TRUE(s.verb("stop").empty() && s.verb("stopall").empty()) << c.name;
  }
}

// A release stops all sound and plays the clip of the first step, while the steps keep their own
// times: 30, 30 + 25 = 55 and 55 + 40 = 95. If the release in 10 restarted the chain, the first
// step would move to 40. This variant also stops all sound when its screen ends, here in 99.
TEST(NarrationChain, TapVariantSaysTheLetterAtOnceAndLeavesTheScheduleAlone) {
  const NarrationChain::Params hindi{
      .steps = {{0, 30, "snd_hindi_alphabet_1"}, {1, 25, "snd_hindi_phonics_sey"},
                {2, 40, "snd_hindi_phonics_anaar"}},
      .tap_variant = true};
  Stage s;
  s.registry.add_family<NarrationChain>("obj_hindi_phonics_let_1", hindi);
  s.build({{"rm_a", {{"obj_hindi_phonics_let_1", 200, 200}}}, {"rm_b", {}}}, kClips);
  s.down(9, 200, 200);
  s.run_to(9);
  EXPECT_DOUBLE_EQ(s.first("obj_hindi_phonics_let_1")->xscale, 1.3);
  s.up(10, 200, 200);
  s.tap(59, 200, 200);
  s.run_to(99);
  EXPECT_DOUBLE_EQ(s.first("obj_hindi_phonics_let_1")->xscale, 1);
  s.world().goto_screen(1);
  s.run_to(100);
  EXPECT_EQ(s.trace(),
            (Lines{"0 screen rm_a", "10 stopall", "10 play snd_hindi_alphabet_1 0",
                   "30 play snd_hindi_alphabet_1 0", "55 play snd_hindi_phonics_sey 0",
                   "60 stopall", "60 play snd_hindi_alphabet_1 0",
                   "95 play snd_hindi_phonics_anaar 0", "99 stopall", "100 screen rm_b"}));
}

// The shake's offsets, frame by frame from the release, and a restart mid-shake.
TEST(WrongShake, OffsetsFrameByFrameAndARestartFromTheMiddle) {
  Stage s;
  s.registry.add_family<WrongShake>("obj_identify_wrong_1", {});
  s.build({{"rm_a", {{"obj_identify_wrong_1", 500, 300}}}}, kClips);
  s.run_to(0);
  // The lookup returns a plain Instance, and anim_run belongs to WrongShake. The cast holds
  // because this kind is registered with that family just above.
  auto* item = static_cast<WrongShake*>(s.first("obj_identify_wrong_1"));
  s.down(9, 500, 300);
  s.up(10, 500, 300);  // the release's frame is frame 1 of the shake
  // The offsets are measured from the starting x. The item is back in the middle in frame 11 of
  // the shake, yet anim_run drops one frame later, in frame 12, which is why the last two entries
  // are both 0.
  const int expected[] = {-2, -4, -5, -3, -1, 1, 3, 5, 4, 2, 0, 0};
  for (int i = 0; i < 12; ++i) {
    s.run_to(10 + i);
    EXPECT_EQ(item->x, 500 + expected[i]) << "shake frame " << i + 1;
    EXPECT_EQ(item->y, 300);
    EXPECT_EQ(item->anim_run, i < 11) << "shake frame " << i + 1;
  }
  s.run_to(30);
  EXPECT_EQ(item->x, 500);
  s.down(32, 500, 300);
  s.up(33, 500, 300);
  s.down(35, 502, 300);  // frame 3 of the new shake: offset -5
  s.up(36, 502, 300);
  s.run_to(36);
  // 498 is 500 - 2, the first offset measured from the original middle. Starting from the
  // displaced 495 would give 493, and carrying on with the old shake would give 497.
  EXPECT_EQ(item->x, 498) << "a second release starts again from the middle";
  EXPECT_EQ(s.verb("play"),
            (Lines{"10 play snd_no 0", "33 play snd_no 0", "36 play snd_no 0"}));
}

TEST(WrongShake, AnUntouchedItemStaysAtItsStart) {
  Stage s;
  s.registry.add_family<WrongShake>("obj_identify_wrong_1", {});
  s.build({{"rm_a", {{"obj_identify_wrong_1", 500, 300}}}}, kClips);
  s.run_to(40);
  EXPECT_EQ(s.first("obj_identify_wrong_1")->x, 500);
  Fields f;
  s.first("obj_identify_wrong_1")->describe(f);
  using Items = std::vector<std::pair<std::string, std::string>>;
  // The shake's fields appear in the description even when they are zero, in this order, and
  // anim_run is written as 0 rather than as a word.
  EXPECT_EQ(f.items(), (Items{{"anim_run", "0"}, {"anim_state", "0"}, {"anim_v", "0"}}));
}

// The check collects its errors instead of stopping at the first: one chain row yields two, and
// the kinds follow in the order they were registered. No item is placed on rm_a, so the rows are
// checked without any instance. The praise delay is not set for obj_next, and its 0 is refused
// because then_move needs that timer.
TEST(ExerciseFamilies, BadRowsAreLoadErrors) {
  Stage s;
  s.registry.add_family<NarrationChain>("obj_chain", {.steps = {{3, 5, "snd_a"}, {0, 0, "snd_b"}}});
  s.registry.add_family<TapToVanish>("obj_item", {.advancer = "obj_nothing"});
  s.registry.add_family<SeriesAdvancer>(
      "obj_next", {.move_delay = 60, .praise = SeriesAdvancer::Praise::then_move});
  const auto errors = s.bind_errors({{"rm_a", {}}}, kClips);
  EXPECT_EQ(errors, (std::vector<std::string>{"kind obj_chain: step timer 3 is not 0, 1 or 2",
                                              "kind obj_chain: step delay 0 is below 1",
                                              "kind obj_item: unknown kind \"obj_nothing\"",
                                              "kind obj_next: praise delay 0 is below 1"}));
}

}  // namespace
}  // namespace ts::test
