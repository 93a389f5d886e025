#!/usr/bin/env python3
"""Writes the numbers and maths screens: content/numbers_maths/*.json.

Run it after changing a layout here; the JSON it writes is committed.
"""
import random
import re

from content_kit import INK, ContentFile, at, page_places, remove_stale, run, title_at

BACK_MATHS = "obj_backtomaths"
BACK_PREMATHS = "obj_backtopremaths"
BACK_EXERCISES = "obj_backto_maths_exercises"
BACK_ADD_SUB = "obj_backto_addition_subtraction"
PAGES = "pages"
RESTART = "restart"


ONES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
        "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen",
        "seventeen", "eighteen", "nineteen"]
TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"]


def number_words(n):
    if n < 20:
        return ONES[n]
    if n == 100:
        return "one hundred"
    tens, ones = divmod(n, 10)
    return TENS[tens] + ("-" + ONES[ones] if ones else "")


class File(ContentFile):
    def __init__(self):
        super().__init__("numbers_maths")

    def title(self, key, text, width=1200, height=140):
        return self.text_picture("spr_title_" + key, text, width, height)

    def write(self, filename):
        self.pages_within_series()
        super().write(filename)


    def pages_within_series(self):
        """A series' first screen gets no previous button and its last no next
        button, so paging never leaves the series."""
        def series(name):
            return "shapes" if name[3:] in SHAPE_NAMES else re.sub(r"[0-9]+$", "", name)
        paged = [s for s in self.screens if PAGES in s["templates"]]
        buttons = page_places()
        for i, s in enumerate(paged):
            first = i == 0 or series(paged[i - 1]["name"]) != series(s["name"])
            last = i + 1 == len(paged) or series(paged[i + 1]["name"]) != series(s["name"])
            if not (first or last):
                continue
            s["templates"] = [t for t in s["templates"] if t != PAGES]
            if not first:
                s["instances"].append(at("obj_btn_left", *buttons["obj_btn_left"]))
            if not last:
                s["instances"].append(at("obj_btn_right", *buttons["obj_btn_right"]))


# ---------------------------------------------------------------- clips

WORDS = {
    "snd_kite": "kite", "snd_Butterfly": "butterfly", "snd_icecream": "ice cream",
    "snd_capsicum": "capsicum", "snd_fish": "fish", "snd_Octopus": "octopus", "snd_bus": "bus",
    "snd_car": "car", "snd_cat": "cat", "snd_mouse": "mouse", "snd_tree": "tree",
    "snd_same": "same", "snd_different": "different", "snd_house": "house",
    "snd_giraffee": "giraffe", "snd_bear": "bear", "snd_boy": "boy", "snd_glass": "glass",
    "snd_jug": "jug", "snd_tall": "tall", "snd_short": "short", "snd_Hen": "hen",
    "snd_ball": "ball", "snd_pumpkin": "pumpkin", "snd_tomato": "tomato",
    "snd_elephant": "elephant", "snd_tiger": "tiger", "snd_big": "big", "snd_small": "small",
    "snd_chocolate": "chocolate", "snd_bicycle": "bicycle", "snd_pen": "pen",
    "snd_apple": "apple", "snd_more": "more", "snd_less": "less", "snd_balloon": "balloon",
    "snd_parachute": "parachute", "snd_bucket": "bucket", "snd_weight": "weight", "snd_bat": "bat",
    "snd_monkey": "monkey", "snd_banana": "banana", "snd_key": "key", "snd_heavy": "heavy",
    "snd_light": "light", "snd_pop_corn_box": "popcorn box", "snd_empty_box": "empty box",
    "snd_vegetables_box": "vegetables box", "snd_truck": "truck",
    "snd_empty_truck": "empty truck", "snd_empty_glass": "empty glass",
    "snd_empty_basket": "empty basket", "snd_shopping_basket": "shopping basket",
    "snd_full": "full", "snd_empty": "empty",
    "snd_circle": "circle", "snd_clock": "clock", "snd_rectangle": "rectangle",
    "snd_square": "square", "snd_gift_box": "gift box", "snd_triangle": "triangle",
    "snd_sandwitch": "sandwich", "snd_heart": "heart",
    "snd_oval": "oval", "snd_egg": "egg", "snd_rhombus": "rhombus", "snd_star": "star",
    "snd_Starfish": "starfish",
    "snd_lets_tap_the_number": "Let's tap the number",
    "snd_complete_the_pattern": "Complete the pattern",
    "snd_yeah": None, "snd_no": "No, try again", "snd_num_drop": None,
}

