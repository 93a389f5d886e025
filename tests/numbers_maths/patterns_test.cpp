// The number patterns rmpatternmaths1 to rmpatternmaths40 and their cards.
#include <algorithm>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// The numbers that can be tapped as answers; card() names the kind used for the top row and for
// the revealed answer.
std::string choice(int n) { return "obj_dummy_numbers_" + std::to_string(n); }
std::string card(int n) { return "obj_main_numbers_" + std::to_string(n); }

// The choice as the builder created it, before it rises.
Dumped built(const std::string& screen, int n) { return only(screen, choice(n), 6); }

// One tap on one choice. For wrong answers gap_x is 0 and is never read, because the test returns
// before it reaches the gap check.
struct Answer {
  std::string screen;
  int choice;
  bool right;
  double gap_x;  // right answers: where the card appears
};

class PatternAnswer : public ::testing::TestWithParam<Answer> {};

// Both outcomes show in frame 11, the frame after the press. A wrong choice leaves the question
// mark, the choice and the screen as they were. A right one swaps the question mark for the card
// and creates the instance that later changes the screen.
TEST_P(PatternAnswer, RightRevealsTheCardInTheGapWrongSaysNo) {
  const Answer& a = GetParam();
  const Dumped c = built(a.screen, a.choice);
  // The choices do not start to rise until frame 18, so the place read in frame 6 is still right
  // for the tap in frame 10.
  EXPECT_DOUBLE_EQ(c.y, 750);
  auto trace = run(tap_at(c.cx(), c.cy(), 10) + "11 dump\n", {a.screen, 80, 1});
  auto dump = parse_dump(lines_at(trace, 11));
  const std::string number = std::to_string(a.choice);
  if (!a.right) {
    // Starting from frame 1 leaves out the snd_complete_the_pattern line that the screen plays in
    // frame 0.
    EXPECT_EQ(from_frame(trace, 1, "play"), Lines{"11 play snd_no 10"});
    EXPECT_EQ(of_kind(dump, "obj_maths_questionmark").size(), 1u);
    EXPECT_EQ(of_kind(dump, choice(a.choice)).size(), 1u);
    EXPECT_EQ(with_verb(trace, "screen").size(), 1u);
    return;
  }
  // Only the first play line is compared, since the screen that opens in frame 77 adds a play line
  // of its own within the 80 frames.
  EXPECT_EQ(from_frame(trace, 1, "play").front(), "11 play snd_" + number + " 10");
  EXPECT_TRUE(of_kind(dump, "obj_maths_questionmark").empty());
  EXPECT_TRUE(of_kind(dump, choice(a.choice)).empty());
  auto cards = of_kind(dump, card(a.choice));
  // The card is looked up by its exact place, because a card of the same kind elsewhere on the
  // screen would not prove that the gap was filled.
  auto revealed = std::find_if(cards.begin(), cards.end(), [&](const Dumped& d) {
    return d.x == a.gap_x && d.y == 250;
  });
  EXPECT_NE(revealed, cards.end()) << "no card " << number << " at the gap";
  auto advancer = of_kind(dump, "obj_seq_maths_nextroom");
  // An assertion that ends the test, since the next lines index the first element.
  ASSERT_EQ(advancer.size(), 1u);
  EXPECT_DOUBLE_EQ(advancer[0].x, 10);
  EXPECT_DOUBLE_EQ(advancer[0].y, 10);
  // 65 frames later the advancer leaves; the card stops its number as the screen ends.
  EXPECT_TRUE(contains(trace, "76 stop snd_" + number));
  // The following screen is drawn at random, so the check covers the frame and the series name but
  // not the number.
  EXPECT_EQ(with_verb(trace, "screen").back().rfind("77 screen rmpatternmaths", 0), 0u);
}

