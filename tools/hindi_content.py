#!/usr/bin/env python3
"""Writes the Hindi screens: content/hindi/*.json.

Run it after changing a layout here; the JSON it writes is committed.
"""
from content_kit import (CONTENT, INK, ContentFile, at, clips_defined, page_buttons, run,
                         title_at)

OUT = CONTENT / "hindi"

BACK_HINDI = "obj_backtohindi"
RESTART = "restart"

VOWEL_CARD = "#ffe0e6"
CONSONANT_CARD = "#ece0ff"
MATRA_CARD = "#ffe8cc"
PHONICS_CARD = "#fff3c4"
WORD_CARD = "#e3f7d4"
NUMBER_CARD = "#d7f0ff"

# The alphabet in order, the 13 vowels first.
VOWELS = ["अ", "आ", "इ", "ई", "उ", "ऊ", "ऋ", "ए", "ऐ", "ओ", "औ", "अं", "अः"]
CONSONANTS = ["क", "ख", "ग", "घ", "ङ", "च", "छ", "ज", "झ", "ञ", "ट", "ठ", "ड", "ढ", "ण",
              "त", "थ", "द", "ध", "न", "प", "फ", "ब", "भ", "म", "य", "र", "ल", "व", "श",
              "ष", "स", "ह", "क्ष", "त्र", "ज्ञ"]
LETTERS = VOWELS + CONSONANTS
assert len(VOWELS) == 13 and len(CONSONANTS) == 36

