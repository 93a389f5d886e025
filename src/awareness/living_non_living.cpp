// Living and non-living things: each thing says its name by itself as its
// screen opens and again when tapped; its word label only when tapped.
#include "awareness/lesson_groups.h"
#include "behaviours/narrated_item.h"
#include "behaviours/speaking_picture.h"
#include "runtime/registry.h"

namespace ts::awareness {
namespace {

struct Row {
  const char* thing;
  const char* label;  // nullptr: the thing has no word label
  const char* clip;
};

constexpr Row kRows[] = {
    // living
    {"obj_living_boy", "obj_boy_text", "snd_boy"},
    {"obj_living_butterfly", nullptr, "snd_Butterfly"},
    {"obj_living_cow", "obj_cow_text", "snd_cow"},
    {"obj_living_dog", "obj_dog_text", "snd_dog"},
    {"obj_living_fish", "obj_fish_text", "snd_fish"},
    {"obj_living_tree", "obj_tree_text", "snd_tree"},
    // non-living
    {"obj_nonliv_car", "obj_car_text", "snd_car"},
    {"obj_nonliv_chair", "obj_chair_text", "snd_chair"},
    {"obj_nonliv_desk", "obj_desk_text", "snd_desk"},
    {"obj_nonliv_lamp", "obj_lamp_text", "snd_lamp"},
    {"obj_nonliv_toy", "obj_toy_text", "snd_toy"},
    {"obj_nonliv_tv", "obj_tv_text", "snd_television"},
};

}  // namespace

void register_living_non_living(Registry& registry) {
  for (const Row& row : kRows) {
    registry.add_family<NarratedItem>(row.thing, {.clip = row.clip});
    if (row.label) registry.add_family<SpeakingPicture>(row.label, {.clip = row.clip});
  }
}

}  // namespace ts::awareness
