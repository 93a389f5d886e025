// Screens that speak by themselves: strokes, letters, action words, good manners.
#include <gtest/gtest.h>

#include "english_support.h"

namespace ts::test {
namespace {

struct Speaker {
  std::string screen, kind, clip;
  int frame;        // of the one play after the screen opens
  bool tappable;    // a narrated item, said again 4 frames after a release
};

class SelfSpeaker : public ::testing::TestWithParam<Speaker> {};

// Runs each screen twice, untouched and with a tap in 30. By then the opening clip has started, in
// 8 or 10, so a play after it can only be the answer to the tap.
TEST_P(SelfSpeaker, SpeaksAfterItsDelayAndOnlyANarratedItemAnswersATap) {
  const Speaker& s = GetParam();
  auto quiet = run("", {s.screen, 60, 1});
  EXPECT_EQ(plays(quiet), Lines{std::to_string(s.frame) + " play " + s.clip + " 0"});

  auto tapped = run(tap(s.screen, s.kind, 30), {s.screen, 60, 1});
  Lines expected{std::to_string(s.frame) + " play " + s.clip + " 0"};
  // Released in 31, said again in 35. The line ends in 0 like the opening one, while the word
  // pictures' plays after a tap end in 1.
  if (s.tappable) expected.push_back("35 play " + s.clip + " 0");
  EXPECT_EQ(plays(tapped), expected);
  // Where the item does not answer, the empty list demands that the tap causes no stop either.
  EXPECT_EQ(with_verb(tapped, "stop"), s.tappable ? Lines{"31 stop " + s.clip} : Lines{});
}

// Screen, kind and clip names don't follow from one another, so each row spells out all three:
// rm_action_jumping holds obj_dumping, which says snd_dumping.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SelfSpeaker,
    ::testing::Values(
        Speaker{"rm_standingline", "obj_standing_text", "snd_standing_line", 10, false},
        Speaker{"rm_rightslantingline", "obj_right_slanting_text", "snd_right_slanting_line", 10, false},
        Speaker{"rm_leftcurve", "obj_left_curve_text", "snd_left_curve", 10, false},
        Speaker{"rm_tracing_a", "obj_tracing_a", "snd_a", 8, false},
        Speaker{"rm_tracing_q", "obj_tracing_q", "snd_q", 8, false},
        Speaker{"rm_tracing_z", "obj_tracing_z", "snd_z", 8, false},
        Speaker{"rm_clap", "obj_clap", "snd_clapping", 8, true},
        Speaker{"rm_action_jumping", "obj_dumping", "snd_dumping", 8, true},
        Speaker{"rm_clean", "OBJ_clean", "snd_clean_your_surrounding", 8, true},
        Speaker{"rm_manners_thankyou", "OBJ_thankyou", "snd_say_thank_you", 8, true}));

// next_delay counts from the frame in which the next screen opens, 16 in this test: 8 gives a play
// in 24, and 10 gives one in 26.
struct Paging {
  std::string screen, clip, next, next_clip;
  int next_delay;
};

// Release on the next button in 11; its timer asks for the next screen in 15.
TEST(SelfSpeaker, PagingOnWhileTheClipPlaysStopsItBeforeTheNextScreen) {
  for (const Paging& p : {Paging{"rm_tracing_a", "snd_a", "rm_tracing_b", "snd_b", 8},
                          Paging{"rm_standingline", "snd_standing_line", "rm_sleepingline",
                                 "snd_sleeping_line", 10},
                          Paging{"rm_clap", "snd_clapping", "rm_action_cycling", "snd_cycling", 8}}) {
    auto trace = run(tap(p.screen, "obj_btn_right", 10), {p.screen, 40, 1});
    // Equality on both frames fixes the order: the old clip stops in the last frame of its screen,
    // and the new screen opens without a sound.
    EXPECT_EQ(lines_at(trace, 15), Lines{"15 stop " + p.clip}) << p.screen;
    EXPECT_EQ(lines_at(trace, 16), Lines{"16 screen " + p.next}) << p.screen;
    EXPECT_TRUE(contains(trace, std::to_string(16 + p.next_delay) + " play " + p.next_clip + " 0"))
        << p.screen;
  }
}

// Restarting is quicker than paging. The release in 21 stops the clip in the same frame and the
// screen starts over in 22, with no wait of four frames. The delay then begins anew: 22 + 8 = 30.
TEST(SelfSpeaker, RestartStopsTheLetterAndSaysItAgainEightFramesLater) {
  auto trace = run(tap("rm_tracing_m", "obj_btn_reset", 20), {"rm_tracing_m", 60, 1});
  EXPECT_EQ(trace, (Lines{"0 screen rm_tracing_m", "8 play snd_m 0", "21 stop snd_m",
                          "22 screen rm_tracing_m", "30 play snd_m 0"}));
}

TEST(SelfSpeaker, PagingOnBeforeTheDelaySaysNothingOfTheLeftScreen) {
  // Released in 1, the next screen starts in 6, before the letter's frame 8.
  auto trace = run(tap("rm_tracing_c", "obj_btn_right", 0), {"rm_tracing_c", 40, 1});
  // The stop in 5 is sent although snd_c never played. The full trace shows that the wait for
  // frame 8 ended with its screen; the next letter counts from 6, so 6 + 8 = 14.
  EXPECT_EQ(trace, (Lines{"0 screen rm_tracing_c", "1 play snd_button 0", "5 stop snd_c",
                          "6 screen rm_tracing_d",
                          "14 play snd_d 0"}));
}

}  // namespace
}  // namespace ts::test