# Letter number: (picture kind, Hindi word clip, the word in Devanagari, emoji,
#                 English word kind, English word clip, English words).
# The letters 18, 23 and 28 have no word.
PHONICS = {
    1: ("obj_hindi_phonics_1_pomegranate", "snd_hindi_phonics_anaar", "अनार", "🔴",
        "obj_hindi_eng_words_1_pomegranate", "snd_Pomegranate", "pomegranate"),
    2: ("obj_hindi_phonics_2_mango", "snd_hindi_phonics_aam", "आम", "🥭",
        "obj_hindi_eng_words_2_mango", "snd_mango", "mango"),
    3: ("obj_hindi_phonics_3_tamarind", "snd_hindi_phonics_emli", "इमली", "🫛",
        "obj_hindi_eng_words_3_tamarind", "snd_hindi_phonics_eng_Tamarind", "tamarind"),
    4: ("obj_hindi_phonics_4_sugarcane", "snd_hindi_phonics_eek", "ईख", "🎋",
        "obj_hindi_eng_words_4_sugarcane", "snd_hindi_phonics_eng_sugarcane", "sugarcane"),
    5: ("obj_hindi_phonics_5_owl", "snd_hindi_phonics_ollu", "उल्लू", "🦉",
        "obj_hindi_eng_words_5_owl", "snd_owl", "owl"),
    6: ("obj_hindi_phonics_6_wool", "snd_hindi_phonics_oon", "ऊन", "🧶",
        "obj_hindi_eng_words_6_wool", "snd_hindi_phonics_eng_wool", "wool"),
    7: ("obj_hindi_phonics_7_rushi", "snd_hindi_phonics_rushi", "ऋषि", "🧘",
        "obj_hindi_eng_words_7_saint", "snd_hindi_phonics_eng_saint", "saint"),
    8: ("obj_hindi_phonics_8_musicalinstrument", "snd_hindi_phonics_aktara", "एकतारा", "🪕",
        "obj_hindi_eng_words_8_musicalinstrument", "snd_hindi_phonics_eng_musical_instrument",
        "musical instrument"),
    9: ("obj_hindi_phonics_9_specs", "snd_hindi_phonics_inak", "ऐनक", "👓",
        "obj_hindi_eng_words_9_spectacles", "snd_hindi_phonics_eng_spectacles", "spectacles"),
    10: ("obj_hindi_phonics_10_mortar", "snd_hindi_phonics_okli", "ओखली", "🥣",
         "obj_hindi_eng_words_10_mortar", "snd_hindi_phonics_eng_mortar", "mortar"),
    11: ("obj_hindi_phonics_11_woman", "snd_hindi_phonics_ourath", "औरत", "👩",
         "obj_hindi_eng_words_11_woman", "snd_hindi_phonics_eng_woman", "woman"),
    12: ("obj_hindi_phonics_12_grapes", "snd_hindi_phonics_angur", "अंगूर", "🍇",
         "obj_hindi_eng_words_12_grapes", "snd_grapes", "grapes"),
    13: ("obj_hindi_phonics_13_aha", "snd_hindi_phonics_aha", "अहा", "😃",
         "obj_hindi_eng_words_13_ahaha", "snd_hindi_phonics_eng_aahaha", "aha"),
    14: ("obj_hindi_phonics_14_lotus", "snd_hindi_phonics_kamal", "कमल", "🪷",
         "obj_hindi_eng_words_14_lotus", "snd_hindi_phonics_eng_lotus", "lotus"),
    15: ("obj_hindi_phonics_15_rabbit", "snd_hindi_phonics_kargosh", "खरगोश", "🐇",
         "obj_hindi_eng_words_15_rabbit", "snd_rabbit", "rabbit"),
    16: ("obj_hindi_phonics_16_elephant", "snd_hindi_phonics_ghaj", "गज", "🐘",
         "obj_hindi_eng_words_16_elephant", "snd_elephant", "elephant"),
    17: ("obj_hindi_phonics_17_house", "snd_hindi_phonics_ghar", "घर", "🏠",
         "obj_hindi_eng_words_17_house", "snd_house", "house"),
    19: ("obj_hindi_phonics_19_spoon", "snd_hindi_phonics_chammak", "चम्मच", "🥄",
         "obj_hindi_eng_words_19_spoon", "snd_hindi_phonics_eng_spoon", "spoon"),
    20: ("obj_hindi_phonics_20_umbrella", "snd_hindi_phonics_chata", "छाता", "☂️",
         "obj_hindi_eng_words_20_umbrella", "snd_umbrella", "umbrella"),
    21: ("obj_hindi_phonics_21_ship", "snd_hindi_phonics_jahaj", "जहाज", "🚢",
         "obj_hindi_eng_words_21_ship", "snd_ship", "ship"),
    22: ("obj_hindi_phonics_22_waterfall", "snd_hindi_phonics_jharna", "झरना", "🏞️",
         "obj_hindi_eng_words_22_waterfall", "snd_hindi_phonics_eng_waterfall", "waterfall"),
    24: ("obj_hindi_phonics_24_tomato", "snd_hindi_phonics_tamatar", "टमाटर", "🍅",
         "obj_hindi_eng_words_24_tomato", "snd_tomato", "tomato"),
    25: ("obj_hindi_phonics_25_stop", "snd_hindi_phonics_taharo", "ठहरो", "✋",
         "obj_hindi_eng_words_25_stop", "snd_hindi_phonics_eng_stop", "stop"),
    26: ("obj_hindi_phonics_26_drum", "snd_hindi_phonics_damaru", "डमरू", "🥁",
         "obj_hindi_eng_words_26_pellet_drum", "snd_hindi_phonics_eng_pellet_drum", "pellet drum"),
    27: ("obj_hindi_phonics_27_lid", "snd_hindi_phonics_dhakan", "ढक्कन", "🍲",
         "obj_hindi_eng_words_27_lid", "snd_hindi_phonics_eng_lid", "lid"),
    29: ("obj_hindi_phonics_29_watermelon", "snd_hindi_phonics_tharbuj", "तरबूज", "🍉",
         "obj_hindi_eng_words_29_watermelon", "snd_watermelon", "watermelon"),
    30: ("obj_hindi_phonics_30_plate", "snd_hindi_phonics_thaali", "थाली", "🍽️",
         "obj_hindi_eng_words_30_plate", "snd_hindi_phonics_eng_Plate", "plate"),
    31: ("obj_hindi_phonics_31_door", "snd_hindi_phonics_dharvaja", "दरवाज़ा", "🚪",
         "obj_hindi_eng_words_31_door", "snd_hindi_phonics_eng_door", "door"),
    32: ("obj_hindi_phonics_32_bow", "snd_hindi_phonics_dhanush", "धनुष", "🏹",
         "obj_hindi_eng_words_32_bow", "snd_hindi_phonics_eng_bow", "bow"),
    33: ("obj_hindi_phonics_33_tap", "snd_hindi_phonics_nal", "नल", "🚰",
         "obj_hindi_eng_words_33_tap", "snd_hindi_phonics_eng_tap", "tap"),
    34: ("obj_hindi_phonics_34_kite", "snd_hindi_phonics_pathang", "पतंग", "🪁",
         "obj_hindi_eng_words_34_kite", "snd_kite", "kite"),
    35: ("obj_hindi_phonics_35_fruits", "snd_hindi_phonics_phal", "फल", "🍒",
         "obj_hindi_eng_words_35_fruits", "snd_hindi_phonics_eng_fruits", "fruits"),
    36: ("obj_hindi_phonics_36_duck", "snd_hindi_phonics_bathak", "बतख", "🦆",
         "obj_hindi_eng_words_36_duck", "snd_duck", "duck"),
    37: ("obj_hindi_phonics_37_bear", "snd_hindi_phonics_balu", "भालू", "🐻",
         "obj_hindi_eng_words_37_bear", "snd_bear", "bear"),
    38: ("obj_hindi_phonics_38_fish", "snd_hindi_phonics_machli", "मछली", "🐟",
         "obj_hindi_eng_words_38_fish", "snd_fish", "fish"),
    39: ("obj_hindi_phonics_39_yajna", "snd_hindi_phonics_yaj", "यज्ञ", "🔥",
         "obj_hindi_eng_words_39_yajna", "snd_hindi_phonics_eng_yajna", "yajna"),
    40: ("obj_hindi_phonics_40_king", "snd_hindi_phonics_raja", "राजा", "🤴",
         "obj_hindi_eng_words_40_king", "snd_king", "king"),
    41: ("obj_hindi_phonics_41_laddu", "snd_hindi_phonics_laddu", "लड्डू", "🟠",
         "obj_hindi_eng_words_41_laddu", "snd_hindi_phonics_eng_laddu", "laddu"),
    42: ("obj_hindi_phonics_42_forest", "snd_hindi_phonics_van", "वन", "🌳",
         "obj_hindi_eng_words_42_forest", "snd_hindi_phonics_eng_forest", "forest"),
    43: ("obj_hindi_phonics_43_foot", "snd_hindi_phonics_sharbath", "शरबत", "🥤",
         "obj_hindi_eng_words_43_syrup", "snd_hindi_phonics_eng_syrup", "syrup"),
    44: ("obj_hindi_phonics_44_hexagon", "snd_hindi_phonics_shatkon", "षट्कोण", None,
         "obj_hindi_eng_words_44_hexagon", "snd_hindi_phonics_eng_hexagon", "hexagon"),
    45: ("obj_hindi_phonics_45_orange", "snd_hindi_phonics_santhar", "संतरा", "🍊",
         "obj_hindi_eng_words_45_orange", "snd_orange", "orange"),
    46: ("obj_hindi_phonics_46_deer", "snd_hindi_phonics_harina", "हिरण", "🦌",
         "obj_hindi_eng_words_46_deer", "snd_deer", "deer"),
    47: ("obj_hindi_phonics_47_warrior", "snd_hindi_phonics_shatrya", "क्षत्रिय", "⚔️",
         "obj_hindi_eng_words_47_warior", "snd_hindi_phonics_eng_warrior", "warrior"),
    48: ("obj_hindi_phonics_48_trident", "snd_hindi_phonics_trishul", "त्रिशूल", "🔱",
         "obj_hindi_eng_words_48_trident", "snd_hindi_phonics_eng_trident", "trident"),
    49: ("obj_hindi_phonics_49_knowledge", "snd_hindi_phonics_znani", "ज्ञानी", "🎓",
         "obj_hindi_eng_words_49_knowledgeable", "snd_hindi_phonics_eng_knowledgeable",
         "knowledgeable"),
}
assert sorted(PHONICS) == [n for n in range(1, 50) if n not in (18, 23, 28)]