# Clips that are designed sounds, not words: the screen-done cheer and the drop.
SOUNDS = {"snd_yeah": "cheer", "snd_num_drop": "drop"}


def clips_file():
    f = File()
    for name, words in WORDS.items():
        if name in SOUNDS:
            f.clips.append({"name": name, "sound": SOUNDS[name]})
        else:
            f.clips.append({"name": name, "words": words, "voice": "en"})
    for n in range(0, 101):
        f.clips.append({"name": f"snd_{n}", "words": number_words(n), "voice": "en"})
    f.write("00_clips.json")


# ---------------------------------------------------------------- pre-maths

# kind: (emoji, caption); the label kinds obj_btn_* are words.
PRE_MATHS_PICTURES = {
    "obj_sd_kite": ("🪁", "kite"), "obj_sd_butterfly": ("🦋", "butterfly"),
    "obj_sd_ice_cream": ("🍦", "ice cream"), "obj_sd_capsicum": ("🫑", "capsicum"),
    "obj_sd_fish": ("🐟", "fish"), "obj_sd_octopus": ("🐙", "octopus"),
    "obj_sd_bus": ("🚌", "bus"), "obj_sd_car": ("🚗", "car"), "obj_sd_cat": ("🐈", "cat"),
    "obj_sd_rat": ("🐭", "mouse"), "obj_sd_tree": ("🌳", "tree"),
    "obj_tall_tallbuilding": ("🏢", "house"), "obj_ts_giraffee": ("🦒", "giraffe"),
    "obj_ts_hippo": ("🐻", "bear"), "obj_ts_tall_boy": ("👦", "boy"),
    "obj_ts_glass": ("🥛", "glass"), "obj_ts_jug": ("🏺", "jug"),
    "obj_bs_hen": ("🐔", "hen"), "obj_bs_big_ball": ("⚽", "ball"),
    "obj_big_4": ("🎃", "pumpkin"), "obj_bs_tomato": ("🍅", "tomato"),
    "obj_bs_elephant": ("🐘", "elephant"), "obj_BS_cat": ("🐈", "cat"),
    "obj_BS_tiger": ("🐅", "tiger"),
    "obj_more_1": ("🍫", "chocolate"), "obj_more_2": ("🚲", "bicycle"),
    "obj_ml_pen": ("🖊️", "pen"), "obj_ml_apple": ("🍎", "apple"),
    "obj_hl_balloon": ("🎈", "balloon"), "obj_hl_parachute": ("🪂", "parachute"),
    "obj_hl_bucket": ("🪣", "bucket"), "obj_hl_weight": ("🏋️", "weight"),
    "obj_hl_bat": ("🏏", "bat"), "obj_hl_ball": ("🏐", "ball"),
    "obj_hl_monkey": ("🐒", "monkey"), "obj_hl_banana": ("🍌", "banana"),
    "obj_hl_key": ("🔑", "key"), "obj_hl_car": ("🚙", "car"),
    "obj_fe_popcorn1": ("🍿", "popcorn box"), "obj_fe_popcorn2": ("📦", "empty box"),
    "obj_fe_vegbasket": ("🥕", "vegetables box"), "obj_fe_truck": ("🚛", "truck"),
    "obj_fe_emptytruck": ("🚚", "empty truck"), "obj_fe_fullglass": ("🥛", "glass"),
    "obj_fe_glass": ("🥃", "empty glass"), "obj_fe_cartbasket": ("🛒", "empty basket"),
    "obj_fe_fullcartbasket": ("🛍️", "shopping basket"),
}
LABELS = ["same", "different", "tall", "short", "big", "small", "more", "less", "heavy",
          "light", "full", "empty"]

