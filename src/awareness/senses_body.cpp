// Myself, my family and my body: each picture says its word when tapped.
#include "awareness/lesson_groups.h"
#include "behaviours/speaking_picture.h"
#include "runtime/registry.h"

namespace ts::awareness {
namespace {

struct Row {
  const char* kind;
  const char* clip;
};

constexpr Row kPictures[] = {
    // myself
    {"obj_boy_img", "snd_i_am_boy"},
    {"obj_girl_img", "snd_i_am_girl"},
    {"obj_iam_btn_girl", "snd_girl"},
    // family
    {"obj_family_btn_brother", "snd_brother"},
    {"obj_family_btn_sister", "snd_sister"},
    {"obj_family_btn_father", "snd_father"},
    {"obj_family_btn_mother", "snd_mother"},
    {"obj_family_btn_grandfather", "snd_grand_father"},
    {"obj_family_btn_grandmother", "snd_grand_mother"},
    // body
    {"obj_hbp_head", "snd_head"},
    {"obj_hbp_eye", "snd_eye"},
    {"obj_hbp_ear", "snd_ear"},
    {"obj_hbp_nose", "snd_nose"},
    {"obj_hbp_mouth", "snd_mouth"},
    {"obj_hbp_hand", "snd_hand"},
    {"obj_hbp_leg", "snd_leg"},
};

}  // namespace

void register_senses_body(Registry& registry) {
  for (const Row& row : kPictures) registry.add_family<SpeakingPicture>(row.kind, {.clip = row.clip});
}

}  // namespace ts::awareness
