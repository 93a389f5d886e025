// Picture and colour matching: the tiles on the real screens, and the tile family on a small stage.
#include <map>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "awareness/choice_tile.h"
#include "behaviours/stage.h"
#include "exercise_support.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// The tiles choose a praise by its place in the clip list, so these names must match what stands
// there. The seed test further down also demands that every name here is heard at least once.
const std::set<std::string> kPraise = {"snd_great_job", "snd_well_done", "snd_excellent", "snd_super",
                                       "snd_you_got_it"};

// "12 play snd_super 1" -> "snd_super", or "" when the line is not a praise at priority 1.
std::string praise_in(const std::string& line, std::int64_t frame) {
  // The space after the frame number and the one after the verb belong to the head, so frame 12
  // cannot match a line of frame 120.
  const std::string head = std::to_string(frame) + " play ";
  // The size check makes sure the closing " 1" lies wholly behind the head. Without it the length
  // computed below could wrap around to a huge unsigned value.
  if (line.rfind(head, 0) != 0 || line.size() < head.size() + 2 || line.substr(line.size() - 2) != " 1") return "";
  // For "12 play snd_super 1" the head takes 8 of the 19 characters and the priority 2, which
  // leaves the 9 of "snd_super".
  const std::string clip = line.substr(head.size(), line.size() - head.size() - 2);
  return kPraise.count(clip) ? clip : "";
}

// Takes the first picture of that kind. If the screen holds none, at(0) throws and the test fails
// there instead of tapping a made-up spot.
Dumped placed(const std::string& screen, const std::string& kind) { return of_kind(dump_screen(screen), kind).at(0); }

// A tap begun in frame 20 is released in 21. The praise must sound in that release frame and the
// screen must change in the next one, 22.
TEST(ChoiceTile, TheRightTilePraisesAndMovesOnAtOnceOrWrapsFromTheLastScreen) {
  struct Case {
    std::string screen, tile, next;
  };
  // Half of these cases start on the last screen of a series (pear, onion, mosqito, black) and
  // must lead back to its first screen.
  for (const Case& c : {Case{"rm_match_fruit_apple", "obj_match_apple", "rm_match_fruit_banana"},
                        Case{"rm_match_fruit_pear", "obj_match_pears", "rm_match_fruit_apple"},
                        Case{"rm_match_veg_carrot", "obj_match_carrot", "rm_match_veg_beetroot"},
                        Case{"rm_match_veg_onion", "obj_match_veg_onion", "rm_match_veg_carrot"},
                        Case{"rm_match_animal_goat", "obj_match_domestic_goat", "rm_match_animal_grasshopper"},
                        Case{"rm_match_animal_mosqito", "obj_match_insects_mosquito", "rm_match_animal_cow"},
                        Case{"rm_matching_red", "obj_apple_red", "rm_matching_blue"},
                        Case{"rm_matching_black", "obj_watch_black", "rm_matching_red"}}) {
    // The braces give the starting screen, the length of the run in frames and the seed of the
    // praise draw.
    auto trace = run(tap_on(placed(c.screen, c.tile), 20), {c.screen, 40, 1});
    const Lines plays = with_verb(trace, "play");
    // This has to be an ASSERT, because the next line reads plays[0].
    ASSERT_EQ(plays.size(), 1u) << c.screen;
    EXPECT_NE(praise_in(plays[0], 21), "") << plays[0];
    // Comparing the whole list also rules out a second screen change in the rest of the run.
    EXPECT_EQ(with_verb(trace, "screen"), (Lines{"0 screen " + c.screen, "22 screen " + c.next}));
    // The praise plays on into the next screen: nothing stops it.
    EXPECT_TRUE(with_verb(trace, "stopall").empty()) << c.screen;
    // Other clips may be stopped on the way, so only the clip name after the last space of each
    // stop line is compared with the praises.
    for (const auto& stop : with_verb(trace, "stop"))
      EXPECT_EQ(kPraise.count(stop.substr(stop.rfind(' ') + 1)), 0u) << stop;
  }
}

// Three taps three frames apart must give three answers, each in its release frame: 21, 24 and 27.
// That shows a wrong tile is not used up by its first answer and does not block the next tap.
TEST(ChoiceTile, AWrongTileSaysNoOverItselfAndTheScreenStays) {
  struct Case {
    std::string screen, tile;
  };
  for (const Case& c : {Case{"rm_match_fruit_apple", "obj_watch_black"}, Case{"rm_match_fruit_apple", "obj_sun_yellow"},
                        Case{"rm_match_fruit_banana", "obj_match_apple"}, Case{"rm_match_veg_onion", "obj_match_veg_carrot"},
                        Case{"rm_match_veg_capsicum", "obj_match_veg_beetroot"},
                        Case{"rm_match_animal_bee", "obj_match_insects_ant"},
                        Case{"rm_matching_black", "obj_cup_white"}}) {
    // The position is read once and used for all three taps, so the tile also has to keep
    // answering at the same spot.
    const Dumped tile = placed(c.screen, c.tile);
    auto trace = run(tap_on(tile, 20) + tap_on(tile, 23) + tap_on(tile, 26), {c.screen, 40, 1});
    EXPECT_EQ(with_verb(trace, "play"), (Lines{"21 play snd_no 0", "24 play snd_no 0", "27 play snd_no 0"}))
        << c.tile << " on " << c.screen;
    EXPECT_EQ(with_verb(trace, "screen"), Lines{"0 screen " + c.screen});
  }
}

