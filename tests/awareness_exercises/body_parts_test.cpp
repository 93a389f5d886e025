// Body parts matching: rm_matching_hbp.
#include <algorithm>

#include <gtest/gtest.h>

#include "exercise_support.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

const char* const kScreen = "rm_matching_hbp";
// The order matters: part k belongs to box(k), so the nose at index 4 goes with obj_hbp_btn5.
const char* const kParts[] = {"head", "eye", "mouth", "ear", "nose", "hand", "leg"};

std::string token(const std::string& part) { return "obj_hbp_exercise_" + part; }
// The first box has no number and the second ends in 2, hence k + 1.
std::string box(int k) { return k == 0 ? "obj_hbp_btn" : "obj_hbp_btn" + std::to_string(k + 1); }

// A wrong count is reported but does not stop the test; with no match, an empty Dumped is returned
// so the caller can go on.
Dumped one(const std::vector<Dumped>& dump, const std::string& kind) {
  auto found = of_kind(dump, kind);
  EXPECT_EQ(found.size(), 1u) << kind;
  return found.empty() ? Dumped{} : found[0];
}

TEST(BodyParts, ARightDropLeavesTheCopyWhereTheBoxStoodAndClicks) {
  const auto dump = dump_screen(kScreen);
  for (int k = 0; k < 7; ++k) {
    const Dumped t = one(dump, token(kParts[k])), b = one(dump, box(k));
    auto trace = run(drag(t, b.cx(), b.cy(), 10) + "12 dump\n", {kScreen, 20, 1});
    // The drag starts at frame 10 and its drop lands at frame 12. Comparing the whole list from
    // frame 1 also proves that no other sound follows.
    EXPECT_EQ(from_frame(trace, 1, "play"), Lines{"12 play snd_button 0"}) << kParts[k];
    auto after = parse_dump(lines_at(trace, 12));
    EXPECT_TRUE(of_kind(after, token(kParts[k])).empty()) << kParts[k];
    EXPECT_TRUE(of_kind(after, box(k)).empty()) << kParts[k];
    const Dumped copy = one(after, token(kParts[k]) + "_dummy");
    EXPECT_DOUBLE_EQ(copy.x, b.x) << kParts[k];
    EXPECT_DOUBLE_EQ(copy.y, b.y) << kParts[k];
    // The ear's copy is the one exception in depth.
    EXPECT_EQ(copy.depth, std::string(kParts[k]) == "ear" ? -5 : 0) << kParts[k];
  }
}

TEST(BodyParts, ADropOffItsBoxSendsTheTokenBackSilently) {
  const auto dump = dump_screen(kScreen);
  const Dumped head = one(dump, token("head")), nose_box = one(dump, box(4));
  struct Case {
    std::string what;
    double x, y;
  };
  // A wrong box and an empty spot must behave alike.
  for (const Case& c : {Case{"on the nose box", nose_box.cx(), nose_box.cy()}, Case{"on no box", 960, 1000}}) {
    // The dump at 11 falls within the drag's own frames, so the lines have to be sorted by frame.
    // It shows the token still held, larger and in front; the dump at 14 shows it after the drop.
    auto trace = run(in_order(drag(head, c.x, c.y, 10) + "11 dump\n14 dump\n"), {kScreen, 20, 1});
    EXPECT_TRUE(with_verb(trace, "play").empty()) << c.what;
    const Dumped held = one(parse_dump(lines_at(trace, 11)), token("head"));
    EXPECT_DOUBLE_EQ(held.xscale, head.xscale + 0.3) << c.what;
    EXPECT_EQ(held.depth, -10) << c.what;
    auto after = parse_dump(lines_at(trace, 14));
    const Dumped back = one(after, token("head"));
    EXPECT_DOUBLE_EQ(back.x, head.x) << c.what;
    EXPECT_DOUBLE_EQ(back.y, head.y) << c.what;
    EXPECT_DOUBLE_EQ(back.xscale, head.xscale) << c.what;
    EXPECT_EQ(of_kind(after, box(4)).size(), 1u) << c.what;
    EXPECT_TRUE(of_kind(after, token("head") + "_dummy").empty()) << c.what;
  }
}

TEST(BodyParts, TheSeventhDropPraisesOnceAndTheScreenStays) {
  const auto dump = dump_screen(kScreen);
  // Two orders, ending with different parts, show that the praise depends on the number of drops
  // and not on which part comes last.
  for (const std::vector<int>& order : {std::vector<int>{0, 1, 2, 3, 4, 5, 6}, std::vector<int>{6, 3, 0, 5, 1, 4, 2}}) {
    std::string input;
    std::int64_t frame = 10;
    for (int k : order) {
      const Dumped b = one(dump, box(k));
      input += drag(one(dump, token(kParts[k])), b.cx(), b.cy(), frame);
      frame += 5;
    }
    // Drags start every 5 frames from 10, so the seventh starts at 40 and frame ends at 45; 45 - 3
    // = 42 is that drag's drop.
    const std::int64_t last = frame - 3;
    auto trace = run(input + std::to_string(last + 300) + " dump\n", {kScreen, last + 301, 1});
    // Both sounds come in the same frame, the click before the praise.
    EXPECT_EQ(lines_at(with_verb(trace, "play"), last),
              (Lines{std::to_string(last) + " play snd_button 0", std::to_string(last) + " play snd_yeah 1"}));
    auto plays = with_verb(trace, "play");
    EXPECT_EQ(std::count_if(plays.begin(), plays.end(),
                            [](const std::string& l) { return l.find(" snd_yeah ") != std::string::npos; }),
              1);
    EXPECT_TRUE(from_frame(trace, last + 1, "play").empty());
    // The only screen start is the one at frame 0, so 300 frames after the last drop the screen
    // has neither changed nor restarted.
    EXPECT_EQ(with_verb(trace, "screen"), Lines{"0 screen rm_matching_hbp"});
    auto after = parse_dump(lines_at(trace, last + 300));
    for (int k = 0; k < 7; ++k) EXPECT_EQ(of_kind(after, token(kParts[k]) + "_dummy").size(), 1u) << kParts[k];
  }
}

TEST(BodyParts, ARestartBringsBackEveryTokenAndBoxAndNoCopies) {
  const auto dump = dump_screen(kScreen);
  const Dumped b = one(dump, box(0));
  const Dumped restart = one(dump, "obj_btn_reset");
  // The head is dropped at frame 12, well before the tap at 20, so the restart has a copy to
  // remove and a token and box to bring back.
  auto trace = run(drag(one(dump, token("head")), b.cx(), b.cy(), 10) + tap_on(restart, 20) + "25 dump\n",
                   {kScreen, 26, 1});
  auto after = parse_dump(lines_at(trace, 25));
  EXPECT_EQ(of_kind(after, token("head")).size(), 1u);
  EXPECT_EQ(of_kind(after, box(0)).size(), 1u);
  EXPECT_TRUE(of_kind(after, token("head") + "_dummy").empty());
}

}  // namespace
}  // namespace ts::test
