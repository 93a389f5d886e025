// Tap all of a kind: the living and non-living screens and the three transport screens.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "awareness/exercise_tables.h"
#include "behaviours/stage.h"
#include "exercise_support.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// These names must match the content letter for letter, including the spelling "trasnport".
const char* const kLiving = "rm_click_living";
const char* const kNonLiving = "rm_click_nonliving";
const char* const kRoad = "rm_click_road_trasnport";
const char* const kWater = "rm_click_water_trasnport";
const char* const kAir = "rm_click_air_trasnport";

// On vanish the picture plays snd_num_drop and goes; on no it plays snd_no and stays; on nothing
// it is silent and stays.
enum class Answer { vanish, no, nothing };

// Every picture kind of the two exercises alone on each of their screens and on one
// screen of neither: what a tap on it does there.
TEST(TapAll, EachPictureAnswersOnlyOnTheScreensOfItsExercise) {
  // These kinds count towards completing a screen but are a wrong answer on none, so their rows
  // can be generated below with an empty set of wrong screens.
  const std::set<std::string> set_kinds_without_answers = {
      "obj_living_butterfly1", "obj_living_cow1", "obj_living_dog1", "obj_living_tree1",
      "obj_nonliv_tv11",       "obj_nonliv_toy11", "obj_road_car1",  "obj_air_parachute1"};
  // A screen that is neither the kind's own nor among its wrong ones expects silence, so each row
  // settles the answer for all six screens.
  struct Row {
    std::string kind;
    std::string own;  // empty: never vanishes
    std::set<std::string> wrong;
  };
  // obj_nonliv_desk11, obj_road_bus1 and obj_road_cycle1 serve only as wrong pictures. A kind can
  // also be wrong on one foreign screen and silent on another, as obj_road_truck1 is on air and on
  // water.
  std::vector<Row> rows = {
      {"obj_living_boy1", kLiving, {kNonLiving}},     {"obj_living_fish1", kLiving, {}},
      {"obj_nonliv_car11", kNonLiving, {}},           {"obj_nonliv_chair11", kNonLiving, {kLiving}},
      {"obj_nonliv_desk11", "", {kLiving}},           {"obj_road_bike1", kRoad, {}},
      {"obj_road_truck1", kRoad, {kAir}},             {"obj_road_bus1", "", {kWater}},
      {"obj_road_cycle1", "", {kAir}},                {"obj_water_boat1", kWater, {kRoad}},
      {"obj_water_ship1", kWater, {kAir}},            {"obj_air_aeroplane1", kAir, {kRoad}},
      {"obj_air_helicopter1", kAir, {kWater}},
  };
  // The set kinds with no answer of their own vanish on their set's screen and nowhere else.
  const std::map<std::string, std::string> set_screen = {
      {"obj_living_butterfly1", kLiving}, {"obj_living_cow1", kLiving},   {"obj_living_dog1", kLiving},
      {"obj_living_tree1", kLiving},      {"obj_nonliv_tv11", kNonLiving}, {"obj_nonliv_toy11", kNonLiving},
      {"obj_road_car1", kRoad},           {"obj_air_parachute1", kAir}};
  // at() throws if a kind in the set has no screen in the map, which keeps the two lists in step.
  for (const auto& kind : set_kinds_without_answers) rows.push_back({kind, set_screen.at(kind), {}});

  const Lines clips = {"snd_num_drop", "snd_no", "snd_yeah", "snd_lets_tap_the_living_things",
                       "snd_lets_tap_the_non_living_things", "snd_lets_tap_the_road_transport",
                       "snd_lets_tap_the_water_transport", "snd_lets_tap_the_air_transport"};
  for (const Row& row : rows) {
    // 21 kinds on 6 screens make 126 small stages, each built afresh so that no vanished picture
    // or changed screen carries over.
    for (const std::string screen : {kLiving, kNonLiving, kRoad, kWater, kAir, "rm_elsewhere"}) {
      Stage s;
      awareness::register_tap_all(s.registry);
      std::vector<ScreenSpec> screens;
      for (const std::string name : {kLiving, kNonLiving, kRoad, kWater, kAir, "rm_elsewhere"})
        screens.push_back({name, {}});
      // A second picture of the set keeps the screen from completing.
      for (auto& spec : screens)
        if (spec.name == screen) spec.placed = {{row.kind, 200, 200}, {row.kind, 600, 200}};
      s.build(screens, clips);
      s.world().start(s.world().find_screen(screen));
      // The tap reaches only the first of the two pictures. Released in frame 3, it must be
      // answered in 3, and running on to 10 gives the picture time to be gone.
      s.tap(2, 200, 200);
      s.run_to(10);
      // For obj_road_truck1 this yields vanish on the road screen, no on the air screen and
      // nothing on the other four.
      const Answer expected = screen == row.own          ? Answer::vanish
                              : row.wrong.count(screen) ? Answer::no
                                                        : Answer::nothing;
      const Lines plays = expected == Answer::vanish ? Lines{"3 play snd_num_drop 0"}
                          : expected == Answer::no   ? Lines{"3 play snd_no 0"}
                                                     : Lines{};
      EXPECT_EQ(s.verb("play"), plays) << row.kind << " on " << screen;
      // Two were placed, so one is left after a vanish and both remain otherwise.
      EXPECT_EQ(s.count(row.kind), expected == Answer::vanish ? 1 : 2) << row.kind << " on " << screen;
    }
  }
}

