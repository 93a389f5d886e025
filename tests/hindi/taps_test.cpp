// Taps on the Hindi pictures, words, matras and letter cards, and what every
// Hindi screen stops as it ends.
#include <algorithm>

#include <gtest/gtest.h>

#include "hindi_support.h"

namespace ts::test {
namespace {

// The clip is the expected reply, given in full because some kinds play a clip whose name differs
// from their own.
struct Tapped {
  std::string screen, kind, clip;
};

class TapStopsEverythingFirst : public ::testing::TestWithParam<Tapped> {};

// Tapped at 100, when everything that speaks by itself has spoken.
TEST_P(TapStopsEverythingFirst, ThenSaysItsClipFourFramesLater) {
  const Tapped& t = GetParam();
  auto trace = run(tap(t.screen, t.kind, 100), {t.screen, 140, 1});
  // The release at 101 silences everything in that frame, and the reply follows at 101 + 4.
  EXPECT_EQ(sounds_from(trace, 100), (Lines{"101 stopall", "105 play " + t.clip + " 1"}));
  // The one screen line is the opening of the starting screen, so the tap must not have led
  // anywhere.
  EXPECT_EQ(with_verb(trace, "screen").size(), 1u) << "no screen change";
}

// Takes in pictures, English words, both matras of a pair and the menu cards. A matra's clip
// number is one above its own: matra 1 says snd_hindi_matra_2 and matra 11 says
// snd_hindi_matra_12.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TapStopsEverythingFirst,
    ::testing::Values(
        Tapped{"rm_hindi_phonics_1", "obj_hindi_phonics_1_pomegranate", "snd_hindi_phonics_anaar"},
        Tapped{"rm_hindi_phonics_1", "obj_hindi_eng_words_1_pomegranate", "snd_Pomegranate"},
        Tapped{"rm_hindi_phonics_34", "obj_hindi_eng_words_34_kite", "snd_kite"},
        Tapped{"rm_hindi_phonics_43", "obj_hindi_phonics_43_foot", "snd_hindi_phonics_sharbath"},
        Tapped{"rm_hindi_phonics_47", "obj_hindi_eng_words_47_warior", "snd_hindi_phonics_eng_warrior"},
        Tapped{"rm_hindi_phonics_49", "obj_hindi_phonics_49_knowledge", "snd_hindi_phonics_znani"},
        Tapped{"rm_hindi_matras_01", "obj_hindi_matras_1", "snd_hindi_matra_2"},
        Tapped{"rm_hindi_matras_01", "obj_hindi_matras_1_1", "snd_hindi_matra_2"},
        Tapped{"rm_hindi_matras_06", "ob_hindi_matras_6", "snd_hindi_matra_7"},
        Tapped{"rm_hindi_matras_11", "obj_hindi_matras_11_11", "snd_hindi_matra_12"},
        Tapped{"rm_letters_menu", "obj_hindi_letters_menu_1", "snd_hindi_alphabet_1"},
        Tapped{"rm_letters_menu", "obj_hindi_letters_menu_49", "snd_hindi_alphabet_49"}));

TEST(HindiTaps, TheEnglishWordCutsOffTheHindiWordOfItsPicture) {
  auto input = tap("rm_hindi_phonics_2", "obj_hindi_phonics_2_mango", 100) +
               tap("rm_hindi_phonics_2", "obj_hindi_eng_words_2_mango", 110);
  // The Hindi word starts at 105 and the second release at 111 stops it. The English word keeps
  // the same four-frame delay and comes at 115.
  auto trace = run(input, {"rm_hindi_phonics_2", 140, 1});
  EXPECT_EQ(sounds_from(trace, 100), (Lines{"101 stopall", "105 play snd_hindi_phonics_aam 1",
                                            "111 stopall", "115 play snd_mango 1"}));
}

TEST(HindiTaps, TwoQuickTapsSayTheClipOnceAfterTheSecond) {
  auto input = tap("rm_hindi_phonics_5", "obj_hindi_phonics_5_owl", 100) +
               tap("rm_hindi_phonics_5", "obj_hindi_phonics_5_owl", 102);
  auto trace = run(input, {"rm_hindi_phonics_5", 140, 1});
  // The second release at 103 starts the wait afresh, so the reply due at 105 is dropped and the
  // one at 107 is heard.
  EXPECT_EQ(sounds_from(trace, 100),
            (Lines{"101 stopall", "103 stopall", "107 play snd_hindi_phonics_ollu 1"}));
}

TEST(HindiTaps, AMatraTappedBeforeItsSelfSpeechSaysItOnceAndLeavesItsPairAlone) {
  // The self-speaking kind tapped at 5 speaks at 10, not again at 15.
  auto self = run(tap("rm_hindi_matras_03", "obj_hindi_matras_3", 5), {"rm_hindi_matras_03", 40, 1});
  // The missing line at 15 is the point here: the early reply takes the place of the speech the
  // screen would have made by itself.
  EXPECT_EQ(sounds_from(self, 0), (Lines{"6 stopall", "10 play snd_hindi_matra_4 1"}));
  // The tap-only kind tapped at 5 speaks at 10; its pair still speaks at 15.
  auto other = run(tap("rm_hindi_matras_03", "obj_hindi_matras_3_3", 5), {"rm_hindi_matras_03", 40, 1});
  EXPECT_EQ(sounds_from(other, 0),
            (Lines{"6 stopall", "10 play snd_hindi_matra_4 1", "15 play snd_hindi_matra_4 1"}));
}

TEST(HindiTaps, TheTapOnlyMatraRestartsTheClipItsPairIsSaying) {
  auto trace = run(tap("rm_hindi_matras_01", "obj_hindi_matras_1_1", 20), {"rm_hindi_matras_01", 40, 1});
  // Both matras of the pair use the same clip, so the one begun at 15 is stopped at 21 and starts
  // over at 25.
  EXPECT_EQ(sounds_from(trace, 0),
            (Lines{"15 play snd_hindi_matra_2 1", "21 stopall", "25 play snd_hindi_matra_2 1"}));
}

TEST(HindiTaps, PressingAndSlidingOffRestoresTheSizeAndSaysNothing) {
  // One kind from each group that reacts to a press: picture, letter, tap-only matra and menu
  // card.
  for (const auto& [screen, kind_name] : {std::pair<std::string, std::string>{"rm_hindi_phonics_1", "obj_hindi_phonics_1_pomegranate"},
                                          {"rm_hindi_phonics_1", "obj_hindi_phonics_let_1"},
                                          {"rm_hindi_matras_02", "obj_hindi_matras_2_2"},
                                          {"rm_letters_menu", "obj_hindi_letters_menu_20"}}) {
    const std::string& kind = kind_name;  // a lambda below captures it
    SCOPED_TRACE(kind);
    auto [x, y] = centre_of(screen, kind);
    // Presses on the centre of the object, dumps the state while held, slides away to 960 1060,
    // dumps again and releases there. The dumps at 101 and 103 are what the scale checks read.
    const std::string input = "100 down " + std::to_string(x) + " " + std::to_string(y) +
                              "\n101 dump\n102 move 960 1060\n103 dump\n104 up 960 1060\n";
    auto trace = run(input, {screen, 130, 1});
    auto scale_of = [&](std::int64_t frame) {
      for (const auto& d : parse_dump(lines_at(trace, frame)))
        if (d.kind == kind) return d.xscale;
      // A kind missing from the dump gives a scale that matches neither expected value, so the
      // test fails instead of passing unnoticed.
      return -1.0;
    };
    // The object is drawn at 1.3 times its size while held and must return to 1 as soon as the
    // pointer is off it, before the release.
    EXPECT_DOUBLE_EQ(scale_of(101), 1.3);
    EXPECT_DOUBLE_EQ(scale_of(103), 1);
    // Counted from the press at 100, since the phonics and matra screens have already spoken by
    // themselves before then.
    EXPECT_TRUE(sounds_from(trace, 100).empty());
  }
}

TEST(HindiTaps, LeavingWithinFourFramesOfATapSaysNothingAndStopsAll) {
  // The back button leaves at 111; the picture's reply would come at 113.
  auto back = tap("rm_hindi_phonics_3", "obj_backtohindi", 100);
  auto picture = tap("rm_hindi_phonics_3", "obj_hindi_phonics_3_tamarind", 108);
  // The back tap goes first because its press at 100 comes before the picture's at 108.
  auto trace = run(back + picture, {"rm_hindi_phonics_3", 140, 1});
  // The stop at 109 is the picture's release. The three at 111 come from the letter, picture and
  // English word as the screen ends, and no play follows at 113.
  EXPECT_EQ(sounds_from(trace, 100), (Lines{"101 play snd_button 0", "109 stopall", "111 stopall",
                                            "111 stopall", "111 stopall"}));
  EXPECT_TRUE(contains(trace, "112 screen rm_hindi_menu"));
}

// ------------------------------------------------------------ screen end

// Leaving by the back button at 20 (release 21, away at 31): each speaking
// object stops all clips, the numbers narrator nothing.
TEST(HindiScreenEnd, EverySpeakerButTheNumbersNarratorStopsAllClips) {
  // Ends the test if the list is short or empty; otherwise the loop could pass without visiting
  // all the screens.
  ASSERT_EQ(hindi_screens().size(), 130u);
  for (const auto& screen : hindi_screens()) {
    SCOPED_TRACE(screen);
    auto kinds = kinds_on(screen);
    // Counts placements, not distinct kinds, because each speaking object adds its own stopall
    // line.
    const auto speakers = std::count_if(kinds.begin(), kinds.end(), [](const std::string& k) {
      return hindi_speaker(k) && k != "obj_hindi_numbers_audio_ctrl";
    });
    auto trace = run(tap(screen, "obj_backtohindi", 20), {screen, 40, 1});
    EXPECT_EQ(static_cast<long>(from_frame(trace, 0, "stopall").size()), speakers);
    // All of them fall in the frame where the screen ends, ten after the release at 21, and none
    // at the tap itself.
    for (const auto& l : from_frame(trace, 0, "stopall")) EXPECT_EQ(l, "31 stopall");
    EXPECT_TRUE(from_frame(trace, 0, "stop").empty());
    EXPECT_TRUE(contains(trace, "32 screen rm_hindi_menu"));
    // Pins the count from both sides: a numbers screen must have no speaker to stop, and any other
    // screen at least one, so equal zeros can't hide a screen whose speakers weren't recognised.
    if (screen.rfind("rm_tracing_hindi_numbers_", 0) == 0) EXPECT_EQ(speakers, 0);
    else EXPECT_GT(speakers, 0);
  }
}

}  // namespace
}  // namespace ts::test
