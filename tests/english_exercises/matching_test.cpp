// The two drag series: capital to small matching and start letter matching.
#include <gtest/gtest.h>

#include "english_support.h"

namespace ts::test {
namespace {

// Wrong drops are listed only as far as right, since the remaining fields describe the copy that a
// right drop leaves behind.
struct Drop {
  std::string screen, token, box;  // box: where it is dropped; empty: on nothing
  bool right;
  std::string copy{};  // right drops
  double copy_x = 0, copy_y = 0;
  std::string letter{};
};
std::ostream& operator<<(std::ostream& o, const Drop& d) {
  return o << d.token << " on " << (d.box.empty() ? "nothing" : d.box) << ", " << d.screen;
}

// The frame of the release of a drag that starts at frame 20.
constexpr std::int64_t kRelease = 22;

class TokenDrop : public ::testing::TestWithParam<Drop> {};

// The drag presses at 20, has the token on its target at 21 and releases at 22. The dumps at 21,
// 22 and 23 therefore show it held, just released and, after a wrong drop, back at its place.
TEST_P(TokenDrop, RightDropsLeaveTheCopyAndClickWrongOnesGoBackInSilence) {
  const Drop& d = GetParam();
  const Dumped token = only(d.screen, d.token);
  double tx = 960, ty = 300;  // open space under the title
  if (!d.box.empty()) {
    const Dumped box = only(d.screen, d.box);
    tx = box.cx();
    ty = box.cy();
  }
  const bool start_letter = d.screen.rfind("rm_matchthestartletter", 0) == 0;
  const std::string release = std::to_string(kRelease);
  // The dump at 21 falls inside the drag but is appended after its release at 22, so in_order has
  // to sort the text.
  auto trace = run(in_order(drag(token.cx(), token.cy(), tx, ty, 20) + "21 dump\n" + release +
                            " dump\n" + std::to_string(kRelease + 1) + " dump\n"),
                   {d.screen, 50, 1});
  const Lines plays = from_frame(trace, 11, "play");

  // Held, it has grown by 0.3 and follows the pointer.
  auto held = of_kind(parse_dump(lines_at(trace, 21)), d.token);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_DOUBLE_EQ(held[0].xscale, token.xscale + 0.3);
  EXPECT_DOUBLE_EQ(held[0].x, tx);
  EXPECT_EQ(held[0].field("grab"), "1");

  auto after = parse_dump(lines_at(trace, kRelease));
  if (!d.box.empty()) {
    EXPECT_EQ(of_kind(after, d.box).size(), 1u) << "the box stays";
  }
  if (!d.right) {
    // The message reads plays.front() only when the expectation fails, and then the list is not
    // empty.
    EXPECT_TRUE(plays.empty()) << plays.front();
    auto back = of_kind(parse_dump(lines_at(trace, kRelease + 1)), d.token);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_DOUBLE_EQ(back[0].x, token.x);
    EXPECT_DOUBLE_EQ(back[0].y, token.y);
    EXPECT_DOUBLE_EQ(back[0].xscale, token.xscale);
    EXPECT_EQ(back[0].field("grab"), "0");
    return;
  }
  // A right drop takes effect on the release frame itself: at 22 the token is already gone and its
  // copy stands at the place given in the case.
  EXPECT_TRUE(of_kind(after, d.token).empty());
  auto copy = of_kind(after, d.copy);
  ASSERT_EQ(copy.size(), 1u);
  EXPECT_DOUBLE_EQ(copy[0].x, d.copy_x);
  EXPECT_DOUBLE_EQ(copy[0].y, d.copy_y);
  EXPECT_EQ(copy[0].depth, -1);
  const std::string letter = "snd_" + d.letter + " 0";
  // The lists are compared line by line, so order counts. Start letter screens play the button at
  // 22 and the letter at 32; capital screens play both at 22, the letter first.
  if (start_letter)
    EXPECT_EQ(plays, (Lines{release + " play snd_button 0", std::to_string(kRelease + 10) + " play " + letter}));
  else
    EXPECT_EQ(plays, (Lines{release + " play " + letter, release + " play snd_button 0"}));
}

// The boxes agree with the letters strings of DragSeriesCompletion: z stands fourth in "yuvzw", so
// box 04 takes it and box 05 sends it back.
INSTANTIATE_TEST_SUITE_P(
    CapitalToSmall, TokenDrop,
    ::testing::Values(
        Drop{"rm_matching_capital_small", "obj_ide_small_main_a", "obj_mat_cap_small_box_01", true,
             "obj_ide_small_dummy_a", 256, 500, "a"},
        Drop{"rm_matching_capital_small", "obj_ide_small_main_a", "obj_mat_cap_small_box_02", false},
        Drop{"rm_matching_capital_small", "obj_ide_small_main_a", "", false},
        Drop{"rm_matching_capital_small3", "obj_ide_small_main_k", "obj_mat_cap_small_box_05", true,
             "obj_ide_small_dummy_k", 1664, 500, "k"},
        Drop{"rm_matching_capital_small5", "obj_ide_small_main_z", "obj_mat_cap_small_box_04", true,
             "obj_ide_small_dummy_z", 1312, 512, "z"},
        Drop{"rm_matching_capital_small5", "obj_ide_small_main_z", "obj_mat_cap_small_box_05", false}));

INSTANTIATE_TEST_SUITE_P(
    StartLetter, TokenDrop,
    ::testing::Values(
        Drop{"rm_matchthestartletter", "obj_match_letter_a", "obj_matching_btn_grey1", true,
             "obj_match_letter_dummy_a", 320, 444, "a"},
        Drop{"rm_matchthestartletter", "obj_match_letter_a", "obj_matching_btn_grey2", false},
        Drop{"rm_matchthestartletter", "obj_match_letter_a", "", false},
        Drop{"rm_matchthestartletter4", "obj_match_letter_r", "obj_matching_btn_grey5", true,
             "obj_match_letter_dummy_r", 1600, 444, "r"},
        Drop{"rm_matchthestartletter5", "obj_match_letter_z", "obj_matching_btn_grey6", true,
             "obj_match_letter_dummy_z", 1718, 444, "z"},
        Drop{"rm_matchthestartletter5", "obj_match_letter_v", "obj_matching_btn_grey3", true,
             "obj_match_letter_dummy_v", 815, 444, "v"},
        Drop{"rm_matchthestartletter5", "obj_match_letter_v", "obj_matching_btn_grey2", false}));

// A lower depth is nearer the viewer: -5 here against the -1 that TokenDrop finds on the copies,
// so a dragged token passes in front of letters already placed.
TEST(StartLetter, TokensStandInFrontOfTheCopies) {
  for (const auto& d : dump_screen("rm_matchthestartletter2")) {
    if (d.kind.rfind("obj_match_letter_", 0) == 0) {
      EXPECT_EQ(d.depth, -5) << d.kind;
    }
  }
}

struct Series {
  std::string screen;
  std::string letters;  // the letter each box accepts, box 1 first
  std::string next;
};
std::ostream& operator<<(std::ostream& o, const Series& s) { return o << s.screen; }

bool is_start_letter(const std::string& screen) { return screen.rfind("rm_matchthestartletter", 0) == 0; }
std::string token_of(const std::string& screen, char l) {
  return (is_start_letter(screen) ? "obj_match_letter_" : "obj_ide_small_main_") + std::string(1, l);
}
// The index counts from 0 and the box names from 1, so index 0 gives box 1. The zero in the second
// name is fixed text, which suits indexes 0 to 8.
std::string box_of(const std::string& screen, int index) {
  return is_start_letter(screen) ? "obj_matching_btn_grey" + std::to_string(index + 1)
                                 : "obj_mat_cap_small_box_0" + std::to_string(index + 1);
}

// Drags every token onto its box, from the last box back, fifteen frames apart;
// the frame of the last release.
std::int64_t place_all(const Series& s, std::string& input) {
  const auto dump = dump_screen(s.screen);
  std::int64_t frame = 20;
  // Going backwards makes the letter of box 1 the last one placed, which DragSeriesCompletion
  // relies on when it expects letters[0] to sound. b is signed so that the loop can end at -1.
  for (int b = static_cast<int>(s.letters.size()) - 1; b >= 0; --b) {
    // at(0) throws when the kind is not on the opening screen, which fails the test instead of
    // reading from an empty list.
    const Dumped token = of_kind(dump, token_of(s.screen, s.letters[b])).at(0);
    const Dumped box = of_kind(dump, box_of(s.screen, b)).at(0);
    input += drag(token.cx(), token.cy(), box.cx(), box.cy(), frame);
    // Fifteen frames leave room for the clip that a start letter plays ten frames after its
    // release: with releases at 67 and 82, the earlier clip falls at 77 and stays out of the last
    // drop's sounds.
    frame += 15;
  }
  // Five letters start at 20, 35, 50, 65 and 80; frame ends at 95, and 95 - 13 = 82 is the
  // release, two frames after the last start.
  return frame - 13;
}

class DragSeriesCompletion : public ::testing::TestWithParam<Series> {};

TEST_P(DragSeriesCompletion, TheLastTokenPlacedPraisesAndTheSeriesMovesOn) {
  const Series& s = GetParam();
  std::string input;
  const std::int64_t last = place_all(s, input);
  auto trace = run(input, {s.screen, last + 120, 1});
  const std::string t = std::to_string(last);
  Lines plays;  // of the last drop, before the next screen opens
  // The cut at last + 60 comes after the latest expected clip, at last + 20, and before the
  // earliest change of screen, at last + 61, so clips of the next screen stay out of the list.
  for (const auto& l : from_frame(trace, last, "play"))
    if (std::stoll(l) < last + 60) plays.push_back(l);
  const std::string first = std::string(1, s.letters[0]);
  const Lines screens = with_verb(trace, "screen");
  ASSERT_EQ(screens.size(), 2u);
  // With last = 82, a start letter screen plays the button at 82, the letter at 92 and the praise
  // at 102, and moves on at 183. A capital screen plays all three at 82 and moves on at 143.
  if (is_start_letter(s.screen)) {
    EXPECT_EQ(plays,
              (Lines{t + " play snd_button 0", std::to_string(last + 10) + " play snd_" + first + " 0",
                     std::to_string(last + 20) + " play snd_yeah 1"}));
    EXPECT_EQ(screens[1], std::to_string(last + 101) + " screen " + s.next);
  } else {
    EXPECT_EQ(plays,
              (Lines{t + " play snd_" + first + " 0", t + " play snd_button 0", t + " play snd_yeah 1"}));
    EXPECT_EQ(screens[1], std::to_string(last + 61) + " screen " + s.next);
  }
  // Only the last drop praises.
  int praise = 0;
  for (const auto& l : with_verb(trace, "play")) praise += l.find("snd_yeah") != std::string::npos;
  EXPECT_EQ(praise, 1);
}

// The letters are in box order and not alphabetical: "aebdc" means that box 2 takes e. The fifth
// screen of each series leads back to its first.
INSTANTIATE_TEST_SUITE_P(
    Screens, DragSeriesCompletion,
    ::testing::Values(Series{"rm_matching_capital_small", "aebdc", "rm_matching_capital_small2"},
                      Series{"rm_matching_capital_small2", "fhgji", "rm_matching_capital_small3"},
                      Series{"rm_matching_capital_small3", "lomnk", "rm_matching_capital_small4"},
                      Series{"rm_matching_capital_small4", "tprqs", "rm_matching_capital_small5"},
                      Series{"rm_matching_capital_small5", "yuvzw", "rm_matching_capital_small"},
                      Series{"rm_matchthestartletter", "acbed", "rm_matchthestartletter2"},
                      Series{"rm_matchthestartletter2", "ghifj", "rm_matchthestartletter3"},
                      Series{"rm_matchthestartletter3", "olkmn", "rm_matchthestartletter4"},
                      Series{"rm_matchthestartletter4", "pqtsr", "rm_matchthestartletter5"},
                      Series{"rm_matchthestartletter5", "xuvywz", "rm_matchthestartletter"}));

// Five of the six tokens are placed, the last released at 82. A completed screen would move on at
// 183, so a run of 282 frames with a single screen line shows that it waits.
TEST(StartLetter, TheFifthScreenWaitsForItsSixthToken) {
  const Series s{"rm_matchthestartletter5", "xuvyw", ""};  // z left out
  std::string input;
  const std::int64_t last = place_all(s, input);
  auto trace = run(in_order(input + std::to_string(last + 1) + " dump\n"), {s.screen, last + 200, 1});
  EXPECT_EQ(with_verb(trace, "screen").size(), 1u);
  EXPECT_TRUE(of_kind(parse_dump(lines_at(trace, last + 1)), "obj_match_letter_next_room").empty());
  for (const auto& l : with_verb(trace, "play")) EXPECT_EQ(l.find("snd_yeah"), std::string::npos) << l;
}

struct Stranger {
  std::string screen, token, box;
};
std::ostream& operator<<(std::ostream& o, const Stranger& s) { return o << s.token << " on " << s.screen; }

class TokenOffItsScreen : public ::testing::TestWithParam<Stranger> {};

// A token brought to another screen of its series is never placed there, even
// on the box that takes its letter on its own screen; x has no box at all.
TEST_P(TokenOffItsScreen, IsNeverPlaced) {
  const Stranger& s = GetParam();
  const Dumped box = only(s.screen, s.box);
  const Extra extra{s.screen, s.token, 960, 300};
  auto trace = run_with(extra, drag(960, 300, box.cx(), box.cy(), 20) + "23 dump\n", {s.screen, 40, 1});
  EXPECT_TRUE(from_frame(trace, 11, "play").empty());
  auto back = of_kind(parse_dump(lines_at(trace, 23)), s.token);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_DOUBLE_EQ(back[0].x, 960);
  EXPECT_DOUBLE_EQ(back[0].y, 300);
}

// Box 01 takes a on the first capital screen but f on the second; in the same way grey1 takes a on
// the first start letter screen and o on the third. The x token is tried on the boxes of y and w.
INSTANTIATE_TEST_SUITE_P(
    Tokens, TokenOffItsScreen,
    ::testing::Values(Stranger{"rm_matching_capital_small2", "obj_ide_small_main_a", "obj_mat_cap_small_box_01"},
                      Stranger{"rm_matchthestartletter3", "obj_match_letter_a", "obj_matching_btn_grey1"},
                      Stranger{"rm_matching_capital_small5", "obj_ide_small_main_x", "obj_mat_cap_small_box_01"},
                      Stranger{"rm_matching_capital_small5", "obj_ide_small_main_x", "obj_mat_cap_small_box_05"}));

}  // namespace
}  // namespace ts::test
