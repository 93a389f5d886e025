// Phonics screens: the chain of letter, "for" and word, and the tappable pictures.
#include <gtest/gtest.h>

#include "english_support.h"

namespace ts::test {
namespace {

// The frames in which "for" and the word start; the letter itself starts in 0. The wait for "for"
// differs by screen, while the word follows 50 frames after it in all four cases, as 30 and 80 in
// rm_room_a.
struct Chain {
  std::string screen, letter, word;
  int for_frame, word_frame;
};

TEST(PhonicsChain, SaysTheLetterAtOnceThenForThenTheWord) {
  for (const Chain& c : {Chain{"rm_room_a", "snd_a", "snd_apple", 30, 80},
                         Chain{"rm_room_d", "snd_d", "snd_dog", 40, 90},
                         Chain{"rm_room_p", "snd_p", "snd_pen", 40, 90},
                         Chain{"rm_room_w", "snd_w", "snd_watch", 50, 100}}) {
    auto trace = run("", {c.screen, 200, 1});
    EXPECT_EQ(plays(trace), (Lines{"0 play " + c.letter + " 0",
                                   std::to_string(c.for_frame) + " play snd_for 0",
                                   std::to_string(c.word_frame) + " play " + c.word + " 0"}))
        << c.screen;
  }
}

// The press falls in the very frame in which "for" starts. The run goes on well past 80, when the
// word would have been due, so its absence shows that leaving the screen ended the chain.
TEST(PhonicsChain, LeavingMidwayLetsForPlayOnAndNeverSaysTheWord) {
  // Released in 31, the next page is asked for in 35.
  auto trace = run(tap("rm_room_a", "obj_btn_right", 30), {"rm_room_a", 200, 1});
  EXPECT_TRUE(contains(trace, "30 play snd_for 0"));
  EXPECT_EQ(lines_at(trace, 35), Lines{"35 stop snd_a"}) << "only the letter picture's own clip";
  EXPECT_TRUE(lines_naming(trace, "snd_apple").empty());
  EXPECT_EQ(lines_at(trace, 36), (Lines{"36 screen rm_room_b", "36 play snd_b 0"}));
}

TEST(PhonicsChain, NextScreensLetterStartsOverTheWordStillPlaying) {
  auto apple = run(tap("rm_room_a", "obj_btn_right", 80), {"rm_room_a", 200, 1});
  // Having the play as the sole line that names the clip also proves that no stop was sent for it:
  // apple has no picture of its own.
  EXPECT_EQ(lines_naming(apple, "snd_apple"), Lines{"80 play snd_apple 0"}) << "never stopped";
  EXPECT_EQ(lines_at(apple, 86), (Lines{"86 screen rm_room_b", "86 play snd_b 0"}));
  // Where the word has a picture, the picture stops its own clip as the screen ends.
  auto dog = run(tap("rm_room_d", "obj_btn_right", 90), {"rm_room_d", 200, 1});
  // Two pictures each stop their own clip here, obj_d and obj_dog.
  EXPECT_EQ(lines_at(dog, 95), (Lines{"95 stop snd_d", "95 stop snd_dog"}));
  EXPECT_EQ(lines_at(dog, 96), (Lines{"96 screen rm_room_e", "96 play snd_e 0"}));
}

// Taps and chain run side by side. The tap on the letter, released in 21, repeats it in 25 but
// shifts neither "for" in 40 nor the word in 90. The release in 95 cuts the word and says it again
// in 99.
TEST(PhonicsChain, TappingThePictureOfTheWordBeingSaidRestartsItAndTheChainGoesOn) {
  auto trace = run(tap("rm_room_z", "obj_z", 20) + tap("rm_room_z", "obj_zebra", 94),
                   {"rm_room_z", 200, 1});
  EXPECT_EQ(trace, (Lines{"0 screen rm_room_z", "0 play snd_z 0", "21 stop snd_z",
                          "25 play snd_z 1", "40 play snd_for 0", "90 play snd_zebra 0",
                          "95 stop snd_zebra", "99 play snd_zebra 1"}));
}

// The first release, in 11, would speak in 15. The second, in 13, starts the four frames over, so
// one play comes in 17; the stop is sent at both releases.
TEST(PhonicsPicture, SilentUntilTappedAndTwoQuickReleasesGiveOneWord) {
  auto trace = run(tap("rm_room_d", "obj_dog", 10) + tap("rm_room_d", "obj_dog", 12),
                   {"rm_room_d", 40, 1});
  EXPECT_EQ(lines_naming(trace, "snd_dog"), (Lines{"11 stop snd_dog", "13 stop snd_dog",
                                                   "17 play snd_dog 1"}));
}

TEST(PhonicsPicture, GrowsWhilePressedAndSlidingOffSaysNothing) {
  auto [x, y] = centre_of("rm_room_k", "obj_k");
  // The pointer leaves the picture in 11 while still down. The scale falls back at once, without
  // waiting for the release, and letting go elsewhere in 12 is no tap.
  auto trace = run(down_at(x, y, 10) + "10 dump\n11 move 960 1060\n11 dump\n" + up_at(960, 1060, 12),
                   {"rm_room_k", 40, 1});
  EXPECT_DOUBLE_EQ(dumped(trace, 10, "obj_k").xscale, 1.3);
  EXPECT_DOUBLE_EQ(dumped(trace, 11, "obj_k").xscale, 1);
  EXPECT_EQ(plays(trace), Lines{"0 play snd_k 0"}) << "only the chain's letter";
}

}  // namespace
}  // namespace ts::test