# concept: (title, screens); a screen is a list of groups (label, [(kind, scale)]).
# Size contrast is shown by size alone: every picture keeps its shape.
# MANY: things to compare in number, as large as the screen's row lets them be.
SAME, TALL, SHORT, BIG, SMALL, MANY = 1.5, 2.0, 1.0, 2.0, 0.75, None
CONCEPTS = [
    ("same_different", "Same and different", [
        [("same", [("obj_sd_kite", SAME), ("obj_sd_kite", SAME)]),
         ("different", [("obj_sd_butterfly", SAME), ("obj_sd_ice_cream", SAME)])],
        [("same", [("obj_sd_fish", SAME), ("obj_sd_fish", SAME)]),
         ("different", [("obj_sd_octopus", SAME), ("obj_sd_capsicum", SAME)])],
        [("different", [("obj_sd_bus", SAME), ("obj_sd_car", SAME)]),
         ("same", [("obj_sd_cat", SAME), ("obj_sd_cat", SAME)])],
        [("same", [("obj_sd_tree", SAME), ("obj_sd_tree", SAME)]),
         ("different", [("obj_sd_rat", SAME), ("obj_sd_cat", SAME)])],
    ]),
    ("tall_short", "Tall and short", [
        [("tall", [("obj_ts_giraffee", TALL)]), ("short", [("obj_ts_hippo", SHORT)])],
        [("tall", [("obj_tall_tallbuilding", TALL)]), ("short", [("obj_ts_tall_boy", SHORT)])],
        [("tall", [("obj_ts_jug", TALL)]), ("short", [("obj_ts_glass", SHORT)])],
    ]),
    ("big_small", "Big and small", [
        [("big", [("obj_bs_elephant", BIG)]), ("small", [("obj_bs_hen", SMALL)])],
        [("big", [("obj_big_4", BIG)]), ("small", [("obj_bs_tomato", SMALL)])],
        [("big", [("obj_BS_tiger", BIG)]), ("small", [("obj_BS_cat", SMALL)])],
        [("big", [("obj_bs_big_ball", BIG)]), ("small", [("obj_bs_tomato", SMALL)])],
    ]),
    ("more_less", "More and less", [
        [("more", [("obj_more_1", MANY)] * 4), ("less", [("obj_more_1", MANY)])],
        [("more", [("obj_ml_apple", MANY)] * 4), ("less", [("obj_ml_apple", MANY)] * 2)],
        [("less", [("obj_ml_pen", MANY)] * 2), ("more", [("obj_ml_pen", MANY)] * 5)],
        [("less", [("obj_more_2", MANY)]), ("more", [("obj_more_2", MANY)] * 3)],
    ]),
    ("heavy_light", "Heavy and light", [
        [("heavy", [("obj_hl_bucket", SAME)]), ("light", [("obj_hl_balloon", SAME)])],
        [("heavy", [("obj_hl_car", SAME)]), ("light", [("obj_hl_parachute", SAME)])],
        [("heavy", [("obj_hl_monkey", SAME)]), ("light", [("obj_hl_banana", SAME)])],
        [("heavy", [("obj_hl_bat", SAME)]), ("light", [("obj_hl_ball", SAME)])],
        [("heavy", [("obj_hl_weight", SAME)]), ("light", [("obj_hl_key", SAME)])],
    ]),
    ("full_empty", "Full and empty", [
        [("full", [("obj_fe_popcorn1", SAME)]), ("empty", [("obj_fe_popcorn2", SAME)])],
        [("full", [("obj_fe_truck", SAME)]), ("empty", [("obj_fe_emptytruck", SAME)])],
        [("full", [("obj_fe_fullglass", SAME)]), ("empty", [("obj_fe_glass", SAME)])],
        [("full", [("obj_fe_fullcartbasket", SAME), ("obj_fe_vegbasket", SAME)]),
         ("empty", [("obj_fe_cartbasket", SAME)])],
    ]),
]

