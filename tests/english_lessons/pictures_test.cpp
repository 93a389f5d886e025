// Pictures that say their word when tapped: rhyming words, opposites, and the
// words and vowels screens.
#include <gtest/gtest.h>

#include "english_support.h"

namespace ts::test {
namespace {

// growth is what a press adds to the picture's own scale, which need not be 1.
struct Word {
  std::string screen, kind, clip;
  double growth;
};

class TappedWord : public ::testing::TestWithParam<Word> {};

TEST_P(TappedWord, GrowsWhileHeldAndSaysItsWordFourFramesAfterTheRelease) {
  const Word& w = GetParam();
  auto trace = run(hold(w.screen, w.kind, 10, 12), {w.screen, 40, 1});
  // The picture must grow evenly in both directions.
  EXPECT_DOUBLE_EQ(dumped(trace, 10, w.kind).xscale, dumped(trace, 10, w.kind).yscale);
  // Measures the growth from the value dumped as dx and not from 1, so pictures placed at any size
  // can share the check. The subtraction rounds, hence the tolerance.
  EXPECT_NEAR(dumped(trace, 10, w.kind).xscale - std::stod(dumped(trace, 10, w.kind).field("dx")),
              w.growth, 1e-9);
  EXPECT_EQ(plays(trace), Lines{"16 play " + w.clip + " 1"});
  // The release in 12 stops the picture's own clip even though nothing has played yet; the play
  // follows in 16.
  EXPECT_EQ(with_verb(trace, "stop"), Lines{"12 stop " + w.clip});
}

// The growth can't be read off the name: on rm_opposites_big obj_opposite_small grows by 0.2 but
// obj_opposite_big by 0.3. A picture and its text label may share a clip, as with snd_cold.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TappedWord,
    ::testing::Values(
        Word{"rm_rhyming_words_cat", "obj_rhyming_words_bat", "snd_bat", 0.3},
        Word{"rm_rhyming_words_nose", "obj_rhyming_words_nose_o", "snd_nose", 0.3},
        Word{"rm_rhyming_words_goose", "obj_rhyming_words_juice", "snd_juice", 0.3},
        Word{"rm_opposites_cold", "obj_opposite_cold", "snd_cold", 0.2},
        Word{"rm_opposites_cold", "obj_opposite_hot", "snd_hot", 0.2},
        Word{"rm_opposites_cold", "obj_opposite_text_cold", "snd_cold", 0.3},
        Word{"rm_opposites_big", "obj_opposite_small", "snd_small", 0.2},
        Word{"rm_opposites_big", "obj_opposite_text_small", "snd_small", 0.3},
        Word{"rm_opposites_big", "obj_opposite_big", "snd_big", 0.3},
        Word{"rm_opposites_grandfather", "obj_opposite_grsndfather", "snd_grand_father", 0.3},
        Word{"rm_opposites_grandfather", "obj_opposite_grsndmother", "snd_grand_mother", 0.3},
        Word{"rm_vocabulary_building", "obj_xylophone", "snd_xylophone", 0.3},
        Word{"rm_vowels", "obj_e", "snd_e", 0.3},
        Word{"rm_vowels", "obj_t", "snd_t", 0.3}));

// Both kinds use snd_cold, and a stop goes by clip and not by who started it. So the label's
// release in 17 cuts the word that the picture began in 15, and the label says it in 21.
TEST(TappedWord, TheLabelStopsThePicturesWordAndSaysItItself) {
  auto trace = run(tap("rm_opposites_cold", "obj_opposite_cold", 10) +
                       tap("rm_opposites_cold", "obj_opposite_text_cold", 16),
                   {"rm_opposites_cold", 40, 1});
  EXPECT_EQ(trace, (Lines{"0 screen rm_opposites_cold", "11 stop snd_cold", "15 play snd_cold 1",
                          "17 stop snd_cold", "21 play snd_cold 1"}));
}

// Releases in 11 and 21 each give a stop and, four frames later, a play. The back button is
// released in 31 but the screen ends in 41, so the last stop comes just before the new screen in
// 42.
TEST(TappedWord, ReleasingWhileTheWordPlaysRestartsItAndLeavingStopsIt) {
  auto trace = run(tap("rm_opposites_back", "obj_opposite_front", 10) +
                       tap("rm_opposites_back", "obj_opposite_front", 20) +
                       tap("rm_opposites_back", "obj_backtoenglish", 30),
                   {"rm_opposites_back", 60, 1});
  EXPECT_EQ(lines_naming(trace, "snd_front"), (Lines{"11 stop snd_front", "15 play snd_front 1",
                                                     "21 stop snd_front", "25 play snd_front 1",
                                                     "41 stop snd_front"}));
  EXPECT_TRUE(contains(trace, "42 screen rm_english"));
}

// Picks the screens by name from the content, so a new rhyming or opposites screen is covered
// without a change here.
TEST(TappedWord, PictureScreensAreSilentWhenTheyOpen) {
  for (const auto& screen : real().content.screens) {
    const std::string& n = screen.name;
    if (n.rfind("rm_rhyming_words_", 0) != 0 && n.rfind("rm_opposites_", 0) != 0 &&
        n != "rm_vocabulary_building" && n != "rm_vowels")
      continue;
    // Compares the whole trace, so neither a play nor a stop may occur in the run.
    EXPECT_EQ(run("", {n, 60, 1}), Lines{"0 screen " + n});
  }
}

}  // namespace
}  // namespace ts::test
