// The five senses screens: one sentence 20 frames after each opening, no taps,
// and the sentence plays on past its screen.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

Lines sounds(const Lines& trace) {
  Lines out;
  for (const auto& l : trace)
    if (l.find(" play ") != std::string::npos || l.find(" stop") != std::string::npos) out.push_back(l);
  return out;
}

struct Sense {
  std::string screen, kind, clip;
};

class SenseScreen : public ::testing::TestWithParam<Sense> {};

TEST_P(SenseScreen, SaysItsSentenceOnceAndIgnoresTaps) {
  const Sense& s = GetParam();
  auto trace = run(tap(s.screen, s.kind, 5) + tap(s.screen, s.kind, 40), {s.screen, 120, 1});
  EXPECT_EQ(sounds(trace), Lines{"20 play " + s.clip + " 0"});
}

INSTANTIATE_TEST_SUITE_P(Senses, SenseScreen,
                         ::testing::Values(Sense{"rm_sense_eyes", "obj_so_eyes_3", "snd_eyes_to_see"},
                                           Sense{"rm_sense_ear", "obj_so_ear_4", "snd_ear_to_hear"},
                                           Sense{"rm_sense_nose", "obj_so_nose_3", "snd_nose_to_smell"},
                                           Sense{"rm_sense_tongue", "obj_so_tongue_3", "snd_tongue_to_taste"},
                                           Sense{"rm_sense_skin", "obj_so_skin_3", "snd_skin_to_feel"}));

TEST(Senses, LeavingWithinTwentyFramesSaysNothingOfThatScreen) {
  // Released in 3, the page button changes the screen in 8; the ear speaks 20 frames later.
  auto trace = run(tap("rm_sense_eyes", "obj_btn_right", 2), {"rm_sense_eyes", 60, 1});
  EXPECT_TRUE(contains(trace, "8 screen rm_sense_ear"));
  EXPECT_EQ(sounds(trace), (Lines{"3 play snd_button 0", "28 play snd_ear_to_hear 0"}));
}

TEST(Senses, TheSentencePlaysOnOverTheNextScreenAndPagingBackSaysItAgain) {
  // Eyes at 20; next released at 31 (ear from 36, says at 56); back released at 61 (eyes from 66, says at 86).
  auto trace = run(tap("rm_sense_eyes", "obj_btn_right", 30) + tap("rm_sense_ear", "obj_btn_left", 60),
                   {"rm_sense_eyes", 120, 1});
  EXPECT_TRUE(contains(trace, "36 screen rm_sense_ear"));
  EXPECT_TRUE(contains(trace, "66 screen rm_sense_eyes"));
  EXPECT_EQ(sounds(trace), (Lines{"20 play snd_eyes_to_see 0", "31 play snd_button 0",
                                  "56 play snd_ear_to_hear 0", "61 play snd_button 0",
                                  "86 play snd_eyes_to_see 0"}));
}

TEST(Senses, TheBackButtonLeadsToTheScienceMenuWithoutStoppingTheSentence) {
  auto trace = run(tap("rm_sense_skin", "obj_backtogs", 25), {"rm_sense_skin", 60, 1});
  EXPECT_TRUE(contains(trace, "37 screen rm_gs"));
  EXPECT_EQ(sounds(trace), (Lines{"20 play snd_skin_to_feel 0", "26 play snd_button 0"}));
}

}  // namespace
}  // namespace ts::test