ITEM = 240  # pre-maths picture size at scale 1
GROUND = 760  # pre-maths pictures stand on this line, their captions under it
CAPTION_Y, CAPTION_H = 800, 64
LABEL_Y = 920
ITEM_GAP, GROUP_GAP = 60, 200


def sized(groups):
    """The groups with MANY replaced by the largest scale, up to 1, at which the row
    still fits the screen beside the page buttons."""
    count = sum(len(items) for _, items in groups)
    room = 1760 - ITEM_GAP * (count - len(groups)) - GROUP_GAP * (len(groups) - 1)
    fit = min(1, room / (count * ITEM))
    return [(label, [(kind, fit if s is MANY else s) for kind, s in items])
            for label, items in groups]


def group_places(groups):
    """The x of each picture of each group: a group in the middle of its share of the
    screen when every group fits its share, else the groups side by side."""
    widths = [sum(ITEM * s for _, s in items) + ITEM_GAP * (len(items) - 1)
              for _, items in groups]
    share = 1920 / len(groups)
    if max(widths) <= share - 2 * ITEM_GAP:
        lefts = [share * (g + 0.5) - w / 2 for g, w in enumerate(widths)]
    else:
        left = 960 - (sum(widths) + GROUP_GAP * (len(groups) - 1)) / 2
        lefts = []
        for w in widths:
            lefts.append(left)
            left += w + GROUP_GAP
    places = []
    for left, (_, items) in zip(lefts, groups):
        xs = []
        for _, s in items:
            xs.append(left + ITEM * s / 2)
            left += ITEM * s + ITEM_GAP
        places.append(xs)
    return places


def pre_maths_file():
    f = File()
    # The caption stands apart, so that it keeps its size however large its picture.
    for kind, (emoji, _) in PRE_MATHS_PICTURES.items():
        f.kind(kind, f.picture("spr_" + kind[4:], ITEM, ITEM, emoji=emoji))

    def caption(kind, width):
        """The caption under a picture, as wide as the picture's place in its row."""
        words = PRE_MATHS_PICTURES[kind][1]
        width = max(round(width), ITEM)
        return f.text_picture(f"spr_caption_{words.replace(' ', '_')}_{width}", words, width,
                              CAPTION_H)
    for label in LABELS:
        kind = "obj_btn_" + label
        f.kind(kind, f.picture("spr_btn_" + label, 320, 120, text=label.capitalize(),
                               color=INK, card="#fff3c4"))
    for key, title, screens in CONCEPTS:
        heading = f.title("rm_pmc_" + key, title)
        for number, groups in enumerate(map(sized, screens), 1):
            instances = [title_at(heading)]
            for (label, items), xs in zip(groups, group_places(groups)):
                for (kind, s), x in zip(items, xs):
                    instances.append(at(kind, round(x), GROUND - ITEM / 2 * s, scale=s))
                middle = round((xs[0] + xs[-1]) / 2)
                if len(items) > 1 and len(set(items)) == 1:  # a row of one thing: one caption
                    kind, s = items[0]
                    captioned = [(kind, middle, xs[-1] - xs[0] + ITEM * s)]
                else:
                    captioned = [(kind, x, ITEM * s + ITEM_GAP - 20) for (kind, s), x in zip(items, xs)]
                for kind, x, width in captioned:
                    instances.append(at("obj_maths_picture", round(x), CAPTION_Y,
                                        picture=caption(kind, width)))
                # Under its group, but clear of the page buttons in the corners.
                instances.append(at("obj_btn_" + label, min(max(middle, 400), 1520), LABEL_Y))
            f.screen(f"rm_pmc_{key}_{number}", instances, [BACK_PREMATHS, PAGES])
    f.write("10_pre_maths.json")


