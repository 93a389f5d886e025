// Fruits and vegetables: each picture says its word when tapped; each word
// label also says it by itself as its screen opens.
#include "awareness/lesson_groups.h"
#include "behaviours/narrated_picture.h"
#include "behaviours/speaking_picture.h"
#include "runtime/registry.h"

namespace ts::awareness {
namespace {

struct Row {
  const char* picture;  // nullptr: the word has only its label
  const char* label;
  const char* clip;
};

constexpr Row kRows[] = {
    // fruits
    {nullptr, "obj_apple_text", "snd_apple"},
    {nullptr, "obj_banana_text", "snd_banana"},
    {"obj_fruits_grapes", "obj_grapes_text", "snd_grapes"},
    {"obj_fruits_mango", "obj_mango_text", "snd_mango"},
    {"obj_fruits_papaya", "obj_papaya_text", "snd_papaya"},
    {"obj_fruits_pears", "obj_pears_text", "snd_pear"},
    {"obj_fruits_pomegranate", "obj_pomegranate_text", "snd_Pomegranate"},
    {"obj_fruits_strawberry", "obj_strawberry_text", "snd_strawberry"},
    {"obj_fruits_watermelon", "obj_watermelon_text", "snd_watermelon"},
    // vegetables
    {"obj_veg_beetroot", "obj_beetroot_text", "snd_beetroot"},
    {"obj_veg_cabbage", "obj_cabbage_text", "snd_cabbage"},
    {nullptr, "obj_capsicum_text", "snd_capsicum"},
    {"obj_veg_carrot", "obj_carrot_text", "snd_carrot"},
    {"obj_veg_redchilli", "obj_chilli_text", "snd_green_chilli"},
    {"obj_veg_eggplant", "obj_eggplant_text", "snd_egg_plant"},
    {"veg_veg_mushrooms", "obj_mushroom_text", "snd_mushroom"},
    {"obj_veg_onion", "obj_onion_text", "snd_Onion"},
    {nullptr, "obj_tomato_text", "snd_tomato"},
};

}  // namespace

void register_fruits_vegetables(Registry& registry) {
  for (const Row& row : kRows) {
    if (row.picture) registry.add_family<SpeakingPicture>(row.picture, {.clip = row.clip});
    registry.add_family<NarratedPicture>(row.label, {.clip = row.clip});
  }
}

}  // namespace ts::awareness
