// The Hindi word of each phonics letter, the clip its chain ends with and its
// picture says; the letters 18, 23 and 28 have none.
#pragma once

namespace ts::hindi {

// Indexed by letter number 1 to 49; nullptr where a letter has no word.
inline constexpr const char* kPhonicsWord[50] = {
    nullptr,
    "snd_hindi_phonics_anaar",     "snd_hindi_phonics_aam",      "snd_hindi_phonics_emli",
    "snd_hindi_phonics_eek",       "snd_hindi_phonics_ollu",     "snd_hindi_phonics_oon",
    "snd_hindi_phonics_rushi",     "snd_hindi_phonics_aktara",   "snd_hindi_phonics_inak",
    "snd_hindi_phonics_okli",      "snd_hindi_phonics_ourath",   "snd_hindi_phonics_angur",
    "snd_hindi_phonics_aha",       "snd_hindi_phonics_kamal",    "snd_hindi_phonics_kargosh",
    "snd_hindi_phonics_ghaj",      "snd_hindi_phonics_ghar",     nullptr,
    "snd_hindi_phonics_chammak",   "snd_hindi_phonics_chata",    "snd_hindi_phonics_jahaj",
    "snd_hindi_phonics_jharna",    nullptr,                      "snd_hindi_phonics_tamatar",
    "snd_hindi_phonics_taharo",    "snd_hindi_phonics_damaru",   "snd_hindi_phonics_dhakan",
    nullptr,                       "snd_hindi_phonics_tharbuj",  "snd_hindi_phonics_thaali",
    "snd_hindi_phonics_dharvaja",  "snd_hindi_phonics_dhanush",  "snd_hindi_phonics_nal",
    "snd_hindi_phonics_pathang",   "snd_hindi_phonics_phal",     "snd_hindi_phonics_bathak",
    "snd_hindi_phonics_balu",      "snd_hindi_phonics_machli",   "snd_hindi_phonics_yaj",
    "snd_hindi_phonics_raja",      "snd_hindi_phonics_laddu",    "snd_hindi_phonics_van",
    "snd_hindi_phonics_sharbath",  "snd_hindi_phonics_shatkon",  "snd_hindi_phonics_santhar",
    "snd_hindi_phonics_harina",    "snd_hindi_phonics_shatrya",  "snd_hindi_phonics_trishul",
    "snd_hindi_phonics_znani",
};

}  // namespace ts::hindi