// The finger goes down on the right tile, slides away and is lifted elsewhere. The tile must
// answer a release on itself, not the press.
TEST(ChoiceTile, APressAloneDoesNothing) {
  const Dumped tile = placed("rm_match_fruit_apple", "obj_match_apple");
  auto trace = run(in_order("20 down " + std::to_string(tile.cx()) + " " + std::to_string(tile.cy()) +
                            "\n22 move 960 1060\n23 up 960 1060\n24 dump\n"),
                   {"rm_match_fruit_apple", 30, 1});
  EXPECT_TRUE(with_verb(trace, "play").empty());
  // By frame 24, one frame after the release, the tile must be at its plain scale, with no pressed
  // look left behind.
  EXPECT_DOUBLE_EQ(of_kind(parse_dump(lines_at(trace, 24)), "obj_match_apple").at(0).xscale, 1);
}

TEST(ChoiceTile, ThePraiseIsOneOfTheFiveDrawnAfreshAndTheSeedRepeatsIt) {
  // The whole fruit series in one run, twice with one seed, once with another.
  auto walk = [](std::uint64_t seed) {
    // This list and the tiles below are read in parallel: tiles[i] is the right answer on
    // screens[i]. The order is that of the series, with pear last.
    const Lines screens = {"rm_match_fruit_apple",      "rm_match_fruit_banana",     "rm_match_fruit_grapes",
                           "rm_match_fruit_mango",      "rm_match_fruit_papaya",     "rm_match_fruit_pomegranate",
                           "rm_match_fruit_strawberry", "rm_match_fruit_watermelon", "rm_match_fruit_pear"};
    const Lines tiles = {"obj_match_apple",      "obj_match_banana",     "obj_match_grapes",
                         "obj_match_mango",      "obj_match_papaya",     "obj_match_pomegranate",
                         "obj_match_strawberry", "obj_match_watermelon", "obj_match_pears"};
    std::string input;
    // Taps start ten frames apart: the first at 10 is released in 11 and changes the screen in 12,
    // well before the next at 20. Since everything is one run, a later tap finds its tile only if
    // the earlier ones moved on.
    for (size_t i = 0; i < screens.size(); ++i) input += tap_on(placed(screens[i], tiles[i]), 10 + 10 * i);
    auto trace = run(input, {screens[0], 110, seed});
    Lines praise;
    for (size_t i = 0; i < screens.size(); ++i) {
      auto plays = lines_at(with_verb(trace, "play"), 11 + 10 * i);
      // A fatal assertion cannot stand in a lambda that returns a value, so this one lets the walk
      // go on and the next line checks for an empty list before reading it.
      EXPECT_EQ(plays.size(), 1u) << screens[i];
      if (!plays.empty()) praise.push_back(praise_in(plays[0], 11 + 10 * i));
      // The modulo closes the circle: for i = 8 the change in frame 92 must lead to screens[(8 +
      // 1) % 9], the first screen again.
      EXPECT_TRUE(contains(trace, std::to_string(12 + 10 * i) + " screen " + screens[(i + 1) % screens.size()]));
    }
    return praise;
  };
  std::set<std::string> heard;
  // Eight walks of nine screens give 72 draws, enough for all five praises to turn up. The seeds
  // are fixed, so the outcome is the same on every run.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const Lines praise = walk(seed);
    for (const auto& p : praise) {
      EXPECT_NE(p, "");
      heard.insert(p);
    }
    // Walking again with the same seed must give the same praises in the same order, not just the
    // same set.
    if (seed == 1) {
      EXPECT_EQ(walk(1), praise);
    }
  }
  // Equality works both ways: no praise may be missing, and nothing outside the five may have been
  // heard.
  EXPECT_EQ(heard, kPraise);
}

// ------------------------------------------------------------ the family on a small stage

Lines stage_clips() {
  // Builds a list in which the praise clips stand at the places the tiles draw from. Their names
  // differ from the real ones, so a test on this list passes only if the tiles go by place and not
  // by name.
  Lines clips;
  for (int i = 0; i < ChoiceTile::kFirstPraise; ++i) clips.push_back("snd_filler_" + std::to_string(i));
  for (int k = 0; k < ChoiceTile::kPraiseCount; ++k) clips.push_back("snd_praise_" + std::to_string(k));
  clips.push_back("snd_no");
  return clips;
}

