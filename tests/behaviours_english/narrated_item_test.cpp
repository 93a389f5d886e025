// Narrated items: self-speech, replays after releases, and the instruction variant.
#include <gtest/gtest.h>

#include "behaviours/narrated_item.h"
#include "stage.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

const std::vector<std::string> kClips = {"snd_clapping", "snd_cycling", "snd_lets_tap"};

// Frames in which the pointer is let go over the item, with the play and stop lines they should
// leave.
struct ReleaseCase {
  std::vector<std::int64_t> releases;
  Lines plays, stops;
};

TEST(NarratedItem, SaysItsClipAfterEightFramesAndOnceAfterTheLastRelease) {
  // A release stops the clip and sets the next play 4 frames later, in place of one still waiting:
  // 3 gives 7, and 3 then 5 gives only 9. After the play at 8, a release in 10 gives a second one
  // at 14.
  const ReleaseCase cases[] = {
      {{}, {"8 play snd_clapping 0"}, {}},
      {{3}, {"7 play snd_clapping 0"}, {"3 stop snd_clapping"}},  // not again at 8
      {{3, 5}, {"9 play snd_clapping 0"}, {"3 stop snd_clapping", "5 stop snd_clapping"}},
      {{10}, {"8 play snd_clapping 0", "14 play snd_clapping 0"}, {"10 stop snd_clapping"}},
  };
  for (const ReleaseCase& c : cases) {
    Stage s;
    s.registry.add_family<NarratedItem>("obj_clap", {.clip = "snd_clapping"});
    s.build({{"rm_clap", {{"obj_clap", 200, 200}}}}, kClips);
    // A tap lets go one frame after it presses, so starting at f - 1 puts the release in f.
    for (auto f : c.releases) s.tap(f - 1, 200, 200);
    s.run_to(30);
    EXPECT_EQ(s.verb("play"), c.plays) << c.releases.size() << " releases";
    EXPECT_EQ(s.verb("stop"), c.stops) << c.releases.size() << " releases";
  }
}

// Where the press began does not matter, only where the pointer is let go. The release in 22 stops
// the clip and replays it at 22 + 4 = 26, while the one in 15 lands off the item and leaves no
// line.
TEST(NarratedItem, NoPressFeedbackAndOnlyAReleaseOverItCounts) {
  Stage s;
  s.registry.add_family<NarratedItem>("obj_clap", {.clip = "snd_clapping"});
  s.build({{"rm_clap", {{"obj_clap", 200, 200, 0, 1.5}}}}, kClips);
  s.run_to(12);  // said at 8
  s.down(13, 200, 200);
  s.run_to(13);
  // Read while the pointer is still down on the item: the placed scale of 1.5 must not change
  // under a press.
  EXPECT_DOUBLE_EQ(s.first("obj_clap")->xscale, 1.5);
  s.move(14, 600, 600);
  s.up(15, 600, 600);  // pressed on it, let go elsewhere: nothing
  s.down(20, 600, 600);
  s.move(21, 200, 200);
  s.up(22, 200, 200);  // pressed elsewhere, let go over it: a release on it
  s.run_to(40);
  EXPECT_EQ(s.trace(), (Lines{"0 screen rm_clap", "8 play snd_clapping 0", "22 stop snd_clapping",
                              "26 play snd_clapping 0"}));
  EXPECT_DOUBLE_EQ(s.first("obj_clap")->xscale, 1.5);
}

// The instruction variant first speaks at 15 and replays 10 frames after a release: 20 gives 30,
// and 42 gives 52. Its stopall comes from the press on it, so the pointer pressed elsewhere in 40
// brings a replay without any stop. On leaving, the only stop is that of the ordinary item beside
// it.
TEST(NarratedItem, InstructionVariantStopsAllOnPressAndPlaysOnPastItsScreen) {
  Stage s;
  s.registry.add_family<NarratedItem>("obj_tap_living", NarratedItem::instruction("snd_lets_tap"));
  s.registry.add_family<NarratedItem>("obj_clap", {.clip = "snd_clapping"});
  s.build({{"rm_click_living", {{"obj_tap_living", 200, 200}, {"obj_clap", 600, 200}}}, {"rm_b", {}}},
          kClips);
  s.tap(19, 200, 200);  // press in 19 stops all; release in 20 replays at 30
  s.down(40, 900, 900);
  s.move(41, 200, 200);
  s.up(42, 200, 200);  // a press elsewhere: the release stops nothing
  s.run_to(55);
  s.world().goto_screen(1);
  s.run_to(57);
  EXPECT_EQ(s.trace(), (Lines{"0 screen rm_click_living", "8 play snd_clapping 0",
                              "15 play snd_lets_tap 0", "19 stopall", "30 play snd_lets_tap 0",
                              "52 play snd_lets_tap 0", "55 stop snd_clapping", "56 screen rm_b"}))
      << "the instruction never stops its own clip";
}

TEST(NarratedItem, ScreenEndModeOfTheRow) {
  struct Case {
    ScreenEndMode mode;
    Lines at_end;
  };
  for (const Case& c : {Case{ScreenEndMode::own_clip, {"9 stop snd_cycling"}},
                        Case{ScreenEndMode::all_clips, {"9 stopall"}},
                        Case{ScreenEndMode::nothing, {}}}) {
    Stage s;
    s.registry.add_family<NarratedItem>("obj_cycling", {.clip = "snd_cycling", .screen_end = c.mode});
    s.build({{"rm_a", {{"obj_cycling", 200, 200}}}, {"rm_b", {}}}, kClips);
    // The clip has played at 8, so leaving after 9 shows what each mode does to a clip already
    // started.
    s.run_to(9);
    s.world().goto_screen(1);
    s.run_to(11);
    EXPECT_EQ(s.at(9), c.at_end);
  }
}

// Four rows, four messages: no clip at all, a first delay of 0, a replay delay of 0, and a clip
// that is not in the list. The messages are read through bind_errors because build would turn them
// into test failures.
TEST(NarratedItem, RowsWithoutAClipOrWithADelayBelowOneFrameDoNotLoad) {
  Stage s;
  s.registry.add_family<NarratedItem>("obj_none", {});
  s.registry.add_family<NarratedItem>("obj_now", {.clip = "snd_clapping", .delay = 0});
  s.registry.add_family<NarratedItem>("obj_replay", {.clip = "snd_clapping", .replay_delay = 0});
  s.registry.add_family<NarratedItem>("obj_unknown", {.clip = "snd_missing"});
  EXPECT_EQ(s.bind_errors({{"rm_a", {}}}, kClips).size(), 4u);
}

}  // namespace
}  // namespace ts::test
