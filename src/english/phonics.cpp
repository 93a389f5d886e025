// Phonics: rm_room_a and the screens after it. Each screen's chain says the
// letter, "for" and the word; its letter and word pictures repeat theirs on a tap.
#include <string>

#include "behaviours/narration_chain.h"
#include "behaviours/speaking_picture.h"
#include "english/lesson_tables.h"
#include "runtime/registry.h"

namespace ts::english {
namespace {

struct Chain {
  const char* word;
  int for_delay;  // frames from the letter to "for"
};

constexpr Chain kChains[] = {
    {"apple", 30},    {"ball", 40},      {"cat", 40},   {"dog", 40},      {"elephant", 40},
    {"fish", 40},     {"goat", 40},      {"house", 40}, {"icecream", 40}, {"jug", 40},
    {"kite", 40},     {"lion", 40},      {"mango", 40}, {"nest", 40},     {"owl", 40},
    {"pen", 40},      {"queen", 40},     {"rabbit", 40}, {"sun", 40},     {"tiger", 40},
    {"umbrella", 40}, {"van", 40},       {"watch", 50}, {"xylophone", 40}, {"yoyo", 40},
    {"zebra", 40},
};

// Words that have a tappable picture of their own.
constexpr const char* kWordPictures[] = {
    "dog", "goat",  "kite",  "lion",     "mango", "nest",      "owl",  "queen", "rabbit",
    "sun", "tiger", "umbrella", "van", "watch", "xylophone", "yoyo", "zebra",
};

constexpr int kWordAfterFor = 50;

SpeakingPicture::Params picture(const std::string& w) {
  return {.clip = "snd_" + w, .priority = 1};
}

}  // namespace

void register_phonics(Registry& registry) {
  for (const Chain& c : kChains) {
    const std::string word = c.word;
    const std::string letter = "snd_" + word.substr(0, 1);
    registry.add_family<NarrationChain>(
        "obj_t_" + word,
        {.opening_clip = {letter, 0},
         .steps = {{.timer = 0, .delay = c.for_delay, .clip = "snd_for", .priority = 0},
                   {.timer = 1, .delay = kWordAfterFor, .clip = "snd_" + word, .priority = 0}}});
  }
  for (char l = 'a'; l <= 'z'; ++l) {
    const std::string letter(1, l);
    registry.add_family<SpeakingPicture>("obj_" + letter, picture(letter));
  }
  for (const char* w : kWordPictures) registry.add_family<SpeakingPicture>(std::string("obj_") + w, picture(w));
}

}  // namespace ts::english