// Two series: rm_a1, rm_a2 and rm_b1 alone; rm_c stands outside both.
void add_rows(Registry& registry) {
  // Each row gives a screen, its right tile and its wrong tiles, and the order of rows within a
  // series decides which screen comes next. obj_two is right on rm_a2 but wrong on rm_a1, so the
  // same tile has to answer according to the screen it stands on.
  awareness::add_choice_tiles(registry, {{{"rm_a1", "obj_one", {"obj_two"}}, {"rm_a2", "obj_two", {"obj_one", "obj_three"}}},
                                         {{"rm_b1", "obj_three", {}}}});
}

TEST(ChoiceTile, EachTileAnswersOnlyOnTheScreensOfItsEntries) {
  struct Case {
    std::string screen, tile;
    std::string answer;  // praise, no or nothing
    std::string next;
  };
  // rm_b1 is a series of one and therefore leads back to itself. obj_one on rm_b1 and obj_three on
  // rm_a1 have no entry for those screens and must stay silent, though both tiles answer
  // elsewhere.
  for (const Case& c : {Case{"rm_a1", "obj_one", "praise", "rm_a2"}, Case{"rm_a2", "obj_two", "praise", "rm_a1"},
                        Case{"rm_b1", "obj_three", "praise", "rm_b1"}, Case{"rm_a1", "obj_two", "no", ""},
                        Case{"rm_a2", "obj_one", "no", ""}, Case{"rm_a2", "obj_three", "no", ""},
                        Case{"rm_b1", "obj_one", "nothing", ""}, Case{"rm_a1", "obj_three", "nothing", ""},
                        Case{"rm_c", "obj_two", "nothing", ""}}) {
    Stage s;
    add_rows(s.registry);
    // All four screens are built in each case, because the rows name screens that must exist, but
    // only the one under test gets a tile.
    std::vector<ScreenSpec> screens = {{"rm_a1", {}}, {"rm_a2", {}}, {"rm_b1", {}}, {"rm_c", {}}};
    for (auto& spec : screens)
      if (spec.name == c.screen) spec.placed = {{c.tile, 200, 200}};
    s.build(screens, stage_clips());
    s.world().start(s.world().find_screen(c.screen));
    // Pressed in frame 2 and released in 3, so the answer is due in 3 and the screen change in 4.
    // Running to 6 leaves room for both.
    s.tap(2, 200, 200);
    s.run_to(6);
    const Lines plays = s.verb("play");
    const std::string what = c.tile + " on " + c.screen;
    if (c.answer == "praise") {
      ASSERT_EQ(plays.size(), 1u) << what;
      EXPECT_EQ(plays[0].rfind("3 play snd_praise_", 0), 0u) << plays[0];
      EXPECT_EQ(plays[0].substr(plays[0].size() - 2), " 1") << plays[0];
      // For rm_b1 this name is the same before and after the change, so only the trace line
      // checked next proves that the screen was really entered again.
      EXPECT_EQ(s.screen_name(), c.next) << what;
      EXPECT_TRUE(std::find(s.trace().begin(), s.trace().end(), "4 screen " + c.next) != s.trace().end()) << what;
    } else {
      // The wrong answer has priority 0 where praise has 1. A tile without an entry must leave the
      // list of plays empty.
      EXPECT_EQ(plays, c.answer == "no" ? Lines{"3 play snd_no 0"} : Lines{}) << what;
      EXPECT_EQ(s.screen_name(), c.screen) << what;
    }
  }
}

// A tile may be wrong on several screens but right on only one, and it may appear only once in a
// row. The three calls break this in turn: right on two screens, listed twice as wrong, and both
// right and wrong on one screen.
TEST(ChoiceTile, RowsThatGiveATileTwoRightScreensOrOneScreenTwiceAreRefused) {
  Registry registry;
  EXPECT_THROW(awareness::add_choice_tiles(registry, {{{"rm_a1", "obj_one", {}}, {"rm_a2", "obj_one", {}}}}),
               std::logic_error);
  EXPECT_THROW(awareness::add_choice_tiles(registry, {{{"rm_a1", "obj_one", {"obj_two", "obj_two"}}}}),
               std::logic_error);
  EXPECT_THROW(awareness::add_choice_tiles(registry, {{{"rm_a1", "obj_one", {"obj_one"}}}}), std::logic_error);
}

TEST(ChoiceTile, AClipListTooShortForThePraiseIsRefusedAtLoad) {
  Stage s;
  add_rows(s.registry);
  // The list has two clips, so places 393 to 397 do not exist. The fault comes back as an error
  // text at binding, before any tile is tapped.
  const auto errors = s.bind_errors({{"rm_a1", {}}, {"rm_a2", {}}, {"rm_b1", {}}}, {"snd_no", "snd_yeah"});
  ASSERT_FALSE(errors.empty());
  // The message has to name the places, so that whoever edits the clip list can see which entries
  // are needed.
  EXPECT_NE(errors[0].find("praise clips need places 393 to 397"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace ts::test
