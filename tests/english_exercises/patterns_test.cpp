// The letter patterns rmpattern1 to rmpattern20.
#include <algorithm>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "english_support.h"

namespace ts::test {
namespace {

// Here the dummy kinds are the choices to tap and the main kinds the cards of the row. On the
// capital matching screens it is the other way round: main kinds are dragged and dummies are the
// copies left behind.
std::string choice(char l) { return std::string("obj_pattern_dummy_") + l; }
std::string card(char l) { return std::string("obj_pattern_main_") + l; }

// The choice as the builder created it, before it rises.
Dumped built(const std::string& screen, char l) { return only(screen, choice(l), 6); }

struct Answer {
  std::string screen;
  char letter;
  bool right;
  double gap_x;  // right answers: where the card appears
};
std::ostream& operator<<(std::ostream& o, const Answer& a) { return o << a.letter << " on " << a.screen; }

class PatternAnswer : public ::testing::TestWithParam<Answer> {};

TEST_P(PatternAnswer, RightRevealsTheCardInTheGapWrongSaysNo) {
  const Answer& a = GetParam();
  // On rmpattern2 the timeline test finds the choices created at frame 5 and rising from 18. A
  // position read at frame 6 is therefore still right for a tap at 10 and its release at 11.
  const Dumped c = built(a.screen, a.letter);
  EXPECT_DOUBLE_EQ(c.y, 750);
  auto trace = run(tap_at(c.cx(), c.cy(), 10) + "11 dump\n", {a.screen, 80, 1});
  auto dump = parse_dump(lines_at(trace, 11));
  const std::string letter(1, a.letter);
  if (!a.right) {
    EXPECT_EQ(from_frame(trace, 1, "play"), Lines{"11 play snd_no 10"});
    EXPECT_EQ(of_kind(dump, "obj_seq_questionmark").size(), 1u);
    EXPECT_EQ(of_kind(dump, choice(a.letter)).size(), 1u);
    EXPECT_TRUE(of_kind(dump, "obj_seq_nextroom").empty());
    EXPECT_EQ(with_verb(trace, "screen").size(), 1u);
    return;
  }
  // Only the first clip is compared, because the run of 80 frames goes past the change at 77 and
  // the next screen plays a clip of its own.
  EXPECT_EQ(from_frame(trace, 1, "play").front(), "11 play snd_" + letter + " 10");
  EXPECT_TRUE(of_kind(dump, "obj_seq_questionmark").empty());
  EXPECT_TRUE(of_kind(dump, choice(a.letter)).empty());
  auto cards = of_kind(dump, card(a.letter));
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_DOUBLE_EQ(cards[0].x, a.gap_x);
  EXPECT_DOUBLE_EQ(cards[0].y, 250);
  auto advancer = of_kind(dump, "obj_seq_nextroom");
  ASSERT_EQ(advancer.size(), 1u);
  EXPECT_DOUBLE_EQ(advancer[0].x, 10);
  EXPECT_DOUBLE_EQ(advancer[0].y, 10);
  // 65 frames later the advancer leaves; the revealed card stops its letter as the screen ends.
  EXPECT_TRUE(contains(trace, "76 stop snd_" + letter));
  // The number of the next screen is left open because it is drawn at random; the prefix still
  // fixes the frame, 11 + 65 + 1 = 77.
  EXPECT_EQ(with_verb(trace, "screen").back().rfind("77 screen rmpattern", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PatternAnswer,
    ::testing::Values(Answer{"rmpattern1", 'c', true, 1520}, Answer{"rmpattern1", 'd', false, 0},
                      Answer{"rmpattern1", 'e', false, 0},
                      Answer{"rmpattern6", 'p', true, 1520},
                      Answer{"rmpattern6", 'n', false, 0},  // stands in its own top row
                      Answer{"rmpattern18", 'p', true, 1520}, Answer{"rmpattern18", 'q', false, 0},
                      Answer{"rmpattern11", 'p', true, 400},  // the gap on the left
                      Answer{"rmpattern14", 'd', true, 400},
                      Answer{"rmpattern8", 'y', true, 960},  // the right choice on the right
                      Answer{"rmpattern20", 'x', true, 960}, Answer{"rmpattern20", 'v', false, 0},
                      Answer{"rmpattern5", 'k', true, 1520}, Answer{"rmpattern16", 'l', true, 1520}));

// The tap aims at 730 because f has floated up from 750 by frame 40; the dump at 30 confirms that
// it is rising.
TEST(LetterPatterns, FIsOfferedNowhereAndSaysNoWherever) {
  // f floats and bounces like the others when it stands on a screen.
  auto trace = run_with({"rmpattern3", "obj_pattern_dummy_f", 960, 750},
                        "30 dump\n" + tap_at(960, 730, 40), {"rmpattern3", 60, 1});
  auto f = of_kind(parse_dump(lines_at(trace, 30)), "obj_pattern_dummy_f");
  ASSERT_EQ(f.size(), 1u);
  EXPECT_LT(f[0].y, 750);
  EXPECT_TRUE(contains(trace, "41 play snd_no 10"));
  EXPECT_EQ(with_verb(trace, "screen").size(), 1u);

  // A choice offered elsewhere says nothing on a screen whose row does not offer it.
  auto quiet = run_with({"rmpattern3", "obj_pattern_dummy_c", 960, 750}, tap_at(960, 750, 1),
                        {"rmpattern3", 20, 1});
  // The tap at frame 1 comes before the builder adds the row's choices, so it meets the added c.
  // Reading from frame 1 leaves out what plays as the screen opens.
  EXPECT_TRUE(from_frame(quiet, 1, "play").empty());
}

TEST(LetterPatterns, TheScreenTimelineAndTheChoicesBetweenTheWalls) {
  std::string input = "4 dump\n5 dump\n17 dump\n18 dump\n";
  // This samples every third frame from 20 to 599, the last of the run. The loop over the columns
  // below must keep the same steps, since it looks up each dump by its frame.
  for (int f = 20; f < 600; f += 3) input += std::to_string(f) + " dump\n";
  auto trace = run(input, {"rmpattern2", 600, 1});
  EXPECT_EQ(with_verb(trace, "play"), Lines{"0 play snd_complete_the_pattern 1"});
  EXPECT_TRUE(of_kind(parse_dump(lines_at(trace, 4)), choice('a')).empty());

  auto at5 = parse_dump(lines_at(trace, 5));
  struct Cell {
    std::string kind;
    double x, y;
  };
  for (const Cell& cell : {Cell{card('b'), 400, 250}, Cell{"obj_seq_questionmark", 960, 250},
                           Cell{card('d'), 1520, 250}, Cell{choice('a'), 400, 750},
                           Cell{choice('c'), 960, 750}, Cell{choice('e'), 1520, 750}}) {
    auto found = of_kind(at5, cell.kind);
    ASSERT_EQ(found.size(), 1u) << cell.kind;
    EXPECT_DOUBLE_EQ(found[0].x, cell.x) << cell.kind;
    EXPECT_DOUBLE_EQ(found[0].y, cell.y) << cell.kind;
    EXPECT_EQ(found[0].depth, 0) << cell.kind;
  }
  EXPECT_EQ(of_kind(at5, "obj_wall").size(), 2u);
  EXPECT_DOUBLE_EQ(of_kind(parse_dump(lines_at(trace, 17)), choice('c'))[0].y, 750);
  EXPECT_DOUBLE_EQ(of_kind(parse_dump(lines_at(trace, 18)), choice('c'))[0].y, 749);

  // From then on every column floats between the walls, turning at both, on screen.
  for (char l : {'a', 'c', 'e'}) {
    // Both extremes start beyond any position, so the first sample replaces them. As y grows
    // downwards, low keeps the highest point reached and high the lowest: low must lie between 360
    // and 600, high between 900 and 1080.
    double low = 1e9, high = -1e9;
    for (int f = 20; f < 600; f += 3) {
      auto c = of_kind(parse_dump(lines_at(trace, f)), choice(l));
      ASSERT_EQ(c.size(), 1u);
      low = std::min(low, c[0].top);
      high = std::max(high, c[0].bottom);
    }
    EXPECT_LT(low, 600) << l << " never reaches the upper wall";
    EXPECT_GT(low, 360) << l << " reaches the top row";
    EXPECT_GT(high, 900) << l << " never reaches the lower wall";
    EXPECT_LT(high, 1080) << l << " leaves the screen";
  }
}

// The first run shows where p is at frame 39. The second repeats the same input and seed up to
// there, so a tap at 40 finds p close to that spot. Its 70 frames end before the change of screen
// at 77.
TEST(LetterPatterns, AfterTheRightAnswerTheOthersKeepFloatingAndAnswering) {
  const Dumped right = built("rmpattern9", 'm');
  const std::string answered = tap_at(right.cx(), right.cy(), 10);
  auto probe = parse_dump(lines_at(run(answered + "39 dump\n", {"rmpattern9", 40, 1}), 39));
  auto wrong = of_kind(probe, choice('p'));
  ASSERT_EQ(wrong.size(), 1u);
  EXPECT_LT(wrong[0].y, 750);
  auto trace = run(answered + tap_at(wrong[0].cx(), wrong[0].cy(), 40), {"rmpattern9", 70, 1});
  EXPECT_TRUE(contains(trace, "41 play snd_no 10"));
}

TEST(LetterPatterns, TheRandomAdvancerStaysInTheSeriesAndStartsItAfresh) {
  const Dumped right = built("rmpattern1", 'c');
  const std::string input = tap_at(right.cx(), right.cy(), 10);
  const std::regex name("77 screen rmpattern([0-9]+)");
  std::set<int> drawn;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    auto trace = run(input, {"rmpattern1", 84, seed});
    auto screens = with_verb(trace, "screen");
    std::smatch m;
    // regex_match has to fit the whole line, so this checks the frame and the series as well as
    // capturing the number.
    ASSERT_TRUE(std::regex_match(screens.back(), m, name)) << screens.back();
    const int n = std::stoi(m[1]);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 20);
    drawn.insert(n);
    // Built afresh, the drawn screen included when it is the same one.
    EXPECT_TRUE(contains(trace, "77 play snd_complete_the_pattern 1"));
    EXPECT_EQ(trace, run(input, {"rmpattern1", 84, seed})) << "seed " << seed;
  }
  // The seeds are fixed and each repeats its trace, so this count does not vary between runs of
  // the test.
  EXPECT_GT(drawn.size(), 10u);
}

TEST(LetterPatterns, TheBinaryWithASeedRepeatsItsDraw) {
  const Dumped right = built("rmpattern1", 'c');
  const std::vector<std::string> args{"--headless", "--start", "rmpattern1", "--seed", "5",
                                      "--frames",   "80",      "--input",    "-"};
  auto first = run_binary(args, tap_at(right.cx(), right.cy(), 10));
  auto second = run_binary(args, tap_at(right.cx(), right.cy(), 10));
  ASSERT_EQ(first.status, 0) << first.err;
  // The line breaks on both sides tie the match to a whole line: 77 cannot be the tail of 177, and
  // rmpattern21 does not pass as rmpattern2.
  EXPECT_TRUE(std::regex_search(first.out, std::regex("\n77 screen rmpattern([1-9]|1[0-9]|20)\n")))
      << first.out;
  EXPECT_EQ(first.out, second.out);
}

TEST(LetterPatterns, CardsSpeakTheirLetterWhenTapped) {
  auto top = run(tap_at(400, 250, 20), {"rmpattern4", 40, 1});
  // The card stops its letter on the release at 21 and plays it four frames later, at 25.
  EXPECT_EQ(from_frame(top, 1, "stop"), Lines{"21 stop snd_f"});
  EXPECT_EQ(from_frame(top, 1, "play"), Lines{"25 play snd_f 1"});

  const Dumped right = built("rmpattern4", 'h');
  // The card revealed at 11 already stands in the gap at 1520, 250 and answers a tap at 20 with
  // the same delay as a card of the row. The run ends at 40, well before the screen changes.
  auto revealed = run(tap_at(right.cx(), right.cy(), 10) + tap_at(1520, 250, 20), {"rmpattern4", 40, 1});
  EXPECT_EQ(from_frame(revealed, 1, "play"), (Lines{"11 play snd_h 10", "25 play snd_h 1"}));
}

}  // namespace
}  // namespace ts::test
