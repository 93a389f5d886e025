// The Hindi screens as the content holds them, walked whole.
#include <algorithm>
#include <regex>

#include <gtest/gtest.h>

#include "hindi_support.h"

namespace ts::test {
namespace {

const Content& content() { return real().content; }

// An unknown name is recorded as a failure but doesn't end the test; the caller gets kNone and
// goes on. ASSERT macros can't be used here because the function returns a value.
int position(const std::string& name) {
  const ScreenId id = content().screen_id(name);
  EXPECT_NE(id, kNone) << name;
  return id;
}

const Screen& screen(const std::string& name) { return content().screens.at(content().screen_id(name)); }

int count(const std::vector<std::string>& kinds, const std::string& kind) {
  return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
}

// The text shown by the first placement of `kind` on `screen`.
std::string shown(const std::string& name, const std::string& kind) {
  for (const auto& p : screen(name).instances) {
    if (real().registry.name(p.kind) != kind) continue;
    // A picture set on the placement wins over the default picture of its kind.
    const PictureId pic = p.picture != kNone ? p.picture : content().kind_picture.at(p.kind);
    if (pic == kNone) return "";
    const Drawing& d = content().pictures.at(pic).frames.at(0);
    // Only the first frame is read, and the caption stands in when the drawing has no text.
    return d.text.empty() ? d.caption : d.text;
  }
  // A kind that isn't on the screen gives the same empty result as a kind without a picture, so
  // callers that need to tell them apart must count the kind as well.
  return "";
}

const Clip& clip(const std::string& name) {
  const ClipId id = content().clip_id(name);
  // There is no clip to return a reference to, so a missing name throws, which GoogleTest reports
  // as a failure of the running test.
  if (id == kNone) throw std::runtime_error("no clip " + name);
  return content().clips.at(id);
}

// One matching character is enough, so mixed text counts as Devanagari and an empty string
// doesn't. For example अ, U+0905, is E0 A4 85 and matches on its first two bytes. The casts matter
// where char is signed, since a byte of 0xE0 would then be negative and never equal 0xE0.
bool devanagari(const std::string& s) {
  // U+0900 to U+097F are E0 A4 80 to E0 A5 BF in UTF-8.
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (static_cast<unsigned char>(s[i]) == 0xE0 &&
        (static_cast<unsigned char>(s[i + 1]) == 0xA4 || static_cast<unsigned char>(s[i + 1]) == 0xA5))
      return true;
  return false;
}

struct Series {
  std::string prefix;
  int count;
  // Pads numbers below 10 with a zero, so the matras run from rm_hindi_matras_01 to
  // rm_hindi_matras_11 while the other series start at plain 1.
  bool two_digits;
  std::string name(int n) const {
    return prefix + (two_digits && n < 10 ? "0" : "") + std::to_string(n);
  }
};

// The counts here are the expected lengths. A series that grows needs its count changed here, and
// the totals and loops that spell out their own numbers changed with it.
const Series kSeries[] = {{"rm_hindi_achulu_", 13, false},
                          {"rm_hindi_hallulu_", 36, false},
                          {"rm_hindi_matras_", 11, true},
                          {"rm_hindi_phonics_", 49, false},
                          {"rm_tracing_hindi_numbers_", 20, false}};

TEST(HindiContent, EachSeriesStandsTogetherInOrderAndEndsWhereItShould) {
  for (const Series& s : kSeries) {
    SCOPED_TRACE(s.prefix);
    const int start = position(s.name(1));
    // Neighbouring numbers must have neighbouring screen ids: with the first screen at id 40,
    // number 3 has to be at 42.
    for (int n = 2; n <= s.count; ++n) EXPECT_EQ(position(s.name(n)), start + n - 1) << s.name(n);
    // Looks one past the end, so a series that gained a screen fails here instead of leaving it
    // unchecked.
    EXPECT_EQ(content().screen_id(s.name(s.count + 1)), kNone);
  }
  EXPECT_NE(content().screen_id("rm_letters_menu"), kNone);
  // Ties the pattern in hindi_screens() to the table above: 129 numbered screens and the letters
  // menu make 130.
  EXPECT_EQ(hindi_screens().size(), 13u + 36 + 11 + 49 + 20 + 1);
}

TEST(HindiContent, EveryScreenLeadsBackToTheHindiMenuAndPagesOnlyWithinItsSeries) {
  for (const Series& s : kSeries) {
    for (int n = 1; n <= s.count; ++n) {
      SCOPED_TRACE(s.name(n));
      auto kinds = kinds_on(s.name(n));
      EXPECT_EQ(count(kinds, "obj_backtohindi"), 1);
      EXPECT_EQ(count(kinds, "obj_btn_reset"), 1);
      // The first screen has no left button and the last no right one, which keeps paging from
      // running into a neighbouring series.
      EXPECT_EQ(count(kinds, "obj_btn_left"), n > 1 ? 1 : 0);
      EXPECT_EQ(count(kinds, "obj_btn_right"), n < s.count ? 1 : 0);
    }
  }
  auto menu = kinds_on("rm_letters_menu");
  EXPECT_EQ(count(menu, "obj_backtohindi"), 1);
  EXPECT_EQ(count(menu, "obj_btn_left") + count(menu, "obj_btn_right"), 0);
}

TEST(HindiContent, TheAlphabetClipsStandInAlphabetOrderVowelsFirst) {
  // In order, not necessarily side by side: clips with an index of their own
  // (the matching tiles' praise at 393 to 397) may stand between them.
  ClipId previous = kNone;
  for (int n = 1; n <= 49; ++n) {
    const std::string name = "snd_hindi_alphabet_" + std::to_string(n);
    // Stops the test at a missing clip, because the checks below need a real id and clip() would
    // throw.
    ASSERT_NE(content().clip_id(name), kNone) << name;
    EXPECT_GT(content().clip_id(name), previous) << name;
    previous = content().clip_id(name);
    EXPECT_EQ(clip(name).voice, "hi") << name;
    EXPECT_TRUE(devanagari(clip(name).words)) << name;
  }
  // Together with the loop this fixes the count at exactly 49.
  EXPECT_EQ(content().clip_id("snd_hindi_alphabet_50"), kNone);
  EXPECT_EQ(clip("snd_hindi_alphabet_1").words, "अ");
  EXPECT_EQ(clip("snd_hindi_alphabet_13").words, "अः");
  EXPECT_EQ(clip("snd_hindi_alphabet_14").words, "क");
  EXPECT_EQ(clip("snd_hindi_alphabet_49").words, "ज्ञ");
}

// The words of the clip are the reference, and three drawings are held against them: the alphabet
// screen, the phonics screen and the card on the letters menu.
TEST(HindiContent, EveryLetterShownIsTheLetterItsSpeakerSays) {
  for (int m = 1; m <= 49; ++m) {
    const std::string said = clip("snd_hindi_alphabet_" + std::to_string(m)).words;
    // Turns the running number into the one within its series: 13 stays achulu_13, 14 becomes
    // hallulu_1 and 49 becomes hallulu_36.
    const std::string n = std::to_string(m <= 13 ? m : m - 13);
    const std::string series = m <= 13 ? "achulu_" : "hallulu_";
    const std::string alphabet_screen = "rm_hindi_" + series + n;
    EXPECT_EQ(count(kinds_on(alphabet_screen), "obj_hindi_" + series + n), 1) << alphabet_screen;
    EXPECT_EQ(shown(alphabet_screen, "obj_hindi_" + series + n), said) << alphabet_screen;
    const std::string phonics = "rm_hindi_phonics_" + std::to_string(m);
    EXPECT_EQ(shown(phonics, "obj_hindi_phonics_let_" + std::to_string(m)), said) << phonics;
    EXPECT_EQ(shown("rm_letters_menu", "obj_hindi_letters_menu_" + std::to_string(m)), said);
  }
}

TEST(HindiContent, EachPhonicsScreenHoldsItsLetterPictureAndEnglishWordOfOneNumber) {
  // Needs digits and a further underscore right after the family name, so obj_hindi_phonics_let_7
  // isn't counted as a picture. The second group is the number that must agree with the screen.
  const std::regex numbered("obj_hindi_(phonics|eng_words)_([0-9]+)_.*");
  for (int n = 1; n <= 49; ++n) {
    const std::string name = "rm_hindi_phonics_" + std::to_string(n);
    SCOPED_TRACE(name);
    auto kinds = kinds_on(name);
    EXPECT_EQ(count(kinds, "obj_hindi_phonics_let_" + std::to_string(n)), 1);
    int pictures = 0, words = 0;
    for (const auto& k : kinds) {
      std::smatch m;
      if (!std::regex_match(k, m, numbered)) continue;
      EXPECT_EQ(m[2], std::to_string(n)) << k;
      (m[1] == "phonics" ? pictures : words)++;
    }
    // These letters have neither picture nor English word; any other screen must have exactly one
    // of each.
    const bool letter_only = n == 18 || n == 23 || n == 28;
    EXPECT_EQ(pictures, letter_only ? 0 : 1);
    EXPECT_EQ(words, letter_only ? 0 : 1);
  }
}

TEST(HindiContent, EachPictureSaysTheWordItsLetterEndsWith) {
  for (int n = 1; n <= 49; ++n) {
    if (n == 18 || n == 23 || n == 28) continue;
    const std::string name = "rm_hindi_phonics_" + std::to_string(n);
    SCOPED_TRACE(name);
    // Found by a prefix that ends in an underscore, so that number 1 doesn't also match kinds
    // numbered 10 to 19.
    std::string picture;
    for (const auto& k : kinds_on(name))
      if (k.rfind("obj_hindi_phonics_" + std::to_string(n) + "_", 0) == 0) picture = k;
    auto trace = run(tap(name, picture, 100), {name, 120, 1});
    auto plays = from_frame(trace, 0, "play");
    // Letter, connector, word and the reply to the tap make four plays. The assertion also guards
    // the indexing below.
    ASSERT_EQ(plays.size(), 4u);
    // Cuts the frame and verb off the chain's third play, leaving the clip name with its closing
    // argument, such as "snd_hindi_phonics_anaar 0".
    const std::string word = plays[2].substr(plays[2].find("snd_"));
    // Dropping the last two characters removes that " 0", as the picture plays the same clip with
    // 1. The release at 101 plus four frames gives 105.
    EXPECT_EQ(plays[3], "105 play " + word.substr(0, word.size() - 2) + " 1");
    EXPECT_TRUE(devanagari(clip(word.substr(0, word.size() - 2)).words));
  }
}

TEST(HindiContent, MatraScreensHoldTheirPairAndNumbersScreensTheirNarrator) {
  for (int n = 1; n <= 11; ++n) {
    const std::string name = std::string("rm_hindi_matras_") + (n < 10 ? "0" : "") + std::to_string(n);
    auto kinds = kinds_on(name);
    // The sixth matra's kind is spelled ob_ in the content, and its partner obj_hindi_matras_6_6
    // isn't. The kinds carry plain numbers even where the screen name is padded.
    const std::string self = (n == 6 ? "ob_hindi_matras_" : "obj_hindi_matras_") + std::to_string(n);
    EXPECT_EQ(count(kinds, self), 1) << name;
    EXPECT_EQ(count(kinds, "obj_hindi_matras_" + std::to_string(n) + "_" + std::to_string(n)), 1) << name;
  }
  for (int n = 1; n <= 20; ++n) {
    const std::string name = "rm_tracing_hindi_numbers_" + std::to_string(n);
    EXPECT_EQ(count(kinds_on(name), "obj_hindi_numbers_audio_ctrl"), 1) << name;
    EXPECT_TRUE(devanagari(clip("snd_hind_numb_" + std::to_string(n)).words)) << name;
  }
}

TEST(HindiContent, HindiClipsAreWrittenInDevanagariAndEnglishOnesAreNot) {
  // The optional i lets the first pattern take in the snd_hind_numb_ clips too. The second picks
  // out the English words that share the Hindi prefix.
  const std::regex hindi("snd_hind(i)?_.*"), english("snd_hindi_phonics_eng_.*");
  int seen = 0;
  for (const auto& c : content().clips) {
    if (!std::regex_match(c.name, hindi)) continue;
    ++seen;
    const bool in_english = std::regex_match(c.name, english);
    EXPECT_EQ(c.voice, in_english ? "en" : "hi") << c.name;
    EXPECT_EQ(devanagari(c.words), !in_english) << c.name;
  }
  // Keeps the loop from passing on too few clips: 49 letters, the connector, 46 words (49 less the
  // three letter-only screens), 28 English words, 11 matras and 20 numbers, 155 in all.
  EXPECT_EQ(seen, 49 + 1 + 46 + 28 + 11 + 20);
  // These names lack the Hindi prefix, so the loop above skips them and their voice is checked
  // here.
  for (const char* shared : {"snd_Pomegranate", "snd_mango", "snd_owl", "snd_juice", "snd_king"})
    EXPECT_EQ(clip(shared).voice, "en") << shared;
}

}  // namespace
}  // namespace ts::test
