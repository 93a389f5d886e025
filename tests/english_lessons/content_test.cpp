// The English lesson screens as the content holds them, checked whole.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "english_support.h"

namespace ts::test {
namespace {

const Content& content() { return real().content; }
const std::string& kind_name(KindId id) { return real().registry.name(id); }

// Lists a name once per placed instance, in the order of the content, so duplicates stay visible
// to count_of. The index must be that of an existing screen.
std::vector<std::string> kinds_on(int screen) {
  std::vector<std::string> out;
  for (const auto& p : content().screens[screen].instances) out.push_back(kind_name(p.kind));
  return out;
}

int count_of(const std::vector<std::string>& kinds, const std::string& kind) {
  return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
}

// rfind with position 0 can match just at the start, which makes it a prefix test. Both spellings
// occur in the content: obj_backtoenglish has one underscore, obj__backtocapitalletters has two.
bool is_back_button(const std::string& kind) {
  return kind.rfind("obj_back", 0) == 0 || kind.rfind("obj__back", 0) == 0;
}

// Runs parallel to kPhonicsWords: the letter at index i belongs to the word at index i, as 3 gives
// "d" and "dog". Keep the order and the length of both the same.
const std::string kLetters = "abcdefghijklmnopqrstuvwxyz";
const std::vector<std::string> kPhonicsWords = {
    "apple", "ball",  "cat",    "dog", "elephant", "fish",  "goat", "house",    "icecream",
    "jug",   "kite",  "lion",   "mango", "nest",   "owl",   "pen",  "queen",    "rabbit",
    "sun",   "tiger", "umbrella", "van", "watch",  "xylophone", "yoyo", "zebra"};
// The 17 of the 26 phonics words that also have a tappable picture named obj_ plus the word. The
// other nine, such as apple and pen, must have none in their rooms.
const std::set<std::string> kWordPictures = {"dog",   "goat",  "kite", "lion",     "mango", "nest",
                                             "owl",   "queen", "rabbit", "sun",    "tiger", "umbrella",
                                             "van",   "watch", "xylophone", "yoyo", "zebra"};

// A run of screens that stand next to each other in the content, from first to first + length - 1.
// back is the one back button that all of them share.
struct Series {
  std::string first;
  int length;
  std::string back;
  std::vector<std::string> kinds;  // the members that its screens place, each once
};

std::vector<std::string> prefixed(const std::string& prefix, const std::vector<std::string>& words) {
  std::vector<std::string> out;
  for (const auto& w : words) out.push_back(prefix + w);
  return out;
}

std::vector<std::string> letters(const std::string& prefix) {
  std::vector<std::string> out;
  for (char l : kLetters) out.push_back(prefix + l);
  return out;
}

// Makes 26 word texts, 26 letters and 17 word pictures, 69 kinds in all, spread over the 26 rooms.
std::vector<std::string> phonics_kinds() {
  auto out = prefixed("obj_t_", kPhonicsWords);
  for (const auto& k : letters("obj_")) out.push_back(k);
  for (const auto& w : kWordPictures) out.push_back("obj_" + w);
  return out;
}

// Ten kinds for each article. The test of the article screens counts on that ten as well.
std::vector<std::string> article_kinds() {
  auto out = prefixed("obj_article_a_", {"book", "bat", "clock", "computer", "dog", "girl",
                                          "house", "man", "rat", "truck"});
  for (const auto& k : prefixed("obj_article_an_", {"apple", "eagle", "egg", "elephant", "eraser",
                                                    "icecream", "old_man", "old_ostrich",
                                                    "old_umbrella", "eye"}))
    out.push_back(k);
  for (const auto& k : prefixed("obj_article_the_", {"earth", "east", "internet", "king", "lake",
                                                     "moon", "rain", "sky", "sun", "water"}))
    out.push_back(k);
  return out;
}

// Built at the first call and shared afterwards. The order matters in one place: the stroke
// screens must stay third, because another test takes them by index 2. The kind names have to
// match the content letter for letter, odd spellings such as grsndfather included.
const std::vector<Series>& all_series() {
  static const std::vector<Series> series = {
      {"rm_clap", 8, "obj_backtoenglish",
       {"obj_clap", "obj_cycling", "obj_dance", "obj_dumping", "obj_eating", "obj_running",
        "obj_sitting", "obj_walk"}},
      {"rm_clean", 7, "obj_backtoenglish",
       {"OBJ_clean", "OBJ_cover", "OBJ_dustbins", "OBJ_help", "OBJ_share", "OBJ_sorry",
        "OBJ_thankyou"}},
      {"rm_standingline", 8, "obj_backtoenglish",
       {"obj_standing_text", "obj_sleeping_text", "obj_leftslantingline_text",
        "obj_right_slanting_text", "obj_downcurve_text", "obj_up_curve_text",
        "obj_right_curve_text", "obj_left_curve_text"}},
      {"rm_tracing_a", 26, "obj_backtoatozlearning", letters("obj_tracing_")},
      {"rm_room_a", 26, "obj_backtocapitalletters", phonics_kinds()},
      {"rm_a", 3, "obj_backto_articles", article_kinds()},
      {"rm_rhyming_words_cat", 5, "obj_backtoenglish",
       prefixed("obj_rhyming_words_", {"bat", "nose_o", "star_o", "bed_o", "rose", "red", "goose",
                                       "juice"})},
      {"rm_opposites_back", 12, "obj_backtoenglish",
       prefixed("obj_opposite_", {"back", "front", "big", "small", "cold", "hot", "cry", "laugh",
                                  "dry", "wet", "fast", "slow", "father", "mother", "grsndfather",
                                  "grsndmother", "heavy", "light", "king", "queen", "on", "under",
                                  "pull", "push", "text_cold", "text_hot", "text_small"})},
  };
  return series;
}

// Walks each series from its first screen to its last, checks the buttons on every page and
// tallies the members. The tally is judged after the walk, because a member may stand on any page
// of its series.
TEST(EnglishLessonContent, EachSeriesStandsTogetherWithItsBackAndPageButtons) {
  for (const Series& s : all_series()) {
    const int first = content().screen_id(s.first);
    ASSERT_NE(first, kNone) << s.first;
    const int last = first + s.length - 1;
    // The loop below indexes the screens up to last, so a series that runs past the end of the
    // list has to stop the test here.
    ASSERT_LT(last, static_cast<int>(content().screens.size())) << s.first;
    std::map<std::string, int> placed;
    for (int i = first; i <= last; ++i) {
      const auto kinds = kinds_on(i);
      const std::string& name = content().screens[i].name;
      int backs = 0;
      // Adds 1 for every back button of whatever name. Together with the next check this rules out
      // a second back button that leads somewhere else.
      for (const auto& k : kinds) backs += is_back_button(k);
      EXPECT_EQ(backs, 1) << name;
      EXPECT_EQ(count_of(kinds, s.back), 1) << name << " goes back with " << s.back;
      // The first page has no left button and the last no right one; pages between have one of
      // each. In rm_a, rm_an, rm_the only rm_an holds both.
      EXPECT_EQ(count_of(kinds, "obj_btn_left"), i > first ? 1 : 0) << name;
      EXPECT_EQ(count_of(kinds, "obj_btn_right"), i < last ? 1 : 0) << name;
      int members = 0;
      // The comma keeps both counts under the one condition: placed runs over the whole series,
      // members over this screen alone.
      for (const auto& k : kinds)
        if (std::find(s.kinds.begin(), s.kinds.end(), k) != s.kinds.end()) ++placed[k], ++members;
      EXPECT_GT(members, 0) << name << " holds none of its series' kinds";
    }
    // Looking up a kind that was not met creates a zero, so a missing member fails as 0 and a
    // doubled one as 2.
    for (const auto& k : s.kinds) EXPECT_EQ(placed[k], 1) << k << " in the series of " << s.first;
    // Neither neighbour of the series holds one of its kinds: the series is whole.
    for (int outside : {first - 1, last + 1}) {
      // A series at either end of the content has no neighbour on that side.
      if (outside < 0 || outside >= static_cast<int>(content().screens.size())) continue;
      for (const auto& k : kinds_on(outside))
        EXPECT_EQ(std::count(s.kinds.begin(), s.kinds.end(), k), 0)
            << k << " on " << content().screens[outside].name;
    }
  }
}

// Goes by letter and not by position in the list, so it catches two screens whose contents were
// swapped, which the series check would let pass.
TEST(EnglishLessonContent, LetterAndPhonicsScreensPairTheirKindsWithTheirLetter) {
  for (size_t i = 0; i < kLetters.size(); ++i) {
    const std::string l(1, kLetters[i]);
    const std::string& word = kPhonicsWords[i];
    const int tracing = content().screen_id("rm_tracing_" + l);
    ASSERT_NE(tracing, kNone) << l;
    EXPECT_EQ(count_of(kinds_on(tracing), "obj_tracing_" + l), 1) << l;
    EXPECT_EQ(count_of(kinds_on(tracing), "obj_btn_reset"), 1) << l;
    const int room = content().screen_id("rm_room_" + l);
    ASSERT_NE(room, kNone) << l;
    const auto kinds = kinds_on(room);
    EXPECT_EQ(count_of(kinds, "obj_t_" + word), 1) << l;
    EXPECT_EQ(count_of(kinds, "obj_" + l), 1) << l;
    // Checks absence too: rm_room_d must hold obj_dog once, while rm_room_a must not hold
    // obj_apple at all.
    EXPECT_EQ(count_of(kinds, "obj_" + word), kWordPictures.count(word) ? 1 : 0) << l;
  }
}

// Sums over all stroke kinds, so it doesn't matter which speaker a screen has as long as there is
// exactly one.
TEST(EnglishLessonContent, StrokeScreensHoldOneSpeakerAndTheTopDesign) {
  const Series& strokes = all_series()[2];
  const int first = content().screen_id(strokes.first);
  for (int i = first; i < first + strokes.length; ++i) {
    const auto kinds = kinds_on(i);
    int speakers = 0;
    for (const auto& k : strokes.kinds) speakers += count_of(kinds, k);
    EXPECT_EQ(speakers, 1) << content().screens[i].name;
    EXPECT_EQ(count_of(kinds, "obj_bg_top_design"), 1) << content().screens[i].name;
  }
}

TEST(EnglishLessonContent, EachArticleScreenHoldsItsOwnArticlesPictures) {
  // The loop variable is a std::string and not a char pointer, so that "rm_" + article joins two
  // strings.
  for (const std::string article : {"a", "an", "the"}) {
    const int screen = content().screen_id("rm_" + article);
    ASSERT_NE(screen, kNone);
    int own = 0;
    for (const auto& k : kinds_on(screen)) {
      if (k.rfind("obj_article_", 0) != 0) continue;
      const size_t from = std::string("obj_article_").size();
      // Cuts out the part between the prefix and the next underscore. In obj_article_an_old_man
      // from is 12 and the underscore is at 14, which leaves "an". Comparing the whole part keeps
      // "a" from matching "an".
      EXPECT_EQ(k.substr(from, k.find('_', from) - from), article) << k << " on rm_" << article;
      ++own;
    }
    // Counts the pictures of whatever article, so with the check above it means ten of the
    // screen's own and no others.
    EXPECT_EQ(own, 10) << "rm_" << article;
  }
}

TEST(EnglishLessonContent, WordsAndVowelsScreensHaveTheirBackButtonsAndSpeakingLetters) {
  const auto words = kinds_on(content().screen_id("rm_vocabulary_building"));
  EXPECT_EQ(count_of(words, "obj_backtovocabulary"), 1);
  // The same set serves the phonics rooms, so a picture added to it is expected on both kinds of
  // screen.
  for (const auto& w : kWordPictures) EXPECT_EQ(count_of(words, "obj_" + w), 1) << w;
  const auto vowels = kinds_on(content().screen_id("rm_vowels"));
  EXPECT_EQ(count_of(vowels, "obj__backtocapitalletters"), 1);
  for (const auto& l : letters("obj_")) EXPECT_EQ(count_of(vowels, l), 1) << l;
}

// The set holds the names still to be found. A clip in it is taken out and checked; other clips
// are skipped, and what is left at the end is missing from the content.
TEST(EnglishLessonContent, EveryLessonClipIsSpokenInEnglish) {
  std::set<std::string> clips = {"snd_for", "snd_article_a", "snd_an", "snd_the", "snd__computer",
                                 "snd_grand_father", "snd_grand_mother", "snd_old_man",
                                 "snd_clean_your_surrounding", "snd_standing_line", "snd_dumping"};
  for (char l : kLetters) clips.insert(std::string("snd_") + l);
  for (const auto& w : kPhonicsWords) clips.insert("snd_" + w);
  for (const auto& c : content().clips) {
    if (!clips.erase(c.name)) continue;
    EXPECT_EQ(c.voice, "en") << c.name;
    EXPECT_FALSE(c.words.empty()) << c.name;
  }
  // The message is evaluated just when the check fails. The set then has an element, so reading
  // begin() is valid.
  EXPECT_TRUE(clips.empty()) << *clips.begin() << " is missing";
}

}  // namespace
}  // namespace ts::test