# The second picture of letter 43; the screen of 43 shows the one that says its word.
JUICE = ("obj_hindi_phonics_43_juice", "snd_juice", "juice", "🧃")

# Pair N: the matra sign, its vowel, an example syllable; pair N says snd_hindi_matra_(N+1).
MATRAS = [("ा", "आ", "का"), ("ि", "इ", "कि"), ("ी", "ई", "की"), ("ु", "उ", "कु"),
          ("ू", "ऊ", "कू"), ("ृ", "ऋ", "कृ"), ("े", "ए", "के"), ("ै", "ऐ", "कै"),
          ("ो", "ओ", "को"), ("ौ", "औ", "कौ"), ("ं", "अं", "कं")]

NUMERALS = "०१२३४५६७८९"
NUMBER_WORDS = ["एक", "दो", "तीन", "चार", "पाँच", "छह", "सात", "आठ", "नौ", "दस", "ग्यारह",
                "बारह", "तेरह", "चौदह", "पंद्रह", "सोलह", "सत्रह", "अठारह", "उन्नीस", "बीस"]


SHARED_CLIPS = set()


def numeral(n):
    return "".join(NUMERALS[int(d)] for d in str(n))


def clips_elsewhere():
    """Clip names that other sections define; clip names are global, so these are not added here."""
    return clips_defined(lambda path: path.parent == OUT)


