// Count and match (rm_nos1to5, rm_nos6to10) and the addition and subtraction worksheets.
#include <algorithm>

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// Pads to two digits, so 3 gives spr_cm_shadow_03 and 10 gives spr_cm_shadow_10. The other three
// names take the number as it is.
std::string shadow(int n) { return std::string("spr_cm_shadow_") + (n < 10 ? "0" : "") + std::to_string(n); }
std::string cm_token(int n) { return "obj_cm_main_" + std::to_string(n); }
std::string box(int n) { return "obj_maths_box" + std::to_string(n); }
std::string answer(int n) { return "obj_ase_ans_" + std::to_string(n); }

// Drags the first instance of `token` onto the first of `target`, starting at `frame`.
std::string drag_onto(const std::vector<Dumped>& dump, const std::string& token,
                      const std::string& target, std::int64_t frame) {
  // at(0) throws when the screen holds no such instance, which fails the test instead of reading
  // past the end. Both points come from a dump made before the run, so several drags can be
  // planned from one dump.
  const Dumped t = of_kind(dump, token).at(0), goal = of_kind(dump, target).at(0);
  return drag(t.cx(), t.cy(), goal.cx(), goal.cy(), frame);
}

// ------------------------------------------------------------ count and match

TEST(CountAndMatch, ADropOnItsShadowLeavesTheCopyThatClicksThenSaysTheNumber) {
  auto dump = dump_screen("rm_nos1to5");
  auto trace = run(drag_onto(dump, cm_token(3), shadow(3), 10) + "12 dump\n", {"rm_nos1to5", 60, 1});
  // A drag begun at frame 10 is released at 12. The click sounds in that same frame and the number
  // follows 30 frames later, at 42.
  EXPECT_EQ(from_frame(trace, 1, "play"), (Lines{"12 play snd_num_drop 0", "42 play snd_3 0"}));
  auto after = parse_dump(lines_at(trace, 12));
  EXPECT_TRUE(of_kind(after, cm_token(3)).empty());
  EXPECT_TRUE(of_kind(after, shadow(3)).empty());
  auto copy = of_kind(after, "obj_cm_dummy_3");
  ASSERT_EQ(copy.size(), 1u);
  // The place is read from the first dump, since the shadow is already gone from the one made
  // after the drop.
  const Dumped was = of_kind(dump, shadow(3))[0];
  EXPECT_DOUBLE_EQ(copy[0].x, was.x);
  EXPECT_DOUBLE_EQ(copy[0].y, was.y);
  EXPECT_EQ(copy[0].depth, -1);
  // One of five tokens is placed, so the instance that leads to the next screen must not exist
  // yet.
  EXPECT_TRUE(of_kind(after, "obj_cm_next_previous").empty());
}

TEST(CountAndMatch, ATokenDroppedOffItsShadowSpringsBackSilently) {
  auto dump = dump_screen("rm_nos1to5");
  const Dumped token = of_kind(dump, cm_token(3))[0];
  const Dumped own = of_kind(dump, shadow(3))[0], other = of_kind(dump, shadow(4))[0];
  // Half the token's height plus 20 puts its top edge 20 below the shadow. If the shadow ends at
  // 500 and the token is 100 high, its centre goes to 570 and its top to 520.
  const double clear = own.bottom + (token.bottom - token.top) / 2 + 20;  // just below its shadow
  struct Case {
    std::string what;
    double x, y;
  };
  for (const Case& c : {Case{"beside", own.cx(), clear}, Case{"on shadow 04", other.cx(), other.cy()}}) {
    // The dump comes two frames after the release at 12, when the token must be back at its place
    // and at scale 1.
    auto trace = run(drag(token.cx(), token.cy(), c.x, c.y, 10) + "14 dump\n", {"rm_nos1to5", 20, 1});
    EXPECT_TRUE(with_verb(trace, "play").empty()) << c.what;
    auto after = parse_dump(lines_at(trace, 14));
    auto back = of_kind(after, cm_token(3));
    ASSERT_EQ(back.size(), 1u) << c.what;
    EXPECT_DOUBLE_EQ(back[0].x, token.x) << c.what;
    EXPECT_DOUBLE_EQ(back[0].y, token.y) << c.what;
    EXPECT_DOUBLE_EQ(back[0].xscale, 1) << c.what;
    EXPECT_EQ(of_kind(after, shadow(4)).size(), 1u) << c.what;
    EXPECT_TRUE(of_kind(after, "obj_cm_next_previous").empty()) << c.what;
  }
}

