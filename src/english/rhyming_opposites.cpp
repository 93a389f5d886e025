// Rhyming words (rm_rhyming_words_cat and after) and opposites
// (rm_opposites_back and after): pictures that say their word when tapped.
#include "behaviours/speaking_picture.h"
#include "english/lesson_tables.h"
#include "runtime/registry.h"

namespace ts::english {
namespace {

struct Row {
  const char* kind;
  const char* clip;
  // Rows that leave this out grow by 0.3; only those needing another amount give a third value.
  double growth = 0.3;
};

// Kind names are written out in full because their endings differ: nose has _o at the end, rose
// has not.
constexpr Row kRhymingWords[] = {
    {"obj_rhyming_words_bat", "snd_bat"},     {"obj_rhyming_words_nose_o", "snd_nose"},
    {"obj_rhyming_words_star_o", "snd_star"}, {"obj_rhyming_words_bed_o", "snd_bed"},
    {"obj_rhyming_words_rose", "snd_rose"},   {"obj_rhyming_words_red", "snd_red"},
    {"obj_rhyming_words_goose", "snd_goose"}, {"obj_rhyming_words_juice", "snd_juice"},
};

// Growth is set per kind, not per word: the picture obj_opposite_cold grows by 0.2, while its
// label obj_opposite_text_cold plays the same clip but keeps the default 0.3.
constexpr Row kOpposites[] = {
    {"obj_opposite_back", "snd_back"},
    {"obj_opposite_front", "snd_front"},
    {"obj_opposite_big", "snd_big"},
    {"obj_opposite_small", "snd_small", 0.2},
    {"obj_opposite_cold", "snd_cold", 0.2},
    {"obj_opposite_hot", "snd_hot", 0.2},
    {"obj_opposite_cry", "snd_cry"},
    {"obj_opposite_laugh", "snd_laugh"},
    {"obj_opposite_dry", "snd_dry"},
    {"obj_opposite_wet", "snd_wet"},
    {"obj_opposite_fast", "snd_fast"},
    {"obj_opposite_slow", "snd_slow"},
    {"obj_opposite_father", "snd_father"},
    {"obj_opposite_mother", "snd_mother"},
    {"obj_opposite_grsndfather", "snd_grand_father"},
    {"obj_opposite_grsndmother", "snd_grand_mother"},
    {"obj_opposite_heavy", "snd_heavy"},
    {"obj_opposite_light", "snd_light"},
    {"obj_opposite_king", "snd_king"},
    {"obj_opposite_queen", "snd_queen"},
    {"obj_opposite_on", "snd_on"},
    {"obj_opposite_under", "snd_under"},
    {"obj_opposite_pull", "snd_pull"},
    {"obj_opposite_push", "snd_push"},
    // labels
    {"obj_opposite_text_cold", "snd_cold"},
    {"obj_opposite_text_hot", "snd_hot"},
    {"obj_opposite_text_small", "snd_small"},
};

// Shared by both tables, so a change to the fixed priority of 1 affects rhyming words and
// opposites alike.
void add(Registry& registry, const Row& r) {
  registry.add_family<SpeakingPicture>(r.kind, {.clip = r.clip, .priority = 1, .growth = r.growth});
}

}  // namespace

// Both tables feed one registry, so a kind name has to be unique across the two, whereas a clip
// may repeat, as snd_cold does.
void register_rhyming_opposites(Registry& registry) {
  for (const Row& r : kRhymingWords) add(registry, r);
  for (const Row& r : kOpposites) add(registry, r);
}

}  // namespace ts::english