class File(ContentFile):
    def __init__(self):
        super().__init__("hindi")

    def clip(self, name, words, voice):
        if name in SHARED_CLIPS:
            assert not name.startswith("snd_hind"), name + " is this section's own clip"
            return
        self.clips.append({"name": name, "words": words, "voice": voice})

    def deva(self, name, width, height, text, card=None):
        draw = {"text": text, "font": "deva", "color": INK}
        if card:
            draw["card"] = card
        return self.picture(name, width, height, **draw)


# ---------------------------------------------------------------- clips

def clips_file():
    f = File()
    for n, letter in enumerate(LETTERS, 1):
        f.clip(f"snd_hindi_alphabet_{n}", letter, "hi")
    f.clip("snd_hindi_phonics_sey", "से", "hi")
    for n, row in PHONICS.items():
        f.clip(row[1], row[2], "hi")
    for n, row in PHONICS.items():
        f.clip(row[5], row[6], "en")
    f.clip(JUICE[1], JUICE[2], "en")
    for n, (_, vowel, example) in enumerate(MATRAS, 1):
        f.clip(f"snd_hindi_matra_{n + 1}", f"{vowel} की मात्रा, {example}", "hi")
    for n, word in enumerate(NUMBER_WORDS, 1):
        f.clip(f"snd_hind_numb_{n}", word, "hi")
    f.write("00_clips.json")


# ---------------------------------------------------------------- vowels and consonants

def letter_card(n):
    return VOWEL_CARD if n <= 13 else CONSONANT_CARD


def alphabet_file():
    f = File()
    f.picture("spr_title_rm_hindi_achulu", 1200, 140, text="Vowels", color=INK)
    f.picture("spr_title_rm_hindi_hallulu", 1200, 140, text="Consonants", color=INK)
    for n, letter in enumerate(LETTERS, 1):
        f.deva(f"spr_hindi_letter_{n}", 560, 560, letter, letter_card(n))
    for series, first, count, title in (("achulu", 1, 13, "spr_title_rm_hindi_achulu"),
                                        ("hallulu", 14, 36, "spr_title_rm_hindi_hallulu")):
        for i in range(count):
            number = i + 1
            kind = f"obj_hindi_{series}_{number}"
            f.kind(kind, f"spr_hindi_letter_{first + i}")
            f.screen(f"rm_hindi_{series}_{number}",
                     [title_at(title), at(kind, 960, 560)] + page_buttons(i, count),
                     [BACK_HINDI, RESTART])
    f.write("10_alphabet.json")


# ---------------------------------------------------------------- matras

def matras_file():
    f = File()
    for n, (sign, vowel, example) in enumerate(MATRAS, 1):
        self_speaking = ("ob_hindi_matras_" if n == 6 else "obj_hindi_matras_") + str(n)
        tap_only = f"obj_hindi_matras_{n}_{n}"
        f.kind(self_speaking, f.deva(f"spr_hindi_matra_sign_{n}", 460, 460, "◌" + sign, MATRA_CARD))
        f.kind(tap_only, f.deva(f"spr_hindi_matra_example_{n}", 460, 460, example, MATRA_CARD))
        title = f.deva(f"spr_title_rm_hindi_matras_{n:02d}", 1200, 140, f"{vowel} की मात्रा")
        f.screen(f"rm_hindi_matras_{n:02d}",
                 [title_at(title), at(self_speaking, 620, 540), at(tap_only, 1300, 540)]
                 + page_buttons(n - 1, len(MATRAS)),
                 [BACK_HINDI, RESTART])
    f.write("20_matras.json")


# ---------------------------------------------------------------- phonics

