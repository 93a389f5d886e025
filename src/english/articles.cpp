// Articles: rm_a, rm_an and rm_the.
#include <string>

#include "english/article_phrase.h"
#include "english/lesson_tables.h"
#include "runtime/registry.h"

namespace ts::english {
namespace {

struct Article {
  const char* name;  // in the kind name
  const char* clip;
  // Belongs to the article, not the word, so every phrase with "an" waits 20 frames.
  int gap;  // frames from the article to the word
};

constexpr Article kA{"a", "snd_article_a", 15};
constexpr Article kAn{"an", "snd_an", 20};
constexpr Article kThe{"the", "snd_the", 25};

struct Row {
  // A reference to one of the three constants above, which live as long as the program; changing a
  // gap there reaches all of that article's phrases.
  const Article& article;
  const char* picture;  // in the kind name
  // Written out because it does not always follow from the picture: old_ostrich plays snd_ostrich.
  const char* word_clip;
  double growth;
};

const Row kPhrases[] = {
    {kA, "book", "snd_book", 0.3},
    {kA, "bat", "snd_bat", 0.2},
    {kA, "clock", "snd_clock", 0.2},
    {kA, "computer", "snd__computer", 0.3},
    {kA, "dog", "snd_dog", 0.2},
    {kA, "girl", "snd_girl", 0.2},
    {kA, "house", "snd_house", 0.3},
    {kA, "man", "snd_man", 0.4},
    {kA, "rat", "snd_rat", 0.2},
    {kA, "truck", "snd_truck", 0.2},
    {kAn, "apple", "snd_apple", 0.3},
    {kAn, "eagle", "snd_eagle", 0.2},
    {kAn, "egg", "snd_egg", 0.2},
    {kAn, "elephant", "snd_elephant", 0.2},
    {kAn, "eraser", "snd_eraser", 0.4},
    {kAn, "icecream", "snd_icecream", 0.3},
    {kAn, "old_man", "snd_old_man", 0.4},
    {kAn, "old_ostrich", "snd_ostrich", 0.2},
    {kAn, "old_umbrella", "snd_umbrella", 0.2},
    {kAn, "eye", "snd_eye", 0.4},
    {kThe, "earth", "snd_earth", 0.4},
    {kThe, "east", "snd_east", 0.4},
    {kThe, "internet", "snd_internet", 0.4},
    {kThe, "king", "snd_king", 0.2},
    {kThe, "lake", "snd_lake", 0.4},
    {kThe, "moon", "snd_moon", 0.3},
    {kThe, "rain", "snd_rain", 0.3},
    {kThe, "sky", "snd_sky", 0.3},
    {kThe, "sun", "snd_sun", 0.3},
    {kThe, "water", "snd_water", 0.3},
};

}  // namespace

// Turns each row into one ArticlePhrase kind. The row for book becomes obj_article_a_book with gap
// 15 and growth 0.3, while priority and reply_delay keep their defaults of 1 and 4.
void register_articles(Registry& registry) {
  for (const Row& r : kPhrases) {
    // The name is built from article and picture alone, so that pair has to be unique in the
    // table.
    registry.add_family<ArticlePhrase>(
        std::string("obj_article_") + r.article.name + "_" + r.picture,
        {.article_clip = r.article.clip,
         .article_gap = r.article.gap,
         .word_clip = r.word_clip,
         .growth = r.growth});
  }
}

}  // namespace ts::english