// The right answers cover all three gap columns, 400, 960 and 1520. The number 73 is right on
// screen 23 and wrong on screen 25, so the answer depends on the screen and not on the number
// alone.
INSTANTIATE_TEST_SUITE_P(
    Rows, PatternAnswer,
    ::testing::Values(Answer{"rmpatternmaths1", 3, true, 1520}, Answer{"rmpatternmaths1", 4, false, 0},
                      Answer{"rmpatternmaths1", 5, false, 0},
                      Answer{"rmpatternmaths24", 75, false, 0},  // repeats the top row
                      Answer{"rmpatternmaths24", 74, true, 400},
                      Answer{"rmpatternmaths20", 58, true, 400},  // right-hand choice, left gap
                      Answer{"rmpatternmaths18", 58, true, 1520},
                      Answer{"rmpatternmaths35", 94, true, 400},
                      Answer{"rmpatternmaths36", 94, true, 960},
                      Answer{"rmpatternmaths23", 73, true, 960},
                      Answer{"rmpatternmaths25", 73, false, 0},
                      Answer{"rmpatternmaths40", 98, true, 1520},
                      // choices that would otherwise stand still or stay silent
                      Answer{"rmpatternmaths4", 10, false, 0}, Answer{"rmpatternmaths26", 67, false, 0},
                      Answer{"rmpatternmaths10", 35, false, 0}));

TEST(Patterns, ChoicesWithoutTheirOwnAnswerRiseAndBounceLikeTheOthers) {
  for (auto [screen, n] : {std::pair{"rmpatternmaths4", 10}, {"rmpatternmaths20", 62},
                           {"rmpatternmaths10", 35}}) {
    // A run of 61 frames covers frames 0 to 60, the least that still includes the dump. Smaller y
    // is higher on the screen, so a value under 750 means the choice has risen.
    auto dump = parse_dump(run("60 dump\n", {screen, 61, 1}));
    auto c = of_kind(dump, choice(n));
    ASSERT_EQ(c.size(), 1u) << screen;
    EXPECT_LT(c[0].y, 750) << screen << ": " << n << " does not rise";
  }
}

// The choices are missing in frame 4, built in frame 5, still at 750 in frame 17 and one pixel
// higher in frame 18.
TEST(Patterns, TheScreenTimeline) {
  std::string input = "4 dump\n5 dump\n17 dump\n18 dump\n";
  // Dumping every third frame gives enough samples to follow the floating; the loops further down
  // must use the same frames, or lines_at finds no dump.
  for (int f = 20; f < 600; f += 3) input += std::to_string(f) + " dump\n";
  auto trace = run(input, {"rmpatternmaths1", 600, 1});
  // One play line in 600 frames: the instruction is not repeated while the player waits.
  EXPECT_EQ(with_verb(trace, "play"), Lines{"0 play snd_complete_the_pattern 1"});
  EXPECT_TRUE(of_kind(parse_dump(lines_at(trace, 4)), choice(3)).empty());

  auto at5 = parse_dump(lines_at(trace, 5));
  struct Cell {
    std::string kind;
    double x, y;
  };
  for (const Cell& cell : {Cell{card(1), 400, 250}, Cell{card(2), 960, 250},
                           Cell{"obj_maths_questionmark", 1520, 250}, Cell{choice(3), 400, 750},
                           Cell{choice(4), 960, 750}, Cell{choice(5), 1520, 750},
                           Cell{"obj_wall", 960, 576}}) {
    auto found = of_kind(at5, cell.kind);
    ASSERT_FALSE(found.empty()) << cell.kind;
    EXPECT_DOUBLE_EQ(found[0].x, cell.x) << cell.kind;
    EXPECT_DOUBLE_EQ(found[0].y, cell.y) << cell.kind;
  }
  EXPECT_EQ(of_kind(at5, "obj_wall").size(), 2u);
  EXPECT_DOUBLE_EQ(of_kind(parse_dump(lines_at(trace, 17)), choice(4))[0].y, 750);
  EXPECT_DOUBLE_EQ(of_kind(parse_dump(lines_at(trace, 18)), choice(4))[0].y, 749);

  // From then on every column floats between the walls, turning at both.
  for (int n : {3, 4, 5}) {
    // The starting values lie far outside the screen, so the first sample replaces both.
    double low = 1e9, high = -1e9;
    for (int f = 20; f < 600; f += 3) {
      auto c = of_kind(parse_dump(lines_at(trace, f)), choice(n));
      ASSERT_EQ(c.size(), 1u);
      low = std::min(low, c[0].y);
      high = std::max(high, c[0].y);
    }
    // Each turning point is checked against a range, 680 to 700 above and 770 to 790 below,
    // because samples three frames apart can miss the exact extreme.
    EXPECT_GT(low, 680) << n;
    EXPECT_LT(low, 700) << n << " never reaches the upper wall";
    EXPECT_GT(high, 770) << n << " never reaches the lower wall";
    EXPECT_LT(high, 790) << n;
  }
}

