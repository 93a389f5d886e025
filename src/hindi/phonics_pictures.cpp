// The phonics pictures, which say the Hindi word of their letter, and the
// English words beside them. A tap stops every clip, then the kind speaks.
#include "behaviours/speaking_picture.h"
#include "hindi/tables.h"
#include "runtime/registry.h"

namespace ts::hindi {
namespace {

// A kind and the one clip it speaks. The members are pointers, not strings, so that both tables
// can be constexpr; rows must therefore be filled from string literals, which live as long as the
// program.
struct Row {
  // The full name the kind is registered under. The number inside it is the letter number and is
  // never parsed here; it only keeps the rows in a readable order. No name occurs twice, within a
  // table or across the two.
  const char* kind;
  // A complete clip name, passed on as it stands. It is spelled out because it can't be built from
  // the kind: obj_hindi_phonics_2_mango says snd_hindi_phonics_aam.
  const char* clip;
};

// Rows run by letter number and skip 18, 23 and 28, the letters that hold nullptr in kPhonicsWord.
// Letter 43 has two rows, which makes 47 for 46 letters: its _foot kind says the clip listed in
// kPhonicsWord, its _juice kind says snd_juice. The other clips repeat kPhonicsWord entry by
// entry, but nothing ties the two lists together, so a renamed clip has to be changed in both or
// the letter's chain and its picture will name different clips.
constexpr Row kPictures[] = {
    {"obj_hindi_phonics_1_pomegranate", "snd_hindi_phonics_anaar"},
    {"obj_hindi_phonics_2_mango", "snd_hindi_phonics_aam"},
    {"obj_hindi_phonics_3_tamarind", "snd_hindi_phonics_emli"},
    {"obj_hindi_phonics_4_sugarcane", "snd_hindi_phonics_eek"},
    {"obj_hindi_phonics_5_owl", "snd_hindi_phonics_ollu"},
    {"obj_hindi_phonics_6_wool", "snd_hindi_phonics_oon"},
    {"obj_hindi_phonics_7_rushi", "snd_hindi_phonics_rushi"},
    {"obj_hindi_phonics_8_musicalinstrument", "snd_hindi_phonics_aktara"},
    {"obj_hindi_phonics_9_specs", "snd_hindi_phonics_inak"},
    {"obj_hindi_phonics_10_mortar", "snd_hindi_phonics_okli"},
    {"obj_hindi_phonics_11_woman", "snd_hindi_phonics_ourath"},
    {"obj_hindi_phonics_12_grapes", "snd_hindi_phonics_angur"},
    {"obj_hindi_phonics_13_aha", "snd_hindi_phonics_aha"},
    {"obj_hindi_phonics_14_lotus", "snd_hindi_phonics_kamal"},
    {"obj_hindi_phonics_15_rabbit", "snd_hindi_phonics_kargosh"},
    {"obj_hindi_phonics_16_elephant", "snd_hindi_phonics_ghaj"},
    {"obj_hindi_phonics_17_house", "snd_hindi_phonics_ghar"},
    {"obj_hindi_phonics_19_spoon", "snd_hindi_phonics_chammak"},
    {"obj_hindi_phonics_20_umbrella", "snd_hindi_phonics_chata"},
    {"obj_hindi_phonics_21_ship", "snd_hindi_phonics_jahaj"},
    {"obj_hindi_phonics_22_waterfall", "snd_hindi_phonics_jharna"},
    {"obj_hindi_phonics_24_tomato", "snd_hindi_phonics_tamatar"},
    {"obj_hindi_phonics_25_stop", "snd_hindi_phonics_taharo"},
    {"obj_hindi_phonics_26_drum", "snd_hindi_phonics_damaru"},
    {"obj_hindi_phonics_27_lid", "snd_hindi_phonics_dhakan"},
    {"obj_hindi_phonics_29_watermelon", "snd_hindi_phonics_tharbuj"},
    {"obj_hindi_phonics_30_plate", "snd_hindi_phonics_thaali"},
    {"obj_hindi_phonics_31_door", "snd_hindi_phonics_dharvaja"},
    {"obj_hindi_phonics_32_bow", "snd_hindi_phonics_dhanush"},
    {"obj_hindi_phonics_33_tap", "snd_hindi_phonics_nal"},
    {"obj_hindi_phonics_34_kite", "snd_hindi_phonics_pathang"},
    {"obj_hindi_phonics_35_fruits", "snd_hindi_phonics_phal"},
    {"obj_hindi_phonics_36_duck", "snd_hindi_phonics_bathak"},
    {"obj_hindi_phonics_37_bear", "snd_hindi_phonics_balu"},
    {"obj_hindi_phonics_38_fish", "snd_hindi_phonics_machli"},
    {"obj_hindi_phonics_39_yajna", "snd_hindi_phonics_yaj"},
    {"obj_hindi_phonics_40_king", "snd_hindi_phonics_raja"},
    {"obj_hindi_phonics_41_laddu", "snd_hindi_phonics_laddu"},
    {"obj_hindi_phonics_42_forest", "snd_hindi_phonics_van"},
    {"obj_hindi_phonics_43_juice", "snd_juice"},
    {"obj_hindi_phonics_43_foot", "snd_hindi_phonics_sharbath"},
    {"obj_hindi_phonics_44_hexagon", "snd_hindi_phonics_shatkon"},
    {"obj_hindi_phonics_45_orange", "snd_hindi_phonics_santhar"},
    {"obj_hindi_phonics_46_deer", "snd_hindi_phonics_harina"},
    {"obj_hindi_phonics_47_warrior", "snd_hindi_phonics_shatrya"},
    {"obj_hindi_phonics_48_trident", "snd_hindi_phonics_trishul"},
    {"obj_hindi_phonics_49_knowledge", "snd_hindi_phonics_znani"},
};

// One row for each of the 46 letters that have a word, with the same three gaps as above. Neither
// string follows from the other table: letter 7 is _rushi there and _saint here, letter 9 is
// _specs there and _spectacles here. Some clips carry the prefix snd_hindi_phonics_eng_, others
// are general ones such as snd_tomato and snd_kite, which the pre-maths pictures also say, so
// replacing one of those changes both sections. Capitals vary from name to name; copy them
// exactly.
constexpr Row kEnglishWords[] = {
    {"obj_hindi_eng_words_1_pomegranate", "snd_Pomegranate"},
    {"obj_hindi_eng_words_2_mango", "snd_mango"},
    {"obj_hindi_eng_words_3_tamarind", "snd_hindi_phonics_eng_Tamarind"},
    {"obj_hindi_eng_words_4_sugarcane", "snd_hindi_phonics_eng_sugarcane"},
    {"obj_hindi_eng_words_5_owl", "snd_owl"},
    {"obj_hindi_eng_words_6_wool", "snd_hindi_phonics_eng_wool"},
    {"obj_hindi_eng_words_7_saint", "snd_hindi_phonics_eng_saint"},
    {"obj_hindi_eng_words_8_musicalinstrument", "snd_hindi_phonics_eng_musical_instrument"},
    {"obj_hindi_eng_words_9_spectacles", "snd_hindi_phonics_eng_spectacles"},
    {"obj_hindi_eng_words_10_mortar", "snd_hindi_phonics_eng_mortar"},
    {"obj_hindi_eng_words_11_woman", "snd_hindi_phonics_eng_woman"},
    {"obj_hindi_eng_words_12_grapes", "snd_grapes"},
    {"obj_hindi_eng_words_13_ahaha", "snd_hindi_phonics_eng_aahaha"},
    {"obj_hindi_eng_words_14_lotus", "snd_hindi_phonics_eng_lotus"},
    {"obj_hindi_eng_words_15_rabbit", "snd_rabbit"},
    {"obj_hindi_eng_words_16_elephant", "snd_elephant"},
    {"obj_hindi_eng_words_17_house", "snd_house"},
    {"obj_hindi_eng_words_19_spoon", "snd_hindi_phonics_eng_spoon"},
    {"obj_hindi_eng_words_20_umbrella", "snd_umbrella"},
    {"obj_hindi_eng_words_21_ship", "snd_ship"},
    {"obj_hindi_eng_words_22_waterfall", "snd_hindi_phonics_eng_waterfall"},
    {"obj_hindi_eng_words_24_tomato", "snd_tomato"},
    {"obj_hindi_eng_words_25_stop", "snd_hindi_phonics_eng_stop"},
    {"obj_hindi_eng_words_26_pellet_drum", "snd_hindi_phonics_eng_pellet_drum"},
    {"obj_hindi_eng_words_27_lid", "snd_hindi_phonics_eng_lid"},
    {"obj_hindi_eng_words_29_watermelon", "snd_watermelon"},
    {"obj_hindi_eng_words_30_plate", "snd_hindi_phonics_eng_Plate"},
    {"obj_hindi_eng_words_31_door", "snd_hindi_phonics_eng_door"},
    {"obj_hindi_eng_words_32_bow", "snd_hindi_phonics_eng_bow"},
    {"obj_hindi_eng_words_33_tap", "snd_hindi_phonics_eng_tap"},
    {"obj_hindi_eng_words_34_kite", "snd_kite"},
    {"obj_hindi_eng_words_35_fruits", "snd_hindi_phonics_eng_fruits"},
    {"obj_hindi_eng_words_36_duck", "snd_duck"},
    {"obj_hindi_eng_words_37_bear", "snd_bear"},
    {"obj_hindi_eng_words_38_fish", "snd_fish"},
    {"obj_hindi_eng_words_39_yajna", "snd_hindi_phonics_eng_yajna"},
    {"obj_hindi_eng_words_40_king", "snd_king"},
    {"obj_hindi_eng_words_41_laddu", "snd_hindi_phonics_eng_laddu"},
    {"obj_hindi_eng_words_42_forest", "snd_hindi_phonics_eng_forest"},
    {"obj_hindi_eng_words_43_syrup", "snd_hindi_phonics_eng_syrup"},
    {"obj_hindi_eng_words_44_hexagon", "snd_hindi_phonics_eng_hexagon"},
    {"obj_hindi_eng_words_45_orange", "snd_orange"},
    {"obj_hindi_eng_words_46_deer", "snd_deer"},
    {"obj_hindi_eng_words_47_warior", "snd_hindi_phonics_eng_warrior"},
    {"obj_hindi_eng_words_48_trident", "snd_hindi_phonics_eng_trident"},
    {"obj_hindi_eng_words_49_knowledgeable", "snd_hindi_phonics_eng_knowledgeable"},
};

// Holds the settings that both tables share, so a picture and its English word react alike and
// only the name and the clip come from the row. Growth and stop mode equal those of the letter
// chains in register_phonics_letters; change them together to keep letters, pictures and words
// behaving the same on a tap.
void add(Registry& registry, const Row& row) {
  registry.add_family<SpeakingPicture>(
      row.kind, {.clip = row.clip, .priority = 1, .growth = 0.3, .stop_mode = StopMode::all_clips});
}

}  // namespace

// Registers 47 pictures and 46 English words, 93 kinds in all. A new row in either table is picked
// up without any change here.
void register_phonics_pictures(Registry& registry) {
  for (const Row& row : kPictures) add(registry, row);
  for (const Row& row : kEnglishWords) add(registry, row);
}

}  // namespace ts::hindi