def word_picture(f, name, word, emoji):
    if emoji:
        return f.picture(name, 420, 420, emoji=emoji, caption=word, font="deva", card=PHONICS_CARD)
    # A hexagon has no emoji: the shape stands as a sign, its word under it on the screen.
    return f.picture(name, 420, 420, text="⬢", color="#e8a33d", card=PHONICS_CARD)


def phonics_file():
    f = File()
    f.picture("spr_title_rm_hindi_phonics", 1200, 140, text="Phonics", color=INK)
    for n in range(1, 50):
        letter = f"obj_hindi_phonics_let_{n}"
        f.kind(letter, f.deva(f"spr_hindi_phonics_letter_{n}", 420, 420, LETTERS[n - 1],
                              letter_card(n)))
        instances = [title_at("spr_title_rm_hindi_phonics")]
        if n in PHONICS:
            picture, _, word, emoji, english, _, english_words = PHONICS[n]
            f.kind(picture, word_picture(f, f"spr_hindi_phonics_picture_{n}", word, emoji))
            f.kind(english, f.picture(f"spr_hindi_eng_word_{n}", 460, 200, text=english_words,
                                      color=INK, card=WORD_CARD))
            instances += [at(letter, 400, 540), at(picture, 960, 540), at(english, 1520, 540)]
            if not emoji:
                instances.append(at("obj_title", 960, 800,
                                    picture=f.deva(f"spr_hindi_phonics_caption_{n}", 420, 110, word)))
        else:
            instances.append(at(letter, 960, 540))
        f.screen(f"rm_hindi_phonics_{n}", instances + page_buttons(n - 1, 49), [BACK_HINDI, RESTART])
    f.kind(JUICE[0], f.picture("spr_hindi_phonics_picture_juice", 420, 420, emoji=JUICE[3],
                               caption=JUICE[2], card=PHONICS_CARD))
    f.write("30_phonics.json")


# ---------------------------------------------------------------- numbers

def numbers_file():
    f = File()
    f.picture("spr_title_rm_tracing_hindi_numbers", 1200, 140, text="Numbers", color=INK)
    for n, word in enumerate(NUMBER_WORDS, 1):
        shown = f.deva(f"spr_hindi_numeral_{n}", 460, 460, numeral(n), NUMBER_CARD)
        spoken = f.deva(f"spr_hindi_number_word_{n}", 520, 240, word, NUMBER_CARD)
        digits = f.picture(f"spr_hindi_number_digits_{n}", 240, 120, text=str(n), color=INK)
        f.screen(f"rm_tracing_hindi_numbers_{n}",
                 [title_at("spr_title_rm_tracing_hindi_numbers"),
                  at("obj_title", 700, 520, picture=shown),
                  at("obj_title", 700, 840, picture=digits),
                  at("obj_title", 1300, 520, picture=spoken),
                  at("obj_hindi_numbers_audio_ctrl", 960, 540)] + page_buttons(n - 1, 20),
                 [BACK_HINDI, RESTART])
    f.write("40_numbers.json")


# ---------------------------------------------------------------- letters menu

def letters_menu_file():
    f = File()
    f.picture("spr_title_rm_letters_menu", 1200, 140, text="Letters", color=INK)
    instances = [title_at("spr_title_rm_letters_menu")]
    # The vowels in two rows of 7 and 6, the consonants in four rows of 9, on cards wide
    # enough that every letter, with its matra or conjunct, is drawn at one size.
    step, card_w, card_h = 190, 170, 132
    places = [(960 + step * (i % 7 - 3), 250 + 145 * (i // 7)) for i in range(13)]
    places += [(960 + step * (i % 9 - 4), 555 + 145 * (i // 9)) for i in range(36)]
    for n, (x, y) in enumerate(places, 1):
        kind = f"obj_hindi_letters_menu_{n}"
        f.kind(kind, f.deva(f"spr_hindi_letter_card_{n}", card_w, card_h, LETTERS[n - 1],
                            letter_card(n)))
        instances.append(at(kind, x, y))
    f.screen("rm_letters_menu", instances, [BACK_HINDI])
    f.write("50_letters_menu.json")


def main():
    SHARED_CLIPS.update(clips_elsewhere())
    clips_file()
    alphabet_file()
    matras_file()
    phonics_file()
    numbers_file()
    letters_menu_file()


if __name__ == "__main__":
    run(main)
