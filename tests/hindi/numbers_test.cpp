// The Hindi numbers narrator: each numbers screen says its number at 15 and
// lets it play on when the screen ends.
#include <gtest/gtest.h>

#include "hindi_support.h"

namespace ts::test {
namespace {

// Shares its name with a helper in the chain tests; the unnamed namespace keeps the two apart at
// link time.
std::string screen_of(int n) { return "rm_tracing_hindi_numbers_" + std::to_string(n); }

TEST(HindiNumbers, EachScreenSaysItsOwnNumberOnceFifteenFramesAfterItOpens) {
  for (int n = 1; n <= 20; ++n)
    EXPECT_EQ(sounds_from(run("", {screen_of(n), 120, 1}), 0),
              Lines{"15 play snd_hind_numb_" + std::to_string(n) + " 0"})
        << screen_of(n);
}

TEST(HindiNumbers, LeavingWithinFifteenFramesSaysNoNumber) {
  // The release is at 2 and the new screen opens at 13, two frames before the number is due.
  // Unlike the letter screens, no stopall is expected.
  auto trace = run(tap(screen_of(4), "obj_backtohindi", 1), {screen_of(4), 60, 1});
  EXPECT_TRUE(contains(trace, "13 screen rm_hindi_menu"));
  EXPECT_EQ(sounds_from(trace, 0), Lines{"2 play snd_button 0"});
}

TEST(HindiNumbers, PagingOnLetsTheNumberPlayIntoTheNextScreen) {
  auto trace = run(tap(screen_of(9), "obj_btn_right", 20), {screen_of(9), 80, 1});
  EXPECT_TRUE(contains(trace, "26 screen rm_tracing_hindi_numbers_10"));
  // This list would show a stop or stopall too, so having none between 15 and 41 proves the first
  // number isn't cut off. The second is due at 26 + 15.
  EXPECT_EQ(sounds_from(trace, 0),
            (Lines{"15 play snd_hind_numb_9 0", "21 play snd_button 0", "41 play snd_hind_numb_10 0"}));
}

TEST(HindiNumbers, PagingBackAndRestartingSayTheNumberAgain) {
  auto back = run(tap(screen_of(20), "obj_btn_left", 20), {screen_of(20), 80, 1});
  EXPECT_TRUE(contains(back, "26 screen rm_tracing_hindi_numbers_19"));
  EXPECT_EQ(from_frame(back, 0, "play"),
            (Lines{"15 play snd_hind_numb_20 0", "21 play snd_button 0", "41 play snd_hind_numb_19 0"}));

  auto restarted = run(tap(screen_of(12), "obj_btn_reset", 30), {screen_of(12), 80, 1});
  // Comparing all sounds, not just plays, shows that a restart doesn't stop the number either. The
  // second count runs from 32 to 47.
  EXPECT_EQ(sounds_from(restarted, 0), (Lines{"15 play snd_hind_numb_12 0", "47 play snd_hind_numb_12 0"}));
}

}  // namespace
}  // namespace ts::test