# ---------------------------------------------------------------- numbers 1 to 100

CARD = 200


def number_card_pictures(f):
    for n in range(1, 101):
        f.kind(f"obj_main_numbers_{n}", f.picture(f"spr_main_numbers_{n}", CARD, CARD,
                                                  text=str(n), color=INK, card="#cfe8ff"))


def numbers_file():
    f = File()
    # The big number is a plain picture: a number card would stop the narrator's
    # number at screen end, and the number is meant to play on.
    for n in range(1, 101):
        heading = f.title(f"rm_tracing_{n}", number_words(n).capitalize())
        big = f.picture(f"spr_big_number_{n}", 520, 520, text=str(n), color="#e8590c",
                        card="#fff3c4")
        f.screen(f"rm_tracing_{n}", [
            title_at(heading),
            at("obj_maths_picture", 960, 560, picture=big),
            at("obj_numbers_dummy", 960, 560),
        ], [BACK_MATHS, PAGES, RESTART])
    f.write("20_numbers.json")


# ---------------------------------------------------------------- shapes

SHAPES = [  # shape, colour, example emoji (None: drawn as a shape), example word
    ("circle", "#ff6b6b", "🕐", "clock"),
    ("rectangle", "#4d96ff", "🚌", "bus"),
    ("square", "#6bcb77", "🎁", "gift box"),
    ("triangle", "#ffa94d", "🥪", "sandwich"),
    ("heart", "#ff4d8d", "🎈", "balloon"),
    ("oval", "#9d7bff", "🥚", "egg"),
    ("rhombus", "#ffd43b", "🪁", "kite"),
    ("star", "#ffc107", None, "starfish"),
]


SHAPE_NAMES = ["circle", "rectangle", "square", "triangle", "heart", "oval", "rhombus", "star"]


def shapes_file():
    f = File()
    for shape, colour, emoji, word in SHAPES:
        f.kind(f"obj_{shape}_1", f.picture(f"spr_{shape}_1", 600, 600, shape=shape,
                                           color=colour, caption=shape))
        example = {"emoji": emoji} if emoji else {"shape": "star", "color": "#ff8c42"}
        f.kind(f"obj_{shape}_2", f.picture(f"spr_{shape}_2", 600, 600, caption=word, **example))
        heading = f.title("rm_" + shape, shape.capitalize())
        f.screen("rm_" + shape, [title_at(heading), at(f"obj_{shape}_1", 560, 560),
                                 at(f"obj_{shape}_2", 1360, 560)], [BACK_MATHS, PAGES])
    f.write("30_shapes.json")


# ---------------------------------------------------------------- number identification

IDENTIFY_SPOTS = [(x, y) for y in (430, 750) for x in (420, 780, 1140, 1500)]


def identify_file(rng):
    f = File()
    for n in range(1, 11):
        f.picture(f"spr_identify_{n}", 240, 240, text=str(n), color=INK, card="#ffe0b3")
        f.kind(f"obj_identify_{n}", f"spr_identify_{n}")
    f.kind("obj_identify_wrong_1", "spr_identify_1")
    heading = f.title("rm_identify", "Tap the number")
    for n in range(1, 11):
        spots = IDENTIFY_SPOTS[:]
        rng.shuffle(spots)
        rights = 2 + n % 3
        others = rng.sample([k for k in range(1, 11) if k != n], len(spots) - rights)
        instances = [title_at(heading), at(f"obj_identify_main_{n}", 960, 540)]
        for x, y in spots[:rights]:
            instances.append(at(f"obj_identify_{n}", x, y))
        for (x, y), k in zip(spots[rights:], others):
            instances.append(at("obj_identify_wrong_1", x, y, picture=f"spr_identify_{k}"))
        f.screen(f"rm_identify_{n}", instances, [BACK_MATHS])
    f.write("40_identify.json")


