// The seven animal series: each animal says its name by itself as its screen
// opens and again when tapped.
#include <string>
#include <string_view>
#include <vector>

#include "awareness/lesson_groups.h"
#include "behaviours/narrated_picture.h"
#include "runtime/registry.h"

namespace ts::awareness {
namespace {

// A kind's full name is prefix + word, so "obj_domestic_" and "cow" give obj_domestic_cow, which
// says snd_cow. The words are parts of identifiers, not shown text: changing a spelling such as
// "giraffee" renames the kind, and with it the default clip.
struct Series {
  const char* prefix;
  std::vector<const char*> words;  // each kind says snd_<word> unless listed below
};

const Series kSeries[] = {
    {"obj_domestic_", {"cow", "duck", "goat", "pig", "rooster", "sheep"}},
    {"obj_wild_", {"bear", "deer", "elephant", "giraffee", "kangaroo", "leopard", "lion"}},
    {"obj_sea_",
     {"wale", "starfish", "shark", "seahorse", "penguin", "octopus", "lobster", "jelly_fish",
      "sea_fish", "sea_dolphin", "sea_crab"}},
    {"obj_farm_", {"cock", "hen", "horse", "rabbit", "turkey", "shrimp"}},
    {"obj_pets_", {"cat", "dog", "hamster", "mouse", "parrot", "turtle"}},
    {"obj_birds_",
     {"Crow", "dove", "goose", "eagle", "ostrich", "owl", "woodpecker", "sparrow", "seagull",
      "peacock"}},
    {"obj_insects_",
     {"butterfly", "ant", "bee", "dragonfly", "fly", "grasshooper", "bug", "mosquito", "spider"}},
};

// A kind whose clip is not simply snd_ and its word, often only by a capital letter:
// obj_sea_starfish says snd_Starfish, not snd_starfish.
struct Exception {
  std::string_view kind;
  const char* clip;
};

// Keys are full kind names, so a word that itself starts with "sea_" shows it twice, as in
// obj_sea_sea_fish. A key that matches no kind raises no error; the kind it was meant for just
// keeps its default clip.
constexpr Exception kExceptions[] = {
    {"obj_wild_leopard", "snd_tiger"},
    {"obj_sea_starfish", "snd_Starfish"},
    {"obj_sea_shark", "snd_Shark"},
    {"obj_sea_seahorse", "snd_seaHorse"},
    {"obj_sea_octopus", "snd_Octopus"},
    {"obj_sea_lobster", "snd_Lobster"},
    {"obj_sea_jelly_fish", "snd_Jellyfish"},
    {"obj_sea_sea_fish", "snd_fish"},
    {"obj_sea_sea_dolphin", "snd_Dolphin"},
    {"obj_sea_sea_crab", "snd_Crab"},
    {"obj_farm_hen", "snd_Hen"},
    {"obj_birds_Crow", "snd_crow"},
    {"obj_insects_butterfly", "snd_Butterfly"},
    {"obj_insects_ant", "snd_Ant"},
    {"obj_insects_bee", "snd_Bee"},
    {"obj_insects_dragonfly", "snd_Dragonfly"},
    {"obj_insects_fly", "snd_Fly"},
    {"obj_insects_grasshooper", "snd_Grasshopper"},
    {"obj_insects_bug", "snd_ladybug"},
    {"obj_insects_mosquito", "snd_Mosquito"},
    {"obj_insects_spider", "snd_Spider"},
};

// Compares the whole name, case included, and takes the first match. The scan is linear, but it
// runs just once per kind, at registration.
std::string clip_of(const std::string& kind, const char* word) {
  for (const Exception& e : kExceptions)
    if (e.kind == kind) return e.clip;
  return std::string("snd_") + word;
}

}  // namespace

// Registers 55 kinds, all with the same behaviour and differing only in name and clip. A new
// animal needs a word in its series, plus an exception if its clip is named differently.
void register_animals(Registry& registry) {
  for (const Series& series : kSeries) {
    for (const char* word : series.words) {
      const std::string kind = series.prefix + std::string(word);
      registry.add_family<NarratedPicture>(kind, {.clip = clip_of(kind, word)});
    }
  }
}

}  // namespace ts::awareness