TEST(Patterns, AfterTheRightAnswerTheOthersKeepFloatingAndAnswering) {
  const Dumped right = built("rmpatternmaths1", 3);
  const std::string answered = tap_at(right.cx(), right.cy(), 10);
  // The first run finds where the wrong choice has floated to by frame 39. The second repeats the
  // same input and seed, so the choice is in the same place when it is tapped in frame 40.
  auto probe = parse_dump(lines_at(run(answered + "39 dump\n", {"rmpatternmaths1", 40, 1}), 39));
  auto wrong = of_kind(probe, choice(5));
  ASSERT_EQ(wrong.size(), 1u);
  EXPECT_LT(wrong[0].y, 750);
  EXPECT_EQ(of_kind(probe, "obj_wall").size(), 2u);
  // The run ends before frame 77, so the tap falls in the time between the right answer and the
  // screen change.
  auto trace = run(answered + tap_at(wrong[0].cx(), wrong[0].cy(), 40), {"rmpatternmaths1", 70, 1});
  EXPECT_TRUE(contains(trace, "41 play snd_no 10"));
}

TEST(Patterns, TheRandomAdvancerStaysInTheSeriesAndStartsItAfresh) {
  const Dumped right = built("rmpatternmaths1", 3);
  const std::string input = tap_at(right.cx(), right.cy(), 10);
  // regex_match must match the whole line, so a screen outside the series or a change in another
  // frame fails here.
  const std::regex name("77 screen rmpatternmaths([0-9]+)");
  std::set<int> drawn;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    auto trace = run(input, {"rmpatternmaths1", 80, seed});
    // The match result points into the string it was made from, so the list has to stay in a
    // variable while m is read.
    auto screens = with_verb(trace, "screen");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(screens.back(), m, name)) << screens.back();
    const int n = std::stoi(m[1]);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 40);
    drawn.insert(n);
    // The new screen plays its instruction in its first frame, 77, which shows that it starts from
    // the beginning.
    EXPECT_TRUE(contains(trace, "77 play snd_complete_the_pattern 1"));
    // Running the same seed again must give the same trace line for line, the random draw
    // included.
    EXPECT_EQ(trace, run(input, {"rmpatternmaths1", 80, seed})) << "seed " << seed;
  }
  // Thirty seeds must give at least eleven different screens, which catches a draw that is stuck
  // on one or a few numbers.
  EXPECT_GT(drawn.size(), 10u);
}

// Goes through the command line instead of run(), so it also covers the passing of the seed and
// the reading of input given as "-".
TEST(Patterns, TheBinaryWithASeedRepeatsItsDraw) {
  const Dumped right = built("rmpatternmaths1", 3);
  const std::vector<std::string> args{"--headless", "--start", "rmpatternmaths1", "--seed", "9",
                                      "--frames",   "80",      "--input",         "-"};
  auto first = run_binary(args, tap_at(right.cx(), right.cy(), 10));
  auto second = run_binary(args, tap_at(right.cx(), right.cy(), 10));
  ASSERT_EQ(first.status, 0) << first.err;
  // The leading newline ties 77 to the start of a line, so a longer number ending in 77 cannot
  // match.
  EXPECT_NE(first.out.find("\n77 screen rmpatternmaths"), std::string::npos);
  EXPECT_EQ(first.out, second.out);
}

TEST(NumberCards, TopRowAndRevealedCardsSpeakWhenTapped) {
  auto top = run(tap_at(400, 250, 20), {"rmpatternmaths1", 40, 1});
  EXPECT_EQ(from_frame(top, 1, "stop"), Lines{"21 stop snd_1"});
  EXPECT_EQ(from_frame(top, 1, "play"), Lines{"25 play snd_1 1"});

  const Dumped right = built("rmpatternmaths1", 3);
  // The right answer at 10 reveals the card at (1520, 250), and the second tap lands on it.
  // Priority 10 marks the number said for the answer, priority 1 the one said for the tap. Ending
  // at 40 keeps the stop at 76 out of the list.
  auto revealed = run(tap_at(right.cx(), right.cy(), 10) + tap_at(1520, 250, 20),
                      {"rmpatternmaths1", 40, 1});
  EXPECT_EQ(from_frame(revealed, 1, "play"), (Lines{"11 play snd_3 10", "25 play snd_3 1"}));
  EXPECT_EQ(from_frame(revealed, 1, "stop"), Lines{"21 stop snd_3"});
}

}  // namespace
}  // namespace ts::test