TEST(CountAndMatch, AReleaseOffTheTokenLeavesItGrabbed) {
  const Dumped token = of_kind(dump_screen("rm_nos1to5"), cm_token(2))[0];
  // The pointer goes up at a point away from the token, with no move before it, so the token does
  // not take the release. The move at frame 12 then still carries it, though nothing is pressed.
  const std::string input = "10 down " + std::to_string(token.cx()) + " " +
                            std::to_string(token.cy()) + "\n11 up 960 600\n12 move 900 620\n13 dump\n";
  auto trace = run(input, {"rm_nos1to5", 14, 1});
  auto t = of_kind(parse_dump(lines_at(trace, 13)), cm_token(2));
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].field("grab"), "1");
  EXPECT_DOUBLE_EQ(t[0].x, 900);
  EXPECT_DOUBLE_EQ(t[0].y, 620);
}

TEST(CountAndMatch, TheLastDropPraisesThenTheTwoScreensFollowEachOther) {
  struct Case {
    std::string screen, next;
    int first;
  };
  for (const Case& c : {Case{"rm_nos1to5", "rm_nos6to10", 1}, Case{"rm_nos6to10", "rm_nos1to5", 6}}) {
    auto dump = dump_screen(c.screen);
    std::string input;
    // The drags start at 10, 15, 20, 25 and 30. Each is released two frames after its start, so no
    // two overlap.
    for (int i = 0; i < 5; ++i) input += drag_onto(dump, cm_token(c.first + i), shadow(c.first + i), 10 + 5 * i);
    // The release frame of the fifth drag, 32. The expected times below count from it: praise at
    // 92 and the change of screen at 153, which the run of 162 frames still covers.
    const int last = 10 + 5 * 4 + 2;
    auto trace = run(input + std::to_string(last) + " dump\n", {c.screen, last + 130, 1});
    auto advancer = of_kind(parse_dump(lines_at(trace, last)), "obj_cm_next_previous");
    EXPECT_EQ(advancer.size(), 1u) << c.screen;
    EXPECT_TRUE(contains(trace, std::to_string(last + 60) + " play snd_yeah 0")) << c.screen;
    EXPECT_EQ(with_verb(trace, "screen").back(), std::to_string(last + 121) + " screen " + c.next);
  }
}

// ------------------------------------------------------------ worksheets

TEST(Worksheets, OneDropFillsEveryBoxOfItsAnswer) {
  auto dump = dump_screen("rm_addition_worksheet");
  auto boxes = of_kind(dump, box(4));
  // The indexed loop below reads two entries, so a sheet with another number of boxes has to stop
  // the test here.
  ASSERT_EQ(boxes.size(), 2u) << "the sheet needs two sums whose answer is 4";
  auto trace = run(drag_onto(dump, answer(4), box(4), 10) + "12 dump\n", {"rm_addition_worksheet", 20, 1});
  EXPECT_EQ(from_frame(trace, 1, "play"), Lines{"12 play snd_button 0"});
  auto after = parse_dump(lines_at(trace, 12));
  EXPECT_TRUE(of_kind(after, box(4)).empty());
  EXPECT_TRUE(of_kind(after, answer(4)).empty());
  auto pictures = of_kind(after, "obj_ase_4");
  auto markers = of_kind(after, "obj_maths_box_dummy");
  ASSERT_EQ(pictures.size(), 2u);
  ASSERT_EQ(markers.size(), 2u);
  // Boxes, pictures and markers are paired by their index, so the check also needs all three to
  // appear in the dump in the same order.
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(pictures[i].x, boxes[i].x);
    EXPECT_DOUBLE_EQ(pictures[i].y, boxes[i].y);
    EXPECT_EQ(pictures[i].depth, -3);
    EXPECT_DOUBLE_EQ(markers[i].x, boxes[i].x);
    EXPECT_EQ(markers[i].depth, 0);
  }
  // Other answers still have empty boxes, so the sheet must not move on yet.
  EXPECT_TRUE(of_kind(after, "obj_adi_sub_nextroom").empty());
}

TEST(Worksheets, ATokenOnAnotherAnswersBoxSpringsBack) {
  auto dump = dump_screen("rm_addition_worksheet");
  auto trace = run(drag_onto(dump, answer(4), box(2), 10) + "14 dump\n", {"rm_addition_worksheet", 20, 1});
  EXPECT_TRUE(with_verb(trace, "play").empty());
  auto after = parse_dump(lines_at(trace, 14));
  // The box that was hit must stay as it was, and the token must return to where the first dump
  // had it.
  EXPECT_EQ(of_kind(after, box(2)).size(), 1u);
  auto token = of_kind(after, answer(4));
  ASSERT_EQ(token.size(), 1u);
  EXPECT_DOUBLE_EQ(token[0].x, of_kind(dump, answer(4))[0].x);
  EXPECT_DOUBLE_EQ(token[0].y, of_kind(dump, answer(4))[0].y);
}

