// Colours and seasons: a colour's word says its name by itself and when
// tapped, the colour itself only when tapped; each season says its name by
// itself and when tapped.
#include <string>

#include "awareness/lesson_groups.h"
#include "behaviours/narrated_item.h"
#include "behaviours/narrated_picture.h"
#include "behaviours/speaking_label.h"
#include "runtime/registry.h"

namespace ts::awareness {
namespace {

constexpr const char* kColours[] = {"black",  "blue", "brown", "green", "grey",  "orange",
                                    "pink",   "purple", "red", "white", "yellow"};

struct Season {
  const char* kind;
  const char* clip;
};

constexpr Season kSeasons[] = {
    {"obj_season_rainy", "snd_rainy_season"},
    {"obj_season_spring", "snd_spring_season"},
    {"obj_season_summer", "snd_summer_season"},
    {"obj_season_winter", "snd_winter_season"},
};

}  // namespace

void register_colours_seasons(Registry& registry) {
  for (const char* colour : kColours) {
    const std::string clip = std::string("snd_") + colour;
    registry.add_family<SpeakingLabel>(std::string("obj_") + colour, {.clip = clip});
    registry.add_family<NarratedPicture>(std::string("obj_text_") + colour, {.clip = clip});
  }
  for (const Season& season : kSeasons)
    registry.add_family<NarratedItem>(season.kind, {.clip = season.clip});
}

}  // namespace ts::awareness
