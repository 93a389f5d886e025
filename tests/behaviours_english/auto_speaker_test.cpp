// Auto speakers and decorations: speech once per creation, depth, screen-end modes.
#include <gtest/gtest.h>

#include "behaviours/auto_speaker.h"
#include "behaviours/decoration.h"
#include "stage.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

const std::vector<std::string> kClips = {"snd_standing_line", "snd_a", "snd_other"};

// The row for snd_a gives no delay and speaks at frame 8, which is the default; the other row asks
// for 10. A depth in the row replaces the placed one (3 becomes -2), a row without one keeps 7,
// and a decoration with an empty row still moves from 4 to -2.
TEST(AutoSpeaker, SpeaksOnceAfterItsDelaySetsItsDepthAndIgnoresTaps) {
  Stage s;
  s.registry.add_family<AutoSpeaker>("obj_standing_text",
                                     {.clip = "snd_standing_line", .delay = 10, .depth = -2});
  s.registry.add_family<AutoSpeaker>("obj_tracing_a", {.clip = "snd_a"});
  s.registry.add_family<Decoration>("obj_bg_top_design", {});
  s.build({{"rm_a",
            {{"obj_standing_text", 200, 200, 3}, {"obj_tracing_a", 600, 200, 7},
             {"obj_bg_top_design", 1000, 200, 4}}}},
          kClips);
  s.run_to(0);
  EXPECT_EQ(s.first("obj_standing_text")->depth, -2);
  EXPECT_EQ(s.first("obj_tracing_a")->depth, 7) << "the placed depth stays";
  EXPECT_EQ(s.first("obj_bg_top_design")->depth, -2);
  // Taps fall before the first speech and after both, and add no line to the trace.
  for (std::int64_t f : {3, 12, 20}) {
    s.tap(f, 200, 200);
    s.tap(f, 600, 200);
    s.tap(f + 2, 1000, 200);
  }
  s.run_to(60);
  EXPECT_EQ(s.trace(), (Lines{"0 screen rm_a", "8 play snd_a 0", "10 play snd_standing_line 0"}));
}

TEST(AutoSpeaker, ScreenEndModes) {
  struct Case {
    ScreenEndMode mode;
    Lines at_end;
  };
  for (const Case& c : {Case{ScreenEndMode::own_clip, {"11 stop snd_a"}},
                        Case{ScreenEndMode::all_clips, {"11 stopall"}},
                        Case{ScreenEndMode::nothing, {}}}) {
    Stage s;
    s.registry.add_family<AutoSpeaker>("obj_speaker", {.clip = "snd_a", .screen_end = c.mode});
    s.registry.add_family<AutoSpeaker>("obj_next", {.clip = "snd_other", .delay = 1});
    s.build({{"rm_a", {{"obj_speaker", 200, 200}}}, {"rm_b", {{"obj_next", 200, 200}}}}, kClips);
    // Frame 11 is past the play at 8. A change asked after 11 has run writes its stop under 11,
    // starts the next screen in 12, and the delay of 1 puts its clip at 13.
    s.run_to(11);
    s.world().goto_screen(1);
    s.run_to(14);
    EXPECT_EQ(s.at(11), c.at_end) << "the stop comes before the next screen";
    EXPECT_EQ(s.at(12), (Lines{"12 screen rm_b"}));
    EXPECT_EQ(s.at(13), (Lines{"13 play snd_other 0"}));
  }
}

TEST(AutoSpeaker, ARestartSpeaksAgainAfterTheDelayAndLeavingEarlySaysNothing) {
  Stage s;
  s.registry.add_family<AutoSpeaker>("obj_tracing_a", {.clip = "snd_a"});
  s.build({{"rm_a", {{"obj_tracing_a", 200, 200}}}, {"rm_b", {}}}, kClips);
  s.run_to(9);
  s.world().restart();  // asked in 9: the screen starts again in 10
  s.run_to(14);
  s.world().goto_screen(1);  // before the second play at 18
  s.run_to(40);
  // The second creation in 10 would speak at 10 + 8 = 18. Leaving at 14 drops that play, yet the
  // stop of the row's own clip is still written.
  EXPECT_EQ(s.trace(), (Lines{"0 screen rm_a", "8 play snd_a 0", "9 stop snd_a", "10 screen rm_a",
                              "14 stop snd_a", "15 screen rm_b"}));
}

}  // namespace
}  // namespace ts::test
