#!/usr/bin/env python3
"""Writes the English exercise screens: content/english/9*_*.json.

Run it after changing a layout here; the JSON it writes is committed.
"""
import random
import string

from content_kit import INK, ContentFile, at, run, title_at

BACK = "obj_backto_english_exercises"
LETTERS = string.ascii_lowercase
SOFT = ["#ffe0e6", "#ffe8c2", "#fff5b8", "#dff5d0", "#d4f0f7", "#dde3ff", "#f0dcff"]


class File(ContentFile):
    def __init__(self):
        super().__init__("english")

    def title(self, key, text, width=1100, height=120):
        return self.text_picture("spr_title_" + key, text, width, height)

    def screen(self, name, instances):
        self.screens.append({"name": name, "templates": [BACK], "instances": instances})


def soft(letter):
    return SOFT[LETTERS.index(letter) % len(SOFT)]


def series_name(first, n):
    return first if n == 1 else f"{first}{n}"


# ---------------------------------------------------------------- clips

INSTRUCTIONS = {
    "snd_identify_the_capital_letters": "Identify the capital letters",
    "snd_identify_the_small_letters": "Identify the small letters",
    "snd_match_the_objects": "Match the objects",
}


def clips_file():
    f = File()
    for l in LETTERS:  # espeak-ng says a lone capital as the letter's name
        f.clips.append({"name": f"snd_{l}", "words": l.upper(), "voice": "en"})
    for name, words in INSTRUCTIONS.items():
        f.clips.append({"name": name, "words": words, "voice": "en"})
    f.write("90_exercise_clips.json")


# ---------------------------------------------------------------- identify the letters

IDENTIFY_GROUPS = ["abcdefg", "hijklmn", "opqrst", "uvwxyz"]
IDENTIFY_CARD = 240


def identify_spots(count, rng):
    # Two rows, the upper one the longer, each letter nudged a little off the grid.
    top = (count + 1) // 2
    spots = []
    for row, n, y in ((0, top, 430), (1, count - top, 760)):
        step = 1500 / n
        for i in range(n):
            spots.append((round(210 + step * (i + 0.5) + rng.randint(-40, 40)),
                          y + rng.randint(-30, 30)))
    return spots


def identify_file(rng):
    f = File()
    for series, first, heading, suffix, shown in (
            ("cap", "rm_identify_capital", "Tap the capital letters", "1", str.upper),
            ("small", "rm_identify_small", "Tap the small letters", "11", str.lower)):
        for l in LETTERS:
            f.kind(f"obj_identify_{series}_{l}{suffix}",
                   f.picture(f"spr_identify_{series}_{l}", IDENTIFY_CARD, IDENTIFY_CARD,
                             text=shown(l), color=INK, card=soft(l)))
        title = f.title(first, heading)
        for n, group in enumerate(IDENTIFY_GROUPS, 1):
            letters = list(group)
            rng.shuffle(letters)
            instances = [title_at(title), at("obj_english_audio", 960, 540)]
            for l, (x, y) in zip(letters, identify_spots(len(letters), rng)):
                instances.append(at(f"obj_identify_{series}_{l}{suffix}", x, y))
            f.screen(series_name(first, n), instances)
    f.write("91_identify_letters.json")


# ---------------------------------------------------------------- capital to small

# The letter each box 01 to 05 accepts, and the y of the copies, per screen.
CAPITAL_SMALL = [
    ("aebdc", 500), ("fhgji", 500), ("lomnk", 500), ("tprqs", 500), ("yuvzw", 512),
]
CS_BOX = 280
CS_TOKEN = 190
CS_TOKEN_Y = 860


def capital_small_file(rng):
    f = File()
    f.picture("spr_cs_box", CS_BOX, CS_BOX, card="#eef1f6")
    for b in range(1, 6):
        f.kind(f"obj_mat_cap_small_box_0{b}", "spr_cs_box")
    for l in LETTERS:
        f.picture(f"spr_cs_box_{l}", CS_BOX, CS_BOX, text=l.upper(), color=INK, card=soft(l))
        f.kind(f"obj_ide_small_main_{l}", f.picture(f"spr_cs_token_{l}", CS_TOKEN, CS_TOKEN,
                                                    text=l, color="#c2255c", card="#ffffff"))
        # The placed copy covers its box: the capital and its small letter side by side.
        f.kind(f"obj_ide_small_dummy_{l}", f.picture(f"spr_cs_copy_{l}", CS_BOX, CS_BOX,
                                                     text=l.upper() + l, color=INK,
                                                     card="#c9f2d0"))
    title = f.title("rm_matching_capital_small", "Match the small letter to its capital")
    for n, (boxes, copy_y) in enumerate(CAPITAL_SMALL, 1):
        instances = [title_at(title)]
        for b, l in enumerate(boxes):
            instances.append(at(f"obj_mat_cap_small_box_0{b + 1}", 256 + 352 * b, copy_y,
                                picture=f"spr_cs_box_{l}"))
        tokens = sorted(boxes)
        while any(t == b for t, b in zip(tokens, boxes)):
            rng.shuffle(tokens)
        for i, l in enumerate(tokens):
            instances.append(at(f"obj_ide_small_main_{l}", 256 + 352 * i, CS_TOKEN_Y))
        f.screen(series_name("rm_matching_capital_small", n), instances)
    f.write("92_capital_small_matching.json")


