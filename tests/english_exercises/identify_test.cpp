// Identify the capital and the small letters, and the instruction narrator.
#include <gtest/gtest.h>

#include "english_support.h"

namespace ts::test {
namespace {

// With start position 0, rfind can match only at index 0, so this is a prefix test and not a
// search through the whole name.
bool is_item_of(const std::string& kind, const std::string& prefix) { return kind.rfind(prefix, 0) == 0; }

// The letter items of a series on a screen, as it opens.
std::vector<Dumped> items(const std::string& screen, const std::string& prefix) {
  std::vector<Dumped> out;
  for (const auto& d : dump_screen(screen))
    if (is_item_of(d.kind, prefix)) out.push_back(d);
  return out;
}

struct Tap {
  std::string screen, kind, letter;
};
// Googletest finds this through the type's namespace and prints it for the parameter of a failed
// case, in place of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& o, const Tap& t) { return o << t.kind << " on " << t.screen; }

class LetterTap : public ::testing::TestWithParam<Tap> {};

// A tap at 20 is released at 21, and the item reacts to the release: it sounds and shrinks at 21,
// is still there at 24 and is gone at 25. Checking both 24 and 25 makes a frame too early or too
// late fail.
TEST_P(LetterTap, ClicksSaysItsLetterShrinksAndVanishesFourFramesLater) {
  const Tap& t = GetParam();
  const Dumped item = only(t.screen, t.kind);
  auto trace = run(tap_at(item.cx(), item.cy(), 20) + "21 dump\n24 dump\n25 dump\n", {t.screen, 40, 1});
  // Starting from frame 11 leaves out the narrator, whose instruction plays at frame 10.
  EXPECT_EQ(from_frame(trace, 11, "play"),
            (Lines{"21 play snd_num_drop 0", "21 play snd_" + t.letter + " 0"}));
  auto at21 = of_kind(parse_dump(lines_at(trace, 21)), t.kind);
  ASSERT_EQ(at21.size(), 1u);
  EXPECT_DOUBLE_EQ(at21[0].xscale, 0.9);
  EXPECT_DOUBLE_EQ(at21[0].yscale, 0.9);
  EXPECT_EQ(of_kind(parse_dump(lines_at(trace, 24)), t.kind).size(), 1u);
  EXPECT_TRUE(of_kind(parse_dump(lines_at(trace, 25)), t.kind).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Items, LetterTap,
    ::testing::Values(Tap{"rm_identify_capital", "obj_identify_cap_a1", "a"},
                      Tap{"rm_identify_capital3", "obj_identify_cap_q1", "q"},
                      Tap{"rm_identify_capital4", "obj_identify_cap_z1", "z"},
                      Tap{"rm_identify_small", "obj_identify_small_g11", "g"},
                      Tap{"rm_identify_small2", "obj_identify_small_h11", "h"},
                      Tap{"rm_identify_small4", "obj_identify_small_x11", "x"}));

// The releases fall at 21 and 23. Each takes 0.1 off the scale, from 1 to 0.9 to 0.8, and the
// second starts the four frames again, so the item goes at 23 + 4 = 27 and not at 25.
TEST(IdentifyLetters, ATapTwiceTwoFramesApartCountsFromTheLastTap) {
  const Dumped item = only("rm_identify_capital2", "obj_identify_cap_k1");
  auto trace = run(tap_at(item.cx(), item.cy(), 20) + tap_at(item.cx(), item.cy(), 22) +
                       "23 dump\n26 dump\n27 dump\n",
                   {"rm_identify_capital2", 40, 1});
  EXPECT_EQ(from_frame(trace, 11, "play"),
            (Lines{"21 play snd_num_drop 0", "21 play snd_k 0", "23 play snd_num_drop 0",
                   "23 play snd_k 0"}));
  auto at23 = of_kind(parse_dump(lines_at(trace, 23)), "obj_identify_cap_k1");
  ASSERT_EQ(at23.size(), 1u);
  // Two steps of 0.1 in binary floating point need not land exactly on 0.8, hence the tolerance.
  EXPECT_NEAR(at23[0].xscale, 0.8, 1e-9);
  EXPECT_EQ(of_kind(parse_dump(lines_at(trace, 26)), "obj_identify_cap_k1").size(), 1u);
  EXPECT_TRUE(of_kind(parse_dump(lines_at(trace, 27)), "obj_identify_cap_k1").empty());
}

// The prefix picks the letters that must go, advancer is the kind that appears once they are gone,
// and next is the screen it opens.
struct Series {
  std::string screen, prefix, advancer, next;
};
std::ostream& operator<<(std::ostream& o, const Series& s) { return o << s.screen; }

class LetterSeriesCompletion : public ::testing::TestWithParam<Series> {};

// Taps every letter of the screen three frames apart; the last release is the return.
std::int64_t tap_all(const std::vector<Dumped>& letters, std::string& input) {
  // With five letters the taps start at 20, 23, 26, 29 and 32; frame ends at 35, and 35 - 2 = 33
  // is the last release. The events are appended in ascending frames, so a caller can add later
  // ones after them.
  std::int64_t frame = 20;
  for (const auto& d : letters) {
    input += tap_at(d.cx(), d.cy(), frame);
    frame += 3;
  }
  return frame - 2;
}

TEST_P(LetterSeriesCompletion, TheLastLetterGoneTheAdvancerMovesOnSixtyFramesLaterWithoutPraise) {
  const Series& s = GetParam();
  const auto letters = items(s.screen, s.prefix);
  // letters.back() below needs a list that is not empty, and a prefix that matched nothing would
  // leave no letter to tap.
  ASSERT_GE(letters.size(), 5u) << s.screen;
  std::string input;
  const std::int64_t last = tap_all(letters, input);
  // The last letter vanishes four frames after its release. With five letters, last is 33 and gone
  // is 37, everything is silenced at 97 and the next screen opens at 98, within the run of 107
  // frames.
  const std::int64_t gone = last + 4;
  input += std::to_string(gone - 1) + " dump\n" + std::to_string(gone) + " dump\n";
  auto trace = run(input, {s.screen, gone + 70, 1});

  // Absent one frame earlier and present at gone, the advancer appears on the very frame the last
  // letter vanishes. It stands where that letter stood, which is letters.back() because tap_all
  // follows the same order.
  EXPECT_TRUE(of_kind(parse_dump(lines_at(trace, gone - 1)), s.advancer).empty());
  auto advancer = of_kind(parse_dump(lines_at(trace, gone)), s.advancer);
  ASSERT_EQ(advancer.size(), 1u);
  EXPECT_DOUBLE_EQ(advancer[0].x, letters.back().x);
  EXPECT_DOUBLE_EQ(advancer[0].y, letters.back().y);
  EXPECT_EQ(with_verb(trace, "screen"),
            (Lines{"0 screen " + s.screen, std::to_string(gone + 61) + " screen " + s.next}));
  for (const auto& l : with_verb(trace, "play")) {
    EXPECT_EQ(l.find("snd_yeah"), std::string::npos) << l;
    EXPECT_EQ(l.find("snd_no"), std::string::npos) << l;
  }
  // The narrator of the screen silences everything as it ends.
  EXPECT_TRUE(contains(trace, std::to_string(gone + 60) + " stopall"));
}

// The fourth screen of each series leads back to its first, so the wrap is covered as well as the
// steps forward.
INSTANTIATE_TEST_SUITE_P(
    Screens, LetterSeriesCompletion,
    ::testing::Values(
        Series{"rm_identify_capital", "obj_identify_cap_", "obj_iden_cap_next_room", "rm_identify_capital2"},
        Series{"rm_identify_capital2", "obj_identify_cap_", "obj_iden_cap_next_room", "rm_identify_capital3"},
        Series{"rm_identify_capital4", "obj_identify_cap_", "obj_iden_cap_next_room", "rm_identify_capital"},
        Series{"rm_identify_small3", "obj_identify_small_", "obj_iden_small_next_room", "rm_identify_small4"},
        Series{"rm_identify_small4", "obj_identify_small_", "obj_iden_small_next_room", "rm_identify_small"}));

TEST(IdentifyLetters, OnlyItsOwnSeriesHoldsTheAdvanceBack) {
  // A small item standing beside the capitals neither counts nor is counted.
  const auto capitals = items("rm_identify_capital", "obj_identify_cap_");
  std::string input;
  const std::int64_t gone = tap_all(capitals, input) + 4;
  input += std::to_string(gone) + " dump\n";
  auto trace = run_with({"rm_identify_capital", "obj_identify_small_a11", 960, 980}, input,
                        {"rm_identify_capital", gone + 70, 1});
  auto dump = parse_dump(lines_at(trace, gone));
  EXPECT_EQ(of_kind(dump, "obj_iden_cap_next_room").size(), 1u);
  EXPECT_EQ(of_kind(dump, "obj_identify_small_a11").size(), 1u);
  EXPECT_TRUE(contains(trace, std::to_string(gone + 61) + " screen rm_identify_capital2"));

  // The reverse case: the small item is tapped while the capitals all stand. Released at 21, it is
  // gone at 25, and the advancer of the small series appears although the capitals remain.
  auto alone = run_with({"rm_identify_capital", "obj_identify_small_a11", 960, 980},
                        tap_at(960, 980, 20) + "25 dump\n", {"rm_identify_capital", 100, 1});
  auto after = parse_dump(lines_at(alone, 25));
  EXPECT_EQ(of_kind(after, "obj_iden_small_next_room").size(), 1u);
  EXPECT_TRUE(of_kind(after, "obj_iden_cap_next_room").empty());
}

// The advancer stands from last + 4 and would open the next screen at last + 65. The back button
// is released at last + 6, and the run goes on to last + 200, so an advancer that outlived its
// screen would add a third screen line.
TEST(IdentifyLetters, LeavingBeforeTheAdvancerMovesEndsItWithTheScreen) {
  const auto letters = items("rm_identify_small", "obj_identify_small_");
  std::string input;
  const std::int64_t last = tap_all(letters, input);
  const Dumped back = only("rm_identify_small", "obj_backto_english_exercises");
  input += tap_at(back.cx(), back.cy(), last + 5) + std::to_string(last + 5) + " dump\n";
  // The dump at last + 5 is appended after a release at last + 6, so the text has to be put in
  // frame order.
  auto trace = run(in_order(input), {"rm_identify_small", last + 200, 1});
  EXPECT_EQ(of_kind(parse_dump(lines_at(trace, last + 5)), "obj_iden_small_next_room").size(), 1u);
  const Lines screens = with_verb(trace, "screen");
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_NE(screens[1].find(" screen rm_exercises"), std::string::npos) << screens[1];
}

struct Instruction {
  std::string screen, clip;  // empty clip: the screen says no instruction
};
std::ostream& operator<<(std::ostream& o, const Instruction& i) { return o << i.screen; }

class InstructionNarrator : public ::testing::TestWithParam<Instruction> {};

TEST_P(InstructionNarrator, SaysTheScreensInstructionTenFramesAfterItOpens) {
  const Instruction& i = GetParam();
  auto trace = run("", {i.screen, 60, 1});
  const Lines plays = from_frame(trace, 1, "play");
  // A screen without an instruction may still play other clips, so this branch rules out just the
  // two instruction families. With a clip, the whole list is compared, which also shows that it
  // plays once.
  if (i.clip.empty()) {
    for (const auto& l : plays) EXPECT_EQ(l.find("snd_identify"), std::string::npos) << l;
    for (const auto& l : plays) EXPECT_EQ(l.find("snd_match_the_objects"), std::string::npos) << l;
    return;
  }
  EXPECT_EQ(plays, Lines{"10 play " + i.clip + " 0"});
}

INSTANTIATE_TEST_SUITE_P(
    Screens, InstructionNarrator,
    ::testing::Values(Instruction{"rm_identify_capital", "snd_identify_the_capital_letters"},
                      Instruction{"rm_identify_capital4", "snd_identify_the_capital_letters"},
                      Instruction{"rm_identify_small", "snd_identify_the_small_letters"},
                      Instruction{"rm_identify_small3", "snd_identify_the_small_letters"},
                      Instruction{"rm_matchthestartletter", "snd_match_the_objects"},
                      Instruction{"rm_matchthestartletter5", "snd_match_the_objects"},
                      Instruction{"rm_matching_capital_small", ""}, Instruction{"rmpattern1", ""}));

TEST(IdentifyLetters, TheNarratorsScreenEndStopsEveryClipBeforeTheNextScreenOpens) {
  const Dumped item = only("rm_identify_capital", "obj_identify_cap_a1");
  const Dumped back = only("rm_identify_capital", "obj_backto_english_exercises");
  auto trace = run(tap_at(item.cx(), item.cy(), 11) + tap_at(back.cx(), back.cy(), 13),
                   {"rm_identify_capital", 40, 1});
  const Lines stops = with_verb(trace, "stopall");
  ASSERT_FALSE(stops.empty());
  const auto screens = with_verb(trace, "screen");
  ASSERT_EQ(screens.size(), 2u);
  // stoll reads the leading frame number of a trace line and stops at the space, so this compares
  // frames: the first stopall must come on an earlier frame than the second screen line.
  EXPECT_LT(std::stoll(stops.front()), std::stoll(screens[1]));
  EXPECT_NE(screens[1].find("rm_exercises"), std::string::npos);
}

}  // namespace
}  // namespace ts::test
