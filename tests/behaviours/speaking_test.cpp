// Speaking pictures, narrated pictures, speaking labels and room narrators.
#include <gtest/gtest.h>

#include "behaviours/narrated_picture.h"
#include "behaviours/room_narrator.h"
#include "behaviours/speaking_label.h"
#include "behaviours/speaking_picture.h"
#include "stage.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// Handed to the builds and to the bind check below. snd_missing is left out on purpose: the last
// test needs a name that this list does not have.
const std::vector<std::string> kClips = {"snd_kite", "snd_circle", "snd_clock", "snd_1", "snd_2",
                                         "snd_37"};

// Each release stops the clip at once and starts the count of four frames again. The count from 3
// would have ended in 7; the release in 5 moves it to 9, so the word is said once.
TEST(SpeakingPicture, RepeatedReleasesSayTheWordOnceAfterTheLast) {
  Stage s;
  s.registry.add_family<SpeakingPicture>("obj_sd_kite", {.clip = "snd_kite", .priority = 1});
  s.build({{"rm_a", {{"obj_sd_kite", 200, 200}}}}, kClips);
  s.tap(2, 200, 200);  // release in 3
  s.tap(4, 200, 200);  // release in 5, inside the first count
  s.run_to(20);
  EXPECT_EQ(s.verb("play"), Lines{"9 play snd_kite 1"});
  EXPECT_EQ(s.verb("stop"), (Lines{"3 stop snd_kite", "5 stop snd_kite"}));
}

// The growth is added to the placed scale, not multiplied: 1.5 + 0.2 = 1.7, on both axes. Moving
// off before the up cancels the press, so the scale goes back to 1.5 and neither a stop nor a play
// is logged.
TEST(SpeakingPicture, PressGrowsAndLeavingRestoresWithoutSpeaking) {
  Stage s;
  s.registry.add_family<SpeakingPicture>("obj_big", {.clip = "snd_kite", .growth = 0.2});
  s.build({{"rm_a", {{"obj_big", 200, 200, 0, 1.5}}}}, kClips);
  s.down(1, 200, 200);
  s.run_to(1);
  Instance* pic = s.first("obj_big");
  EXPECT_DOUBLE_EQ(pic->xscale, 1.7);
  EXPECT_DOUBLE_EQ(pic->yscale, 1.7);
  s.move(2, 600, 600);
  s.up(3, 600, 600);
  s.run_to(10);
  EXPECT_DOUBLE_EQ(pic->xscale, 1.5);
  EXPECT_TRUE(s.trace().size() == 1) << "only the screen line";
}

TEST(SpeakingPicture, CreateDepthAndSavedScalesShowInTheInstance) {
  Stage s;
  // create_depth replaces the depth given by the placement, here 0 by -3. A row without it, like
  // the next one, keeps the placed 7.
  s.registry.add_family<SpeakingPicture>("obj_ase_1", {.clip = "snd_1", .create_depth = -3});
  s.registry.add_family<SpeakingPicture>("obj_plain", {.clip = "snd_2"});
  s.build({{"rm_a", {{"obj_ase_1", 200, 200, 0, 0.5}, {"obj_plain", 500, 200, 7, 2}}}}, kClips);
  s.run_to(0);
  EXPECT_EQ(s.first("obj_ase_1")->depth, -3);
  EXPECT_EQ(s.first("obj_plain")->depth, 7);
  Fields f;
  s.first("obj_ase_1")->describe(f);
  using Items = std::vector<std::pair<std::string, std::string>>;
  // dx and dy hold the scale the picture was placed with, 0.5 on both axes.
  EXPECT_EQ(f.items(), (Items{{"dx", "0.5"}, {"dy", "0.5"}}));
}