# ---------------------------------------------------------------- number patterns

# top row (0: the gap) and choices, left to right; the same table drives the builder.
PATTERNS = [
    ((1, 2, 0), (3, 4, 5)), ((2, 3, 0), (4, 5, 6)), ((5, 0, 7), (4, 6, 8)),
    ((10, 0, 12), (9, 10, 11)), ((15, 16, 0), (17, 14, 12)), ((18, 0, 20), (19, 17, 16)),
    ((20, 21, 0), (19, 22, 23)), ((0, 22, 23), (21, 19, 23)), ((26, 27, 0), (19, 28, 18)),
    ((32, 33, 0), (34, 35, 36)), ((31, 0, 33), (34, 32, 35)), ((29, 0, 31), (30, 32, 33)),
    ((34, 35, 0), (36, 37, 38)), ((36, 37, 0), (38, 39, 40)), ((43, 44, 0), (42, 45, 46)),
    ((52, 0, 54), (51, 53, 55)), ((0, 51, 52), (50, 53, 54)), ((56, 57, 0), (58, 59, 60)),
    ((61, 62, 0), (63, 60, 64)), ((0, 59, 60), (61, 62, 58)), ((65, 0, 67), (64, 66, 68)),
    ((69, 0, 71), (70, 72, 68)), ((72, 0, 74), (73, 75, 71)), ((0, 75, 76), (73, 74, 75)),
    ((74, 0, 76), (75, 73, 72)), ((0, 78, 79), (67, 77, 57)), ((79, 80, 0), (81, 82, 83)),
    ((0, 81, 82), (70, 80, 90)), ((81, 0, 83), (82, 87, 93)), ((84, 85, 0), (66, 86, 96)),
    ((88, 0, 90), (89, 87, 86)), ((0, 84, 85), (63, 83, 73)), ((86, 0, 88), (85, 87, 89)),
    ((91, 92, 0), (93, 90, 83)), ((0, 95, 96), (93, 94, 92)), ((93, 0, 95), (84, 94, 91)),
    ((0, 97, 98), (96, 86, 88)), ((97, 0, 99), (88, 98, 96)), ((0, 93, 94), (91, 92, 90)),
    ((96, 97, 0), (98, 95, 94)),
]
WALL_WIDTH, WALL_HEIGHT = 1500, 40
CHOICE_WIDTH, CHOICE_HEIGHT = 220, 200


def patterns_file():
    f = File()
    number_card_pictures(f)
    f.kind("obj_maths_questionmark", f.picture("spr_maths_questionmark", CARD, CARD, text="?",
                                               color="#ffffff", card="#ff9f43"))
    f.kind("obj_wall", f.picture("spr_maths_wall", WALL_WIDTH, WALL_HEIGHT, shape="rect",
                                 color="#dde7f5"))
    for m in sorted({c for _, choices in PATTERNS for c in choices}):
        f.kind(f"obj_dummy_numbers_{m}", f.picture(f"spr_dummy_numbers_{m}", CHOICE_WIDTH,
                                                   CHOICE_HEIGHT, text=str(m), color=INK,
                                                   card="#ffd6e0"))
    heading = f.title("rmpatternmaths", "Complete the pattern", 900, 100)
    for n in range(1, len(PATTERNS) + 1):
        f.screen(f"rmpatternmaths{n}", [title_at(heading, 70),
                                        at("obj_maths_seq_ctrl_01", 960, 540)], [BACK_EXERCISES])
    f.write("50_patterns.json")


# ---------------------------------------------------------------- count and match

COUNT_ROWS = [277, 451, 625, 799, 973]  # one row per number, under the title
COUNTER, COUNTER_STEP = 110, 122  # the things to count
SHADOW_X, TOKEN_X, SLOT = 1520, 1780, 160