// Taps every picture of the screen's completion set that the screen shows, `every` frames
// apart from frame `first`; returns the input and the frame of the last release.
std::pair<std::string, std::int64_t> tap_every_right(const std::string& screen, const Lines& set,
                                                     std::int64_t first, int every) {
  std::string input;
  std::int64_t frame = first;
  // Goes by what the screen really holds: a kind placed twice is tapped twice, and a kind in the
  // set but not on the screen is skipped.
  for (const Dumped& d : dump_screen(screen))
    if (std::find(set.begin(), set.end(), d.kind) != set.end()) {
      input += tap_on(d, frame);
      frame += every;
    }
  // The loop leaves frame one step beyond the last tap. Two pictures from frame 30, six apart, are
  // tapped in 30 and 36; frame ends at 42, and 42 - 6 + 1 = 37 is the last release. If nothing
  // matched, the input is empty and this frame stands for no release at all.
  return {input, frame - every + 1};
}

// Counted from the last release, the advancer appears and praises 4 frames later and the screen
// changes after 55. On the water screen that is release in 37, praise in 41 and change in 92.
TEST(TapAll, TheLastPictureGoneTheAdvancerPraisesAndMovesOnWithinItsSeries) {
  struct Case {
    std::string screen;
    Lines set;
    std::string advancer, next;
  };
  // The living pair leads back and forth, while the transport screens go round from road to water
  // to air and back to road. Each group has its own advancer kind.
  const std::vector<Case> cases = {
      {kLiving,
       {"obj_living_boy1", "obj_living_butterfly1", "obj_living_cow1", "obj_living_dog1", "obj_living_fish1",
        "obj_living_tree1"},
       "obj_LN_next_room",
       kNonLiving},
      {kNonLiving,
       {"obj_nonliv_chair11", "obj_nonliv_tv11", "obj_nonliv_toy11", "obj_nonliv_car11"},
       "obj_LN_next_room",
       kLiving},
      {kRoad, {"obj_road_car1", "obj_road_truck1", "obj_road_bike1"}, "obj_transport_next_room", kWater},
      {kWater, {"obj_water_ship1", "obj_water_boat1"}, "obj_transport_next_room", kAir},
      {kAir,
       {"obj_air_parachute1", "obj_air_aeroplane1", "obj_air_helicopter1"},
       "obj_transport_next_room",
       kRoad},
  };
  for (const Case& c : cases) {
    // Starting at 30 puts the taps after the spoken instruction, which comes in frame 5 or 15
    // depending on the screen.
    auto [input, last] = tap_every_right(c.screen, c.set, 30, 6);
    // The two dumps lie on either side of the advancer's arrival. The run ends at last + 60
    // because a longer one could catch the instruction of the next screen, which would spoil the
    // exact list of plays below.
    auto trace = run(input + std::to_string(last + 3) + " dump\n" + std::to_string(last + 4) + " dump\n",
                     {c.screen, last + 60, 1});
    EXPECT_TRUE(contains(trace, std::to_string(last) + " play snd_num_drop 0")) << c.screen;
    // Beginning one frame after the last release leaves out the drop sounds, so the praise must be
    // the only thing heard from there on.
    EXPECT_EQ(from_frame(trace, last + 1, "play"), Lines{std::to_string(last + 4) + " play snd_yeah 0"})
        << c.screen;
    // One frame too early must show no advancer; otherwise a screen could count as finished before
    // its last picture has gone.
    EXPECT_TRUE(of_kind(parse_dump(lines_at(trace, last + 3)), c.advancer).empty()) << c.screen;
    auto after = parse_dump(lines_at(trace, last + 4));
    EXPECT_EQ(of_kind(after, c.advancer).size(), 1u) << c.screen;
    // Every kind of the set must be gone once the advancer is there, even where the screen placed
    // a kind more than once.
    for (const auto& kind : c.set) EXPECT_TRUE(of_kind(after, kind).empty()) << kind;
    EXPECT_EQ(with_verb(trace, "screen").back(), std::to_string(last + 55) + " screen " + c.next);
    // The instruction plays on past its screen.
    EXPECT_TRUE(with_verb(trace, "stop").empty() && with_verb(trace, "stopall").empty()) << c.screen;
  }
}

