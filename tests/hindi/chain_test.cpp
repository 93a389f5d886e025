// The Hindi phonics letters: the chain of letter, connector and word, and the
// tap that says the letter again at once while the chain goes on.
#include <gtest/gtest.h>

#include "hindi_support.h"

namespace ts::test {
namespace {

// These three helpers put one number into the screen, letter kind and clip names, so a test can't
// mix two letters by mistake.
std::string screen_of(int n) { return "rm_hindi_phonics_" + std::to_string(n); }
std::string letter_of(int n) { return "obj_hindi_phonics_let_" + std::to_string(n); }
std::string alphabet(int n) { return "snd_hindi_alphabet_" + std::to_string(n); }

struct Chain {
  int letter;
  // The full clip name, because the word can't be worked out from the letter's number.
  std::string word;
};

class FullChain : public ::testing::TestWithParam<Chain> {};

// The gaps are 25 frames from letter to connector and 40 from connector to word. All sounds from
// frame 0 are compared, so an extra or reordered one fails too.
TEST_P(FullChain, SaysLetterConnectorAndWordAt30_55_95) {
  const Chain& c = GetParam();
  auto trace = run("", {screen_of(c.letter), 200, 1});
  EXPECT_EQ(sounds_from(trace, 0), (Lines{"30 play " + alphabet(c.letter) + " 0",
                                          "55 play snd_hindi_phonics_sey 0", "95 play " + c.word + " 0"}));
}

// A sample of the letters: both ends of the range, the 13 to 14 step between the two alphabet
// series, and one from the later consonants.
INSTANTIATE_TEST_SUITE_P(Letters, FullChain,
                         ::testing::Values(Chain{1, "snd_hindi_phonics_anaar"}, Chain{13, "snd_hindi_phonics_aha"},
                                           Chain{14, "snd_hindi_phonics_kamal"},
                                           Chain{43, "snd_hindi_phonics_sharbath"},
                                           Chain{49, "snd_hindi_phonics_znani"}));

TEST(LetterOnly, SaysItsLetterAt30AndOnEachTapAndNothingElse) {
  // These three letters have no picture or word on their screens, so neither the connector at 55
  // nor a word at 95 may appear.
  for (int n : {18, 23, 28}) {
    SCOPED_TRACE(n);
    auto trace = run(tap(screen_of(n), letter_of(n), 120), {screen_of(n), 250, 1});
    // The press at 120 is released at 121, where the stop must come before the play in the same
    // frame; the other way round would silence the new letter.
    EXPECT_EQ(sounds_from(trace, 0), (Lines{"30 play " + alphabet(n) + " 0", "121 stopall",
                                            "121 play " + alphabet(n) + " 0"}));
  }
}

struct TapCase {
  const char* name;
  std::int64_t tap;  // the press; the release is one frame later
  // The complete list of sounds from frame 0, chain and tap together, in trace order.
  Lines sounds;
};

class TapOnTheLetter : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapOnTheLetter, SaysTheLetterAtTheReleaseAndLeavesTheChainAlone) {
  const TapCase& c = GetParam();
  auto trace = run(tap(screen_of(7), letter_of(7), c.tap), {screen_of(7), 200, 1});
  EXPECT_EQ(sounds_from(trace, 0), c.sounds);
}

// The taps are released at 11, 60 and 120: before the chain starts, between connector and word,
// and after the word. In all three the chain's lines stay at 30, 55 and 95, which shows that a tap
// doesn't move its timers. The lambda uses the case name as the test's suffix, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Frames, TapOnTheLetter,
    ::testing::Values(
        TapCase{"before_the_letter", 10,
                {"11 stopall", "11 play snd_hindi_alphabet_7 0", "30 play snd_hindi_alphabet_7 0",
                 "55 play snd_hindi_phonics_sey 0", "95 play snd_hindi_phonics_rushi 0"}},
        TapCase{"during_the_connector", 59,
                {"30 play snd_hindi_alphabet_7 0", "55 play snd_hindi_phonics_sey 0", "60 stopall",
                 "60 play snd_hindi_alphabet_7 0", "95 play snd_hindi_phonics_rushi 0"}},
        TapCase{"after_the_word", 119,
                {"30 play snd_hindi_alphabet_7 0", "55 play snd_hindi_phonics_sey 0",
                 "95 play snd_hindi_phonics_rushi 0", "120 stopall", "120 play snd_hindi_alphabet_7 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// GoogleTest registers the parameterised suite as Frames/TapOnTheLetter, so this plain test can
// share the name without clashing with the fixture.
TEST(TapOnTheLetter, QuickTapsEachStopTheLastLetterAndSayItAgain) {
  // The scripts are joined in frame order. The second press comes at 102, one frame after the
  // first release at 101.
  auto trace = run(tap(screen_of(20), letter_of(20), 100) + tap(screen_of(20), letter_of(20), 102),
                   {screen_of(20), 130, 1});
  EXPECT_EQ(sounds_from(trace, 100), (Lines{"101 stopall", "101 play snd_hindi_alphabet_20 0", "103 stopall",
                                            "103 play snd_hindi_alphabet_20 0"}));
}

TEST(TapOnThePicture, StopsTheChainsClipButNotItsTimers) {
  // The release at 60 stops the sound and the picture answers four frames later, at 64. The word
  // at 95 still comes, so the same clip is played twice.
  auto trace = run(tap(screen_of(16), "obj_hindi_phonics_16_elephant", 59), {screen_of(16), 200, 1});
  EXPECT_EQ(sounds_from(trace, 0),
            (Lines{"30 play snd_hindi_alphabet_16 0", "55 play snd_hindi_phonics_sey 0", "60 stopall",
                   "64 play snd_hindi_phonics_ghaj 1", "95 play snd_hindi_phonics_ghaj 0"}));
}

TEST(LeavingMidChain, StopsAllAndNothingOfTheChainFollows) {
  // Back at 40: away at 51, after the letter and before the connector.
  auto trace = run(tap(screen_of(33), "obj_backtohindi", 40), {screen_of(33), 200, 1});
  // Three stops fall in one frame because the letter, the picture and the English word each stop
  // all clips as the screen ends. The connector due at 55 must not appear.
  EXPECT_EQ(sounds_from(trace, 0), (Lines{"30 play snd_hindi_alphabet_33 0", "41 play snd_button 0",
                                          "51 stopall", "51 stopall", "51 stopall"}));
  EXPECT_TRUE(contains(trace, "52 screen rm_hindi_menu"));
}

TEST(Restart, RunsTheChainAgainFromTheLetter) {
  auto trace = run(tap(screen_of(2), "obj_btn_reset", 40), {screen_of(2), 200, 1});
  // The second chain counts from 42, just after the release at 41: 42 + 30 = 72, 42 + 55 = 97 and
  // 42 + 95 = 137.
  EXPECT_EQ(from_frame(trace, 0, "play"),
            (Lines{"30 play snd_hindi_alphabet_2 0", "72 play snd_hindi_alphabet_2 0",
                   "97 play snd_hindi_phonics_sey 0", "137 play snd_hindi_phonics_aam 0"}));
}

}  // namespace
}  // namespace ts::test