def count_match_file(rng):
    # Each number has a row: its things to count, then its shadow right beside them.
    # The tokens wait in a column on the right, none in the row of its own shadow.
    f = File()
    for n in range(1, 11):
        f.kind(f"obj_cm_main_{n}", f.picture(f"spr_cm_main_{n}", SLOT, SLOT, text=str(n),
                                             color=INK, card="#ffe066"))
        f.kind(f"spr_cm_shadow_{n:02d}", f.picture(f"spr_cm_shadow_{n:02d}", SLOT, SLOT,
                                                   text=str(n), color="#b0b0b0",
                                                   card="#ececec"))
        f.kind(f"obj_cm_dummy_{n}", f.picture(f"spr_cm_dummy_{n}", SLOT, SLOT, text=str(n),
                                              color=INK, card="#b8f2c2"))
    heading = f.title("rm_nos", "Count and match")
    for first, name, thing in ((1, "rm_nos1to5", "🍎"), (6, "rm_nos6to10", "⭐")):
        counter = f.picture("spr_cm_count_" + name, COUNTER, COUNTER, emoji=thing)
        numbers = list(range(first, first + 5))
        order = numbers[:]
        while any(a == b for a, b in zip(order, numbers)):
            rng.shuffle(order)
        instances = [title_at(heading)]
        for n, y in zip(numbers, COUNT_ROWS):
            nearest = SHADOW_X - SLOT / 2 - 40 - COUNTER / 2
            for j in range(n):
                instances.append(at("obj_maths_picture", nearest - COUNTER_STEP * j, y,
                                    picture=counter))
            instances.append(at(f"spr_cm_shadow_{n:02d}", SHADOW_X, y))
        for n, y in zip(order, COUNT_ROWS):
            instances.append(at(f"obj_cm_main_{n}", TOKEN_X, y))
        f.screen(name, instances, [BACK_EXERCISES])
    f.write("60_count_match.json")


# ---------------------------------------------------------------- worksheets

WORKSHEETS = [  # screen, sums, tokens without a box
    ("rm_addition_worksheet", ["1 + 1", "2 + 2", "3 + 1", "2 + 3"], [3]),
    ("rm_addition_worksheet_2", ["3 + 3", "4 + 3", "5 + 3", "6 + 3"], [10]),
    ("rm_subtraction_worksheet_1", ["5 - 2", "4 - 3", "6 - 4", "9 - 3"], [5]),
    ("rm_subtraction_worksheet", ["10 - 3", "8 - 4", "9 - 1", "10 - 0"], [6]),
]


def worksheets_file(rng):
    # Sums on the left, their boxes beside them, the tokens in a column on the right;
    # rows stand far enough apart that a token dropped on one box misses the next.
    f = File()
    for n in range(0, 11):
        f.kind(f"obj_ase_{n}", f.picture(f"spr_ase_{n}", 150, 150, text=str(n), color=INK))
    for n in range(1, 11):
        f.kind(f"obj_ase_ans_{n}", f.picture(f"spr_ase_ans_{n}", 140, 140, text=str(n),
                                             color=INK, card="#ffe066"))
        f.kind(f"obj_maths_box{n}", "spr_maths_box")
    f.picture("spr_maths_box", 160, 160, shape="square", color="#e8eef8")
    f.kind("obj_maths_box_dummy", f.picture("spr_maths_box_dummy", 160, 160, shape="square",
                                            color="#c9f2d0"))
    heading = f.title("rm_worksheet", "Drag the answers")
    for screen, sums, spare in WORKSHEETS:
        instances = [title_at(heading)]
        answers = []
        for i, text in enumerate(sums):
            a, op, b = text.split()
            answer = int(a) + int(b) if op == "+" else int(a) - int(b)
            answers.append(answer)
            y = 300 + 180 * i
            sum_picture = "spr_sum_" + text.replace(" + ", "_plus_").replace(" - ", "_minus_")
            f.picture(sum_picture, 560, 140, text=text.replace("-", "−") + " =", color=INK)
            instances.append(at("obj_maths_picture", 640, y, picture=sum_picture))
            instances.append(at(f"obj_maths_box{answer}", 1080, y))
        tokens = sorted(set(answers) | set(spare))
        places = [570 + 150 * (i - (len(tokens) - 1) / 2) for i in range(len(tokens))]

        def beside_own_box():
            """Some token starts nearer its own answer's box than any other box."""
            for n, y in zip(tokens, places):
                nearest = min(range(len(answers)), key=lambda i: abs(300 + 180 * i - y))
                if answers[nearest] == n:
                    return True
            return False

        while beside_own_box():
            rng.shuffle(tokens)
        for n, y in zip(tokens, places):
            instances.append(at(f"obj_ase_ans_{n}", 1600, y))
        f.screen(screen, instances, [BACK_EXERCISES])
    f.write("70_worksheets.json")


