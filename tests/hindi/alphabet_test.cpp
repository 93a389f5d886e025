// The vowel and consonant screens: each says its letter by itself, once per visit.
#include <gtest/gtest.h>

#include "hindi_support.h"

namespace ts::test {
namespace {

struct Letter {
  std::string screen;
  // Counts through both series as one alphabet and ends up in the clip name: 1 to 13 are the
  // achulu screens, 14 to 49 the hallulu ones.
  int letter;
};

std::vector<Letter> every_letter() {
  std::vector<Letter> out;
  for (int n = 1; n <= 13; ++n) out.push_back({"rm_hindi_achulu_" + std::to_string(n), n});
  // The offset of 13 carries the numbering on past the first series, so rm_hindi_hallulu_1 expects
  // clip 14 and rm_hindi_hallulu_36 expects clip 49.
  for (int n = 1; n <= 36; ++n) out.push_back({"rm_hindi_hallulu_" + std::to_string(n), 13 + n});
  return out;
}

TEST(HindiAlphabet, EachScreenSaysItsLetterFifteenFramesAfterItOpens) {
  // The whole list of sound lines is compared, so a second play or a stray stop fails as surely as
  // a missing letter.
  for (const Letter& l : every_letter())
    EXPECT_EQ(sounds_from(run("", {l.screen, 120, 1}), 0),
              Lines{"15 play snd_hindi_alphabet_" + std::to_string(l.letter) + " 1"})
        << l.screen;
}

TEST(HindiAlphabet, ATapOnTheLetterPlaysAndStopsNothing) {
  // One tap falls before the letter is due at 15 and one after it has started; both must leave the
  // same single line.
  for (std::int64_t frame : {5, 30}) {
    auto trace = run(tap("rm_hindi_hallulu_1", "obj_hindi_hallulu_1", frame), {"rm_hindi_hallulu_1", 60, 1});
    EXPECT_EQ(sounds_from(trace, 0), Lines{"15 play snd_hindi_alphabet_14 1"}) << frame;
  }
}

TEST(HindiAlphabet, LeavingBeforeFifteenFramesSaysNothingAndAfterStopsAll) {
  // The release at 2 plays the button sound, and the screen ends at 12, three frames before the
  // letter is due.
  auto early = run(tap("rm_hindi_achulu_5", "obj_backtohindi", 1), {"rm_hindi_achulu_5", 60, 1});
  EXPECT_TRUE(contains(early, "13 screen rm_hindi_menu"));
  EXPECT_EQ(sounds_from(early, 0), (Lines{"2 play snd_button 0", "12 stopall"}));

  // Paging on while the letter is said stops it before the next letter starts.
  auto paged = run(tap("rm_hindi_achulu_12", "obj_btn_right", 20), {"rm_hindi_achulu_12", 60, 1});
  EXPECT_TRUE(contains(paged, "26 screen rm_hindi_achulu_13"));
  // The next screen opens at 26 and counts its own fifteen frames, which gives 41.
  EXPECT_EQ(sounds_from(paged, 0), (Lines{"15 play snd_hindi_alphabet_12 1", "21 play snd_button 0",
                                          "25 stopall", "41 play snd_hindi_alphabet_13 1"}));
}

TEST(HindiAlphabet, PagingBackAndRestartingSayTheLetterAgain) {
  auto back = run(tap("rm_hindi_hallulu_2", "obj_btn_left", 20), {"rm_hindi_hallulu_2", 60, 1});
  EXPECT_TRUE(contains(back, "26 screen rm_hindi_hallulu_1"));
  EXPECT_EQ(from_frame(back, 0, "play"), (Lines{"15 play snd_hindi_alphabet_15 1", "21 play snd_button 0",
                                                "41 play snd_hindi_alphabet_14 1"}));
  auto restarted = run(tap("rm_hindi_achulu_1", "obj_btn_reset", 30), {"rm_hindi_achulu_1", 60, 1});
  // The release comes at 31 and the letter again at 47, which is fifteen frames counted from 32.
  // Filtering on play leaves any stop lines out of this check.
  EXPECT_EQ(from_frame(restarted, 0, "play"),
            (Lines{"15 play snd_hindi_alphabet_1 1", "47 play snd_hindi_alphabet_1 1"}));
}

}  // namespace
}  // namespace ts::test
