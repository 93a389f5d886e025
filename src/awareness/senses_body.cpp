// The five senses, each said once by a speaker that takes no taps and lets its
// sentence play on past its screen; myself, my family and my body, where each
// picture says its word when tapped.
#include "awareness/lesson_groups.h"
#include "behaviours/auto_speaker.h"
#include "behaviours/speaking_picture.h"
#include "runtime/registry.h"

namespace ts::awareness {
namespace {

struct Row {
  const char* kind;
  const char* clip;
};

constexpr Row kSenses[] = {
    {"obj_so_eyes_3", "snd_eyes_to_see"},
    {"obj_so_ear_4", "snd_ear_to_hear"},
    {"obj_so_nose_3", "snd_nose_to_smell"},
    {"obj_so_tongue_3", "snd_tongue_to_taste"},
    {"obj_so_skin_3", "snd_skin_to_feel"},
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
  for (const Row& row : kSenses)
    registry.add_family<AutoSpeaker>(
        row.kind, {.clip = row.clip, .delay = 20, .screen_end = ScreenEndMode::nothing});
  for (const Row& row : kPictures) registry.add_family<SpeakingPicture>(row.kind, {.clip = row.clip});
}

}  // namespace ts::awareness
