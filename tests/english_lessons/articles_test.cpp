// Article pictures: silence on press, the article 4 frames after the release, the word after it.
#include <gtest/gtest.h>

#include "english_support.h"

namespace ts::test {
namespace {

// growth is what a press adds to a scale of 1, and gap is the number of frames from the article to
// its word. In these rows the gap goes with the screen: 15 for rm_a, 20 for rm_an, 25 for rm_the.
struct Phrase {
  std::string screen, kind;
  double growth;
  std::string article;
  int gap;
  std::string word;
};

class ArticlePicture : public ::testing::TestWithParam<Phrase> {};

// hold presses and dumps in 10 and releases in 12. The extra dump in 13 shows the scale back at 1
// right after the release, before the article starts.
TEST_P(ArticlePicture, PressSilencesGrowsAndTheReleaseSaysArticleThenWord) {
  const Phrase& p = GetParam();
  auto trace = run(hold(p.screen, p.kind, 10, 12) + "13 dump\n", {p.screen, 80, 1});
  EXPECT_DOUBLE_EQ(dumped(trace, 10, p.kind).xscale, 1 + p.growth);
  EXPECT_DOUBLE_EQ(dumped(trace, 13, p.kind).xscale, 1);
  // Equality with a single line also proves that the release adds no second stopall.
  EXPECT_EQ(with_verb(trace, "stopall"), Lines{"10 stopall"});
  // The release in 12 puts the article in 16. The word counts from the article, so on rm_an it
  // comes in 16 + 20 = 36.
  EXPECT_EQ(plays(trace), (Lines{"16 play " + p.article + " 1",
                                 std::to_string(16 + p.gap) + " play " + p.word + " 1"}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ArticlePicture,
    ::testing::Values(Phrase{"rm_a", "obj_article_a_book", 0.3, "snd_article_a", 15, "snd_book"},
                      Phrase{"rm_a", "obj_article_a_man", 0.4, "snd_article_a", 15, "snd_man"},
                      Phrase{"rm_a", "obj_article_a_computer", 0.3, "snd_article_a", 15, "snd__computer"},
                      Phrase{"rm_an", "obj_article_an_old_ostrich", 0.2, "snd_an", 20, "snd_ostrich"},
                      Phrase{"rm_an", "obj_article_an_old_man", 0.4, "snd_an", 20, "snd_old_man"},
                      Phrase{"rm_the", "obj_article_the_earth", 0.4, "snd_the", 25, "snd_earth"},
                      Phrase{"rm_the", "obj_article_the_king", 0.2, "snd_the", 25, "snd_king"}));

TEST(Articles, ScreensAreSilentUntilTapped) {
  // The whole trace is compared, so a stray stop would fail here just as a stray play would.
  for (const char* screen : {"rm_a", "rm_an", "rm_the"})
    EXPECT_EQ(run("", {screen, 120, 1}), Lines{std::string("0 screen ") + screen});
}

TEST(Articles, ASecondPressStopsWhatPlaysButNotTheFirstPicturesPendingWord) {
  // book: article 15, word pending for 30; bat pressed in 20: article 25, word 40.
  auto trace = run(tap("rm_a", "obj_article_a_book", 10) + tap("rm_a", "obj_article_a_bat", 20),
                   {"rm_a", 80, 1});
  // stopall ends what sounds but cancels no wait: the book's word still comes in 30, between the
  // bat's article and the bat's word.
  EXPECT_EQ(trace, (Lines{"0 screen rm_a", "10 stopall", "15 play snd_article_a 1", "20 stopall",
                          "25 play snd_article_a 1", "30 play snd_book 1", "40 play snd_bat 1"}));
}

// A new release restarts the wait for the article, and the article, once played, starts the wait
// for the word. So a second release in 13 drops the article due in 15, while one in 29 leaves the
// word due in 30 alone and gives 33 and 33 + 15 = 48.
TEST(Articles, RetappingWhileTheWordIsPendingSaysItOnceMoreAfterTheNewArticle) {
  struct Case {
    std::int64_t second_press;
    Lines plays;
  };
  const Case cases[] = {
      // released again in 13: one article in 17 and one word in 32
      {12, {"17 play snd_article_a 1", "32 play snd_book 1"}},
      // released again in 29: the pending word comes in 30, before the new article
      {28, {"15 play snd_article_a 1", "30 play snd_book 1", "33 play snd_article_a 1",
            "48 play snd_book 1"}},
  };
  for (const Case& c : cases) {
    auto trace = run(tap("rm_a", "obj_article_a_book", 10) + tap("rm_a", "obj_article_a_book", c.second_press),
                     {"rm_a", 80, 1});
    EXPECT_EQ(plays(trace), c.plays) << c.second_press;
  }
}

TEST(Articles, LeavingStopsAllClips) {
  auto trace = run(tap("rm_the", "obj_article_the_sun", 10) + tap("rm_the", "obj_backto_articles", 40),
                   {"rm_the", 80, 1});
  // The word must have started (release 11, article 15, word 15 + 25 = 40), or the stopall in 51
  // would prove nothing about a playing clip.
  ASSERT_TRUE(contains(trace, "40 play snd_sun 1"));
  EXPECT_TRUE(contains(trace, "51 stopall"));
  EXPECT_TRUE(contains(trace, "52 screen rm_articles"));
}

}  // namespace
}  // namespace ts::test