# ---------------------------------------------------------------- addition, subtraction, less or greater

SUM_LESSONS = [  # screen, things, a, sign, b, result
    ("rm_addtions_1", "obj_ml_apple", 2, "+", 1, 3),
    ("rm_addtions_2", "obj_hl_banana", 3, "+", 2, 5),
    ("rm_addtions_3", "obj_sd_fish", 4, "+", 2, 6),
    ("rm_subtractions_1", "obj_ml_apple", 3, "−", 1, 2),
    ("rm_subtractions_2", "obj_hl_banana", 5, "−", 2, 3),
    ("rm_subtractions_3", "obj_sd_fish", 6, "−", 3, 3),
]
COMPARISONS = [(3, "less", 5), (7, "more", 4), (2, "less", 9)]


def sums_file():
    f = File()
    for sign, name in (("+", "plus"), ("−", "minus"), ("=", "equals")):
        f.picture("spr_sign_" + name, 120, 140, text=sign, color=INK)
    names = {"+": "plus", "−": "minus"}
    headings = {"rm_addtions": f.title("rm_addtions", "Addition"),
                "rm_subtractions": f.title("rm_subtractions", "Subtraction")}
    for screen, thing, a, sign, b, result in SUM_LESSONS:
        instances = [title_at(headings[screen.rsplit("_", 1)[0]])]
        row = [("obj_ase_" + str(a), a), ("obj_maths_picture", "spr_sign_" + names[sign]),
               ("obj_ase_" + str(b), b), ("obj_maths_picture", "spr_sign_equals"),
               ("obj_ase_" + str(result), result)]
        for i, (kind, value) in enumerate(row):
            x = 340 + 310 * i
            if kind == "obj_maths_picture":
                instances.append(at(kind, x, 820, picture=value))
                continue
            instances.append(at(kind, x, 820))
            for j in range(value):  # in pairs above their number
                row, col = divmod(j, 2)
                in_row = min(2, value - 2 * row)
                instances.append(at(thing, x + 156 * (col - (in_row - 1) / 2), 300 + 155 * row,
                                    scale=0.6))
        back = BACK_ADD_SUB
        f.screen(screen, instances, [back, PAGES])
    f.picture("spr_sign_less", 160, 160, text="<", color="#d9480f")
    f.picture("spr_sign_more", 160, 160, text=">", color="#d9480f")
    instances = [title_at(f.title("rm_less_or_greater", "Less or greater"))]
    for i, (a, word, b) in enumerate(COMPARISONS):
        y = 340 + 250 * i
        instances += [at("obj_ase_" + str(a), 640, y),
                      at("obj_btn_" + word, 960, y, picture="spr_sign_" + word),
                      at("obj_ase_" + str(b), 1280, y)]
    f.screen("rm_less_or_greater", instances, [BACK_EXERCISES])
    f.write("80_sums.json")


def main():
    rng = random.Random(7)
    remove_stale("numbers_maths", "*.json")
    clips_file()
    pre_maths_file()
    numbers_file()
    shapes_file()
    identify_file(rng)
    patterns_file()
    count_match_file(rng)
    worksheets_file(random.Random(11))
    sums_file()


if __name__ == "__main__":
    run(main)