// Drags each answer that has a box onto its first box, 5 frames apart; the last release frame.
std::pair<std::string, std::int64_t> fill_sheet(const std::string& screen) {
  auto dump = dump_screen(screen);
  std::string input;
  std::int64_t frame = 10;
  for (int n = 1; n <= 10; ++n) {
    // Some tokens are spare and have no box, and drag_onto would throw for them. One drag per
    // number is enough, as a drop fills every box of its answer.
    if (of_kind(dump, box(n)).empty()) continue;
    input += drag_onto(dump, answer(n), box(n), frame);
    frame += 5;
  }
  // After the loop, frame is 5 past the start of the last drag, and a drag is released 2 after its
  // start, hence minus 3. Three drags start at 10, 15 and 20, leave frame at 25 and give 22.
  return {input, frame - 3};
}

TEST(Worksheets, TheLastDropPraisesAndTheSheetsLoop) {
  struct Case {
    std::string screen, next;
  };
  for (const Case& c : {Case{"rm_addition_worksheet", "rm_addition_worksheet_2"},
                        Case{"rm_subtraction_worksheet", "rm_addition_worksheet"}}) {
    auto [input, last] = fill_sheet(c.screen);
    auto trace = run(input + std::to_string(last) + " dump\n", {c.screen, last + 70, 1});
    // Both sounds belong to the frame of the last release, and their order in the trace is checked
    // as well.
    EXPECT_EQ(lines_at(with_verb(trace, "play"), last),
              (Lines{std::to_string(last) + " play snd_button 0", std::to_string(last) + " play snd_yeah 1"}))
        << c.screen;
    auto plays = with_verb(trace, "play");
    // Counts over the whole run, so praise given too early or repeated while the sheet waits to
    // change would show. The spaces around the name keep longer names out.
    EXPECT_EQ(std::count_if(plays.begin(), plays.end(),
                            [](const std::string& l) { return l.find(" snd_yeah ") != std::string::npos; }),
              1)
        << c.screen;
    auto advancer = of_kind(parse_dump(lines_at(trace, last)), "obj_adi_sub_nextroom");
    EXPECT_EQ(advancer.size(), 1u) << c.screen;
    EXPECT_EQ(with_verb(trace, "screen").back(), std::to_string(last + 61) + " screen " + c.next);
  }
}

TEST(Worksheets, AFilledSheetIgnoresFurtherDrops) {
  auto dump = dump_screen("rm_addition_worksheet");
  auto [input, last] = fill_sheet("rm_addition_worksheet");
  // The spare token 3 has no box; dropped where the boxes were, it still springs back.
  const Dumped spare = of_kind(dump, answer(3)).at(0), where = of_kind(dump, box(2)).at(0);
  // This drag is released at last + 7, well before the sheet changes at last + 61, so it meets the
  // filled sheet and not the next screen.
  input += drag(spare.cx(), spare.cy(), where.cx(), where.cy(), last + 5);
  auto trace = run(input, {"rm_addition_worksheet", last + 20, 1});
  // The release lands on the filled box's picture, which says its number; nothing else sounds.
  EXPECT_EQ(from_frame(trace, last + 1, "play"), Lines{std::to_string(last + 11) + " play snd_2 0"});
  // A second run stops right after its dump at last + 8, one frame after the release, to show that
  // the spare token was not used up.
  EXPECT_EQ(of_kind(parse_dump(run(input + std::to_string(last + 8) + " dump\n",
                                   {"rm_addition_worksheet", last + 9, 1})),
                    answer(3)).size(),
            1u);
}

TEST(Worksheets, AFilledBoxSaysItsNumberOnceAfterTheLastOfTwoTaps) {
  auto dump = dump_screen("rm_addition_worksheet");
  const Dumped target = of_kind(dump, box(4)).at(0);
  auto input = drag_onto(dump, answer(4), box(4), 10) + tap_at(target.cx(), target.cy(), 20) +
               tap_at(target.cx(), target.cy(), 22);
  auto trace = run(input, {"rm_addition_worksheet", 40, 1});
  // The number comes 4 frames after a release. The taps are released at 21 and 23, so the second
  // one starts the wait again: nothing sounds at 25 and the number is said once, at 27. Reading
  // from frame 13 leaves out the sound of the drop.
  EXPECT_EQ(from_frame(trace, 13, "play"), Lines{"27 play snd_4 0"});
}

}  // namespace
}  // namespace ts::test
