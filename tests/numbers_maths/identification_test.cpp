// Tap the number: rm_identify_1 to rm_identify_10.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// Taps every right item of the screen, one every `every` frames from `first`;
// returns the input and the frame of the last release.
std::pair<std::string, std::int64_t> tap_all_right(const std::string& screen, int n,
                                                   std::int64_t first, int every) {
  std::string input;
  std::int64_t frame = first;
  for (const auto& item : of_kind(dump_screen(screen), "obj_identify_" + std::to_string(n))) {
    input += tap_at(item.cx(), item.cy(), frame);
    frame += every;
  }
  // frame has moved one step past the last tap, and a tap is released one frame after its press.
  // With three items from 120, every 10, the taps start at 120, 130 and 140, frame ends at 150 and
  // the result is 141.
  return {input, frame - every + 1};
}

TEST(Identification, TheNarratorSaysTheInstructionThenTheNumber) {
  // The whole list of sounds is compared, so in 300 frames without input nothing else may be
  // played.
  EXPECT_EQ(with_verb(run("", {"rm_identify_4", 300, 1}), "play"),
            (Lines{"5 play snd_lets_tap_the_number 1", "105 play snd_4 1"}));
}

TEST(Identification, TheLastRightItemPraisesAndTheSeriesMovesOnOrWraps) {
  struct Case {
    int n;
    std::string next;
  };
  for (const Case& c : {Case{4, "rm_identify_5"}, Case{10, "rm_identify_1"}}) {
    const std::string screen = "rm_identify_" + std::to_string(c.n);
    // Starting at 120 keeps the taps clear of the number said at frame 105, so the sounds after
    // the last release are the praise alone.
    auto [input, last] = tap_all_right(screen, c.n, 120, 10);
    input += std::to_string(last + 4) + " dump\n";
    auto trace = run(input, {screen, last + 100, 1});
    EXPECT_TRUE(contains(trace, std::to_string(last) + " play snd_num_drop 0")) << screen;
    EXPECT_EQ(from_frame(trace, last + 1, "play"), Lines{std::to_string(last + 4) + " play snd_yeah 0"})
        << screen;
    auto dump = parse_dump(lines_at(trace, last + 4));
    EXPECT_TRUE(of_kind(dump, "obj_identify_" + std::to_string(c.n)).empty());
    EXPECT_EQ(of_kind(dump, "obj_ide_next_room").size(), 1u);
    EXPECT_EQ(with_verb(trace, "screen").back(), std::to_string(last + 95) + " screen " + c.next);
  }
}

TEST(Identification, DoneBeforeTheNumberIsSaidTheNumberNeverComes) {
  auto [input, last] = tap_all_right("rm_identify_1", 1, 1, 2);
  // The screen changes 95 frames after the last release and the number is due at 105, so the taps
  // must end before frame 10. Four items end at 8 and leave at 103.
  ASSERT_LT(last + 95, 105);
  auto trace = run(input, {"rm_identify_1", 200, 1});
  EXPECT_TRUE(contains(trace, "5 play snd_lets_tap_the_number 1"));
  EXPECT_FALSE(contains(trace, "105 play snd_1 1"));
  EXPECT_TRUE(contains(trace, std::to_string(last + 95) + " screen rm_identify_2"));
}

TEST(Identification, AWrongItemSaysNoAndShakes) {
  const Dumped wrong = of_kind(dump_screen("rm_identify_3"), "obj_identify_wrong_1").front();
  std::string input = tap_at(wrong.cx(), wrong.cy(), 20);
  for (int f = 21; f <= 33; ++f) input += std::to_string(f) + " dump\n";
  auto trace = run(input, {"rm_identify_3", 40, 1});
  EXPECT_TRUE(contains(trace, "21 play snd_no 0"));
  // Offsets from the resting x for frames 21 to 33: out to -5 at frame 23, across to 5 at 28, and
  // at rest from 31 on.
  const int expected[] = {-2, -4, -5, -3, -1, 1, 3, 5, 4, 2, 0, 0, 0};
  for (int i = 0; i < 13; ++i) {
    auto items = of_kind(parse_dump(lines_at(trace, 21 + i)), "obj_identify_wrong_1");
    EXPECT_DOUBLE_EQ(items.front().x, wrong.x + expected[i]) << "frame " << 21 + i;
    EXPECT_DOUBLE_EQ(items.front().y, wrong.y);
  }
  // Being back at the resting x is not enough: the field must also read 0 by the last dump.
  EXPECT_EQ(of_kind(parse_dump(lines_at(trace, 33)), "obj_identify_wrong_1").front().field("anim_run"),
            "0");
}

}  // namespace
}  // namespace ts::test