// Every wrong picture that the screens show.
TEST(TapAll, AWrongPictureSaysNoEachTimeAndStays) {
  struct Case {
    std::string screen, kind;
  };
  for (const Case& c : {Case{kLiving, "obj_nonliv_chair11"}, Case{kLiving, "obj_nonliv_desk11"},
                        Case{kNonLiving, "obj_living_boy1"}, Case{kRoad, "obj_air_aeroplane1"},
                        Case{kRoad, "obj_water_boat1"}, Case{kWater, "obj_road_bus1"},
                        Case{kWater, "obj_air_helicopter1"}, Case{kAir, "obj_road_cycle1"},
                        Case{kAir, "obj_road_truck1"}, Case{kAir, "obj_water_ship1"}}) {
    const Dumped wrong = of_kind(dump_screen(c.screen), c.kind).at(0);
    // The second tap lands three frames after the first on the same spot, and the dump in frame 40
    // shows what is left once both answers are over.
    auto trace = run(tap_on(wrong, 30) + tap_on(wrong, 33) + "40 dump\n", {c.screen, 41, 1});
    // Looking only from frame 20 on skips the instruction that the screen speaks when it opens.
    EXPECT_EQ(from_frame(trace, 20, "play"), (Lines{"31 play snd_no 0", "34 play snd_no 0"})) << c.kind;
    auto after = of_kind(parse_dump(lines_at(trace, 40)), c.kind);
    ASSERT_EQ(after.size(), 1u) << c.kind;
    // The picture must be back at its plain scale, so neither a press nor the start of a vanish
    // has left a trace.
    EXPECT_DOUBLE_EQ(after[0].xscale, 1) << c.kind;
  }
}

TEST(TapAll, EachScreenSaysWhatToTap) {
  struct Case {
    std::string screen;
    Lines plays;
  };
  // The living and non-living screens speak in frame 15 at priority 0, the transport screens in
  // frame 5 at priority 1. With no input for 200 frames, the exact list also shows that the
  // instruction is not repeated.
  for (const Case& c : {Case{kLiving, {"15 play snd_lets_tap_the_living_things 0"}},
                        Case{kNonLiving, {"15 play snd_lets_tap_the_non_living_things 0"}},
                        Case{kRoad, {"5 play snd_lets_tap_the_road_transport 1"}},
                        Case{kWater, {"5 play snd_lets_tap_the_water_transport 1"}},
                        Case{kAir, {"5 play snd_lets_tap_the_air_transport 1"}}})
    EXPECT_EQ(with_verb(run("", {c.screen, 200, 1}), "play"), c.plays) << c.screen;
}

TEST(TapAll, TheLivingInstructionStopsEverythingOnPressAndSpeaksTenFramesAfterRelease) {
  const Dumped instruction = of_kind(dump_screen(kLiving), "obj_tap_living").at(0);
  // Pressed in 40 and released in 41: the stopall belongs to the press frame and the words follow
  // in 51.
  auto trace = run(tap_on(instruction, 40), {kLiving, 60, 1});
  EXPECT_EQ(from_frame(trace, 20, "play"), Lines{"51 play snd_lets_tap_the_living_things 0"});
  EXPECT_TRUE(contains(trace, "40 stopall"));
}

TEST(TapAll, LeavingBeforeTheLastPictureVanishesPraisesNothing) {
  // The back button, released in frame 28, leaves in 39, before the last picture's vanish.
  const Dumped back = of_kind(dump_screen(kWater), "obj_backto_ga_exercises").at(0);
  // The pictures are tapped in 30 and 36, while the way back is already under way, so both still
  // answer with their drop sound.
  auto [input, last] = tap_every_right(kWater, {"obj_water_ship1", "obj_water_boat1"}, 30, 6);
  // Guards the setup: the praise would be due in last + 4 = 41, after the screen is left in 39. If
  // the taps came earlier, the test would no longer show anything.
  ASSERT_GT(last + 4, 39);
  // The back tap is put first because the input runs in frame order. Going on to last + 80 passes
  // the point, last + 55, at which the advancer would have changed the screen.
  auto trace = run(tap_on(back, 27) + input, {kWater, last + 80, 1});
  EXPECT_EQ(from_frame(trace, 20, "play"),
            (Lines{"28 play snd_button 0", "31 play snd_num_drop 0", "37 play snd_num_drop 0"}));
  // The last screen line must still be the menu, so nothing carried over from the left screen
  // moves the player on again.
  EXPECT_EQ(with_verb(trace, "screen").back(), "39 screen rm_ga_exercises");
}

}  // namespace
}  // namespace ts::test