# ---------------------------------------------------------------- letter patterns

PATTERN_SCREENS = 20
PATTERN_CARD = 220
CHOICE = 200
# One wall above and one below the floating choices; each spans the three
# columns with room for a choice at either end.
WALLS = ((960, 560), (960, 940))
WALL_WIDTH, WALL_HEIGHT = 1500, 40
CHOICE_LETTERS = [l for l in LETTERS if l not in "jz"]


def patterns_file():
    f = File()
    for l in LETTERS:
        f.kind(f"obj_pattern_main_{l}", f.picture(f"spr_pattern_main_{l}", PATTERN_CARD,
                                                  PATTERN_CARD, text=l.upper(), color=INK,
                                                  card="#cfe8ff"))
    for l in CHOICE_LETTERS:
        f.kind(f"obj_pattern_dummy_{l}", f.picture(f"spr_pattern_dummy_{l}", CHOICE, CHOICE,
                                                   text=l.upper(), color=INK, card="#ffd6e0"))
    f.kind("obj_seq_questionmark", f.picture("spr_seq_questionmark", PATTERN_CARD, PATTERN_CARD,
                                             text="?", color="#ffffff", card="#ff9f43"))
    wall = f.picture("spr_letter_wall", WALL_WIDTH, WALL_HEIGHT, shape="rect", color="#e3e9f4")
    title = f.title("rmpattern", "Complete the pattern", 900, 100)
    for n in range(1, PATTERN_SCREENS + 1):
        instances = [title_at(title, 70), at("obj_seq_ctrl_01", 960, 540)]
        instances += [at("obj_wall", x, y, picture=wall) for x, y in WALLS]
        f.screen(f"rmpattern{n}", instances)
    f.write("93_letter_patterns.json")


# ---------------------------------------------------------------- start letter

# Per screen, the letter each box grey1, grey2, ... accepts and the x of its copy point.
START_LETTER = [
    ("acbed", [320, 640, 960, 1280, 1600]),
    ("ghifj", [320, 640, 960, 1280, 1600]),
    ("olkmn", [320, 640, 960, 1280, 1600]),
    ("pqtsr", [320, 640, 960, 1280, 1600]),
    ("xuvywz", [205, 505, 815, 1117, 1421, 1718]),
]
WORDS = {
    "a": ("🍎", "apple"), "b": ("⚽", "ball"), "c": ("🐈", "cat"), "d": ("🐕", "dog"),
    "e": ("🥚", "egg"), "f": ("🐟", "fish"), "g": ("🍇", "grapes"), "h": ("🏠", "house"),
    "i": ("🍦", "ice cream"), "j": ("🧃", "juice"), "k": ("🪁", "kite"), "l": ("🦁", "lion"),
    "m": ("🌙", "moon"), "n": ("👃", "nose"), "o": ("🦉", "owl"), "p": ("🐖", "pig"),
    "q": ("👸", "queen"), "r": ("🐇", "rabbit"), "s": ("🐍", "snake"), "t": ("🌳", "tree"),
    "u": ("🌂", "umbrella"), "v": ("🎻", "violin"), "w": ("🐋", "whale"), "x": ("🩻", "x-ray"),
    "y": ("🪀", "yo-yo"), "z": ("🦓", "zebra"),
}
SL_BOX_W, SL_BOX_H, SL_BOX_Y = 250, 320, 660
SL_LETTER = 150  # tokens and copies
SL_COPY_Y = 444
SL_TOKEN_Y = 940


def start_letter_file(rng):
    f = File()
    f.picture("spr_sl_box", SL_BOX_W, SL_BOX_H, card="#eef1f6")
    for b in range(1, 7):
        f.kind(f"obj_matching_btn_grey{b}", "spr_sl_box")
    for l in LETTERS:
        emoji, word = WORDS[l]
        f.picture(f"spr_sl_box_{l}", SL_BOX_W, SL_BOX_H, emoji=emoji, caption=word, card=soft(l))
        f.kind(f"obj_match_letter_{l}", f.picture(f"spr_sl_token_{l}", SL_LETTER, SL_LETTER,
                                                  text=l, color="#c2255c", card="#ffffff"))
        f.kind(f"obj_match_letter_dummy_{l}", f.picture(f"spr_sl_copy_{l}", SL_LETTER, SL_LETTER,
                                                        text=l, color=INK, card="#c9f2d0"))
    title = f.title("rm_matchthestartletter", "Match the letter to the picture")
    for n, (boxes, xs) in enumerate(START_LETTER, 1):
        instances = [title_at(title), at("obj_english_audio", 960, 540)]
        for b, (l, x) in enumerate(zip(boxes, xs)):
            instances.append(at(f"obj_matching_btn_grey{b + 1}", x, SL_BOX_Y,
                                picture=f"spr_sl_box_{l}"))
        tokens = sorted(boxes)
        while any(t == b for t, b in zip(tokens, boxes)):
            rng.shuffle(tokens)
        for l, x in zip(tokens, xs):
            instances.append(at(f"obj_match_letter_{l}", x, SL_TOKEN_Y))
        f.screen(series_name("rm_matchthestartletter", n), instances)
    f.write("94_start_letter_matching.json")


def main():
    rng = random.Random(7)
    clips_file()
    identify_file(rng)
    capital_small_file(rng)
    patterns_file()
    start_letter_file(rng)


if __name__ == "__main__":
    run(main)