// Stop mode, for a release and for the screen's end, as the row gives it.
TEST(SpeakingPicture, StopModeAtReleaseAndScreenEnd) {
  struct Case {
    StopMode mode;
    std::string stop_line;
  };
  // Both families run with the same mode, so one expected stop line serves for the release and for
  // the end of the first picture.
  for (const Case& c : {Case{StopMode::own_clip, "stop snd_kite"}, Case{StopMode::all_clips, "stopall"}}) {
    Stage s;
    s.registry.add_family<SpeakingPicture>("obj_p", {.clip = "snd_kite", .stop_mode = c.mode});
    s.registry.add_family<NarratedPicture>(
        "obj_n", {.clip = "snd_circle", .stop_mode = c.mode, .self_speech_delay = 15});
    s.build({{"rm_a", {{"obj_p", 200, 200}, {"obj_n", 600, 200}}}, {"rm_b", {}}}, kClips);
    s.tap(2, 200, 200);
    // Nothing stands at this point, so the tap must add no stop line and leave the timers as they
    // are.
    s.tap(4, 600, 600);  // on nothing
    s.run_to(10);
    s.world().goto_screen(1);
    s.run_to(12);
    EXPECT_EQ(s.at(3), Lines{"3 " + c.stop_line});
    // At the end of the screen each picture does its own stop, in the order of placement. The
    // second one does so although it has not spoken yet, and with all_clips the same line
    // therefore appears twice.
    EXPECT_EQ(s.at(10), (Lines{"10 " + c.stop_line, "10 " + (c.mode == StopMode::own_clip
                                                              ? std::string("stop snd_circle")
                                                              : std::string("stopall"))}));
    EXPECT_EQ(s.at(11), Lines{"11 screen rm_b"}) << "the self-speech at 15 died with its screen";
  }
}

// The self-speech and the speech after a release share one count. Untouched, the picture speaks in
// 8. A release in 3 replaces that count and it speaks in 3 + 4 = 7, with nothing more in 8. A
// release in 10 comes after the self-speech, so a second one follows in 14.
TEST(NarratedPicture, SpeaksByItselfAndAReleaseReplacesTheCount) {
  struct Case {
    std::int64_t release;
    Lines plays;
  };
  const Case cases[] = {
      {-1, {"8 play snd_circle 1"}},                     // untouched
      {3, {"7 play snd_circle 1"}},                      // before 8: said once, at 7
      {10, {"8 play snd_circle 1", "14 play snd_circle 1"}},
  };
  for (const Case& c : cases) {
    Stage s;
    s.registry.add_family<NarratedPicture>("obj_circle_1", {.clip = "snd_circle"});
    s.build({{"rm_a", {{"obj_circle_1", 200, 200}}}}, kClips);
    // The tap is released one frame after its down, so it begins a frame before the wanted
    // release.
    if (c.release >= 0) s.tap(c.release - 1, 200, 200);
    s.run_to(30);
    EXPECT_EQ(s.verb("play"), c.plays) << "release at " << c.release;
  }
}

// While held, the label keeps its scale of 1. The rest runs as for a picture: the release in 3
// stops the clip, the word follows in 3 + 4 = 7, and leaving after frame 9 stops the same clip
// again.
TEST(SpeakingLabel, NoPressFeedbackAndStopsOnlyItsOwnClip) {
  Stage s;
  s.registry.add_family<SpeakingLabel>("obj_circle_2", {.clip = "snd_clock"});
  s.registry.add_family<SpeakingLabel>("obj_all", {.clip = "snd_kite", .priority = 0});
  s.build({{"rm_a", {{"obj_circle_2", 200, 200}}}, {"rm_b", {}}}, kClips);
  s.down(2, 200, 200);
  s.run_to(2);
  EXPECT_DOUBLE_EQ(s.first("obj_circle_2")->xscale, 1);
  s.up(3, 200, 200);
  s.run_to(9);
  s.world().goto_screen(1);
  s.run_to(10);
  EXPECT_EQ(s.trace(), (Lines{"0 screen rm_a", "3 stop snd_clock", "7 play snd_clock 0",
                              "9 stop snd_clock", "10 screen rm_b"}));
}

// The clip is looked up by the name of the current screen, so one kind can serve many screens. A
// screen that is not in the table stays silent, and so does one left in 14, a frame before the
// delay of 15 runs out.
TEST(RoomNarrator, SaysTheCurrentScreensClipAfterItsDelay) {
  struct Case {
    std::string screen;
    std::int64_t leave_at;  // -1: stays
    Lines plays;
  };
  const Case cases[] = {
      {"rm_tracing_37", -1, {"15 play snd_37 0"}},
      {"rm_tracing_1", -1, {"15 play snd_1 0"}},
      {"rm_other", -1, {}},
      {"rm_tracing_37", 14, {}},  // left before the delay ran out
  };
  for (const Case& c : cases) {
    Stage s;
    RoomNarrator::Params p{.delay = 15,
                           .table = {{"rm_tracing_1", "snd_1"}, {"rm_tracing_37", "snd_37"}}};
    s.registry.add_family<RoomNarrator>("obj_numbers_dummy", p);
    // rm_next comes first because the early leave below goes to index 0; it holds no narrator, so
    // nothing speaks after the change.
    std::vector<ScreenSpec> screens{
        {"rm_next", {}}, {"rm_tracing_1", {}}, {"rm_tracing_37", {}}, {"rm_other", {}}};
    for (auto& screen : screens)
      if (screen.name == c.screen) screen.placed.push_back({"obj_numbers_dummy", 10, 10});
    s.build(screens, kClips);
    s.world().start(s.world().find_screen(c.screen));
    if (c.leave_at >= 0) {
      s.run_to(c.leave_at);
      s.world().goto_screen(0);
    }
    s.run_to(40);
    EXPECT_EQ(s.verb("play"), c.plays) << c.screen;
    // This row does not set screen_end, and leaving the screen then logs no stop of any kind.
    EXPECT_TRUE(s.verb("stop").empty() && s.verb("stopall").empty());
  }
}

// Two narrators of the same kind do not merge: both say the clip in 15. The third, with a delay of
// 10, speaks in 10 and is the one set to stop all sound, so the restart after frame 20 logs a
// single stopall.
TEST(RoomNarrator, TwoNarratorsSpeakTogetherAndAStopAllNarratorSilencesTheScreenEnd) {
  Stage s;
  const RoomNarrator::Params numbers{.delay = 15, .table = {{"rm_tracing_1", "snd_1"}}};
  // A copy, so both kinds use the same table and differ just in the delay and in what happens at
  // the screen's end.
  RoomNarrator::Params english = numbers;
  english.delay = 10;
  english.screen_end = RoomNarrator::ScreenEnd::stop_all;
  s.registry.add_family<RoomNarrator>("obj_numbers_dummy", numbers);
  s.registry.add_family<RoomNarrator>("obj_english_audio", english);
  s.build({{"rm_tracing_1",
            {{"obj_numbers_dummy", 10, 10}, {"obj_numbers_dummy", 10, 10}, {"obj_english_audio", 10, 10}}},
           {"rm_next", {}}},
          kClips);
  s.run_to(20);
  // The restart begins the screen again in 21, and the counts start from there: 21 + 10 = 31 and
  // 21 + 15 = 36.
  s.world().restart();
  s.run_to(40);
  EXPECT_EQ(s.trace(), (Lines{"0 screen rm_tracing_1", "10 play snd_1 0", "15 play snd_1 0",
                              "15 play snd_1 0", "20 stopall", "21 screen rm_tracing_1",
                              "31 play snd_1 0", "36 play snd_1 0", "36 play snd_1 0"}));
}

// A clip name that is not in the list and a clip that was not given are reported with different
// words. Both errors arrive together, although neither kind is placed on a screen.
TEST(SpeakingFamilies, AMissingClipIsALoadError) {
  Stage s;
  s.registry.add_family<SpeakingPicture>("obj_x", {.clip = "snd_missing"});
  s.registry.add_family<SpeakingLabel>("obj_y", {});
  const auto errors = s.bind_errors({{"rm_a", {}}}, kClips);
  // An ASSERT, because the lines below index the list and must not run when it is shorter.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "kind obj_x: unknown clip \"snd_missing\"");
  EXPECT_EQ(errors[1], "kind obj_y: no clip");
}

}  // namespace
}  // namespace ts::test
