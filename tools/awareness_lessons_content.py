#!/usr/bin/env python3
"""Writes the general awareness and science lesson screens: content/awareness/1*_*.json.

Run it after changing a layout here; the JSON it writes is committed. Clips that
another content file already defines are left out, so the clip list stays free of
duplicates.
"""
from content_kit import (CONTENT, INK, ContentFile, at, clips_defined, page_buttons, run,
                         title_at)

OUT = CONTENT / "awareness"
FILES = ["10_fruits_vegetables.json", "11_animals.json", "12_living_non_living.json",
         "13_senses_body.json", "14_colours_seasons.json", "15_transport_habits.json"]

BACK_GA = "obj_backtoga"
BACK_MATHS = "obj_backtomaths"
BACK_GS = "obj_backtogs"
BACK_ANIM = "obj_backtoanim"
BACK_LANDNL = "obj_backtolandnl"
BACK_TRANSPORT = "obj_backtotransport"

LABEL_CARD = "#fff3c4"


# Clip names that content files other than these define.
TAKEN = clips_defined(lambda path: path.parent == OUT and path.name in FILES)


class File(ContentFile):
    def __init__(self, filename):
        super().__init__("awareness")
        self.filename = filename

    def clip(self, name, words):
        if name in TAKEN:
            return
        TAKEN.add(name)
        self.clips.append({"name": name, "words": words, "voice": "en"})

    def title(self, key, text):
        return self.text_picture("spr_gal_title_" + key, text, 1200, 140)

    def series(self, title_key, title, back, screens, titles=None):
        """Screens (name, instances) that stand together; paged within the series only.
        `titles` gives some screens a title of their own instead of the series' title."""
        titles = titles or {}
        for i, (name, instances) in enumerate(screens):
            own = (self.title(name[3:], titles[name]) if name in titles
                   else self.title(title_key, title))
            self.screen(name, [title_at(own)] + instances + page_buttons(i, len(screens)),
                        [back])

    def write(self):
        super().write(self.filename)


def look(emoji):
    """A drawing for a thing: an emoji, or a (shape, colour) where no emoji shows it."""
    if isinstance(emoji, tuple):
        return {"shape": emoji[0], "color": emoji[1]}
    return {"emoji": emoji}


def thing_card(f, kind, emoji, caption, card, size=520):
    f.kind(kind, f.picture("spr_gal_" + kind[4:], size, size, caption=caption, card=card,
                           **look(emoji)))


def word_label(f, kind, text, width=600, height=170, color=INK, card=LABEL_CARD):
    f.kind(kind, f.picture("spr_gal_" + kind[4:], width, height, text=text, color=color, card=card))


def thing_screen(f, thing, label, emoji, caption, card, label_text=None):
    """One thing over its word; a screen of a lone kind shows it as the thing's card."""
    if thing and label:
        thing_card(f, thing, emoji, caption, card)
        word_label(f, label, label_text or caption)
        return [at(thing, 960, 480), at(label, 960, 860)]
    lone = thing or label
    thing_card(f, lone, emoji, caption, card, size=600)
    return [at(lone, 960, 560)]


# ---------------------------------------------------------------- fruits and vegetables

FRUIT_CARD = "#ffe8e0"
VEG_CARD = "#e3f7d4"

# word, fruit kind, text kind, clip, words, picture
FRUITS = [
    ("apple", None, "obj_apple_text", "snd_apple", "apple", "🍎"),
    ("banana", None, "obj_banana_text", "snd_banana", "banana", "🍌"),
    ("grapes", "obj_fruits_grapes", "obj_grapes_text", "snd_grapes", "grapes", "🍇"),
    ("mango", "obj_fruits_mango", "obj_mango_text", "snd_mango", "mango", "🥭"),
    ("papaya", "obj_fruits_papaya", "obj_papaya_text", "snd_papaya", "papaya", ("oval", "#f59f00")),
    ("pears", "obj_fruits_pears", "obj_pears_text", "snd_pear", "pear", "🍐"),
    ("pomegranate", "obj_fruits_pomegranate", "obj_pomegranate_text", "snd_Pomegranate",
     "pomegranate", ("circle", "#c2255c")),
    ("strawberry", "obj_fruits_strawberry", "obj_strawberry_text", "snd_strawberry", "strawberry",
     "🍓"),
    ("watermelon", "obj_fruits_watermelon", "obj_watermelon_text", "snd_watermelon", "watermelon",
     "🍉"),
]
VEGETABLES = [
    ("carrot", "obj_veg_carrot", "obj_carrot_text", "snd_carrot", "carrot", "🥕"),
    ("beetroot", "obj_veg_beetroot", "obj_beetroot_text", "snd_beetroot", "beetroot",
     ("circle", "#862e4f")),
    ("cabbage", "obj_veg_cabbage", "obj_cabbage_text", "snd_cabbage", "cabbage", "🥬"),
    ("capsicum", None, "obj_capsicum_text", "snd_capsicum", "capsicum", "🫑"),
    ("chilli", "obj_veg_redchilli", "obj_chilli_text", "snd_green_chilli", "green chilli", "🌶️"),
    ("eggplant", "obj_veg_eggplant", "obj_eggplant_text", "snd_egg_plant", "eggplant", "🍆"),
    ("mushroom", "veg_veg_mushrooms", "obj_mushroom_text", "snd_mushroom", "mushroom", "🍄"),
    ("onion", "obj_veg_onion", "obj_onion_text", "snd_Onion", "onion", "🧅"),
    ("tomato", None, "obj_tomato_text", "snd_tomato", "tomato", "🍅"),
]


def fruits_vegetables_file():
    f = File(FILES[0])
    for key, title, rows, card in (("fruits", "Fruits", FRUITS, FRUIT_CARD),
                                   ("vegetables", "Vegetables", VEGETABLES, VEG_CARD)):
        screens = []
        prefix = "rm_ga_"
        for word, thing, text, clip, words, emoji in rows:
            f.clip(clip, words)
            screens.append((prefix + word, thing_screen(f, thing, text, emoji,
                                                        words.capitalize(), card)))
        f.series(key, title, BACK_GA, screens)
    f.write()


# ---------------------------------------------------------------- animals

# series: (first screen stem, title, back button, prefix, [(word, clip, words, picture)])
ANIMALS = [
    ("domestic", "Domestic animals", BACK_ANIM, "#fff0d9", [
        ("cow", "snd_cow", "cow", "🐄"), ("duck", "snd_duck", "duck", "🦆"),
        ("goat", "snd_goat", "goat", "🐐"), ("pig", "snd_pig", "pig", "🐖"),
        ("rooster", "snd_rooster", "rooster", "🐓"), ("sheep", "snd_sheep", "sheep", "🐑")]),
    ("wild", "Wild animals", BACK_ANIM, "#e8f5d0", [
        ("bear", "snd_bear", "bear", "🐻"), ("deer", "snd_deer", "deer", "🦌"),
        ("elephant", "snd_elephant", "elephant", "🐘"),
        ("giraffee", "snd_giraffee", "giraffe", "🦒"),
        ("kangaroo", "snd_kangaroo", "kangaroo", "🦘"),
        ("leopard", "snd_tiger", "tiger", "🐅"), ("lion", "snd_lion", "lion", "🦁")]),
    ("sea", "Sea animals", BACK_GS, "#d7f0ff", [
        ("wale", "snd_wale", "whale", "🐋"), ("starfish", "snd_Starfish", "starfish",
                                              ("star", "#ff8c42")),
        ("shark", "snd_Shark", "shark", "🦈"),
        ("seahorse", "snd_seaHorse", "seahorse", ("heart", "#f08c00")),
        ("penguin", "snd_penguin", "penguin", "🐧"), ("octopus", "snd_Octopus", "octopus", "🐙"),
        ("lobster", "snd_Lobster", "lobster", "🦞"),
        ("jelly_fish", "snd_Jellyfish", "jellyfish", "🪼"),
        ("sea_fish", "snd_fish", "fish", "🐟"), ("sea_dolphin", "snd_Dolphin", "dolphin", "🐬"),
        ("sea_crab", "snd_Crab", "crab", "🦀")]),
    ("farm", "Farm animals", BACK_GS, "#fff0d9", [
        ("cock", "snd_cock", "cock", "🐓"), ("hen", "snd_Hen", "hen", "🐔"),
        ("horse", "snd_horse", "horse", "🐎"), ("rabbit", "snd_rabbit", "rabbit", "🐇"),
        ("turkey", "snd_turkey", "turkey", "🦃"), ("shrimp", "snd_shrimp", "shrimp", "🦐")]),
    ("pets", "Pets", BACK_GS, "#ffe3ef", [
        ("dog", "snd_dog", "dog", "🐕"), ("cat", "snd_cat", "cat", "🐈"),
        ("hamster", "snd_hamster", "hamster", "🐹"), ("mouse", "snd_mouse", "mouse", "🐁"),
        ("parrot", "snd_parrot", "parrot", "🦜"), ("turtle", "snd_turtle", "turtle", "🐢")]),
    ("birds", "Birds", BACK_GS, "#e6f0ff", [
        ("Crow", "snd_crow", "crow", "🐦‍⬛"), ("dove", "snd_dove", "dove", "🕊️"),
        ("goose", "snd_goose", "goose", "🪿"), ("eagle", "snd_eagle", "eagle", "🦅"),
        ("ostrich", "snd_ostrich", "ostrich", "🦤"), ("owl", "snd_owl", "owl", "🦉"),
        ("woodpecker", "snd_woodpecker", "woodpecker", "🐦"),
        ("sparrow", "snd_sparrow", "sparrow", "🐦"), ("seagull", "snd_seagull", "seagull", "🕊️"),
        ("peacock", "snd_peacock", "peacock", "🦚")]),
    ("insects", "Insects", BACK_GS, "#eef8d8", [
        ("ant", "snd_Ant", "ant", "🐜"), ("butterfly", "snd_Butterfly", "butterfly", "🦋"),
        ("bee", "snd_Bee", "bee", "🐝"), ("dragonfly", "snd_Dragonfly", "dragonfly",
                                          ("rhombus", "#1c7ed6")),
        ("fly", "snd_Fly", "fly", "🪰"), ("grasshooper", "snd_Grasshopper", "grasshopper", "🦗"),
        ("bug", "snd_ladybug", "ladybug", "🐞"), ("mosquito", "snd_Mosquito", "mosquito", "🦟"),
        ("spider", "snd_Spider", "spider", "🕷️")]),
]


def animals_file():
    f = File(FILES[1])
    for series, title, back, card, rows in ANIMALS:
        screens = []
        for word, clip, words, emoji in rows:
            f.clip(clip, words)
            kind = f"obj_{series}_{word}"
            thing_card(f, kind, emoji, words.capitalize(), card, size=600)
            stem = word.lower().removeprefix("sea_")
            screens.append((f"rm_{series}_{stem}", [at(kind, 960, 560)]))
        f.series(series, title, back, screens)
    f.write()


# ---------------------------------------------------------------- living and non-living

# word, thing, text kind, clip, words, picture
LIVING = [
    ("boy", "obj_living_boy", "obj_boy_text", "snd_boy", "boy", "👦"),
    ("butterfly", "obj_living_butterfly", None, "snd_Butterfly", "butterfly", "🦋"),
    ("cow", "obj_living_cow", "obj_cow_text", "snd_cow", "cow", "🐄"),
    ("dog", "obj_living_dog", "obj_dog_text", "snd_dog", "dog", "🐕"),
    ("fish", "obj_living_fish", "obj_fish_text", "snd_fish", "fish", "🐟"),
    ("tree", "obj_living_tree", "obj_tree_text", "snd_tree", "tree", "🌳"),
]
NON_LIVING = [
    ("car", "obj_nonliv_car", "obj_car_text", "snd_car", "car", "🚗"),
    ("chair", "obj_nonliv_chair", "obj_chair_text", "snd_chair", "chair", "🪑"),
    ("desk", "obj_nonliv_desk", "obj_desk_text", "snd_desk", "desk", "🗄️"),
    ("lamp", "obj_nonliv_lamp", "obj_lamp_text", "snd_lamp", "lamp", "💡"),
    ("toy", "obj_nonliv_toy", "obj_toy_text", "snd_toy", "toy", "🧸"),
    ("tv", "obj_nonliv_tv", "obj_tv_text", "snd_television", "television", "📺"),
]


def living_non_living_file():
    f = File(FILES[2])
    for key, title, prefix, rows, card in (("living", "Living things", "rm_liv_", LIVING, "#e3f7d4"),
                                           ("non_living", "Non-living things", "rm_nonl_",
                                            NON_LIVING, "#e8e6f5")):
        screens = []
        for word, thing, text, clip, words, emoji in rows:
            f.clip(clip, words)
            screens.append((prefix + word, thing_screen(f, thing, text, emoji,
                                                        words.capitalize(), card)))
        f.series(key, title, BACK_LANDNL, screens)
    f.write()


# ---------------------------------------------------------------- senses, myself and the body

SENSES = [  # screen stem, kind, clip, words, picture, caption
    ("eyes", "obj_so_eyes_3", "snd_eyes_to_see", "We have eyes to see.", "👀", "Eyes to see"),
    ("ear", "obj_so_ear_4", "snd_ear_to_hear", "We have ears to hear.", "👂", "Ears to hear"),
    ("nose", "obj_so_nose_3", "snd_nose_to_smell", "We have a nose to smell.", "👃",
     "Nose to smell"),
    ("tongue", "obj_so_tongue_3", "snd_tongue_to_taste", "We have a tongue to taste.", "👅",
     "Tongue to taste"),
    ("skin", "obj_so_skin_3", "snd_skin_to_feel", "We have skin to feel.", "✋", "Skin to feel"),
]
FAMILY = [  # kind, clip, words, picture, caption, x, y
    ("obj_family_btn_grandfather", "snd_grand_father", "grandfather", "👴", "Grandfather", 760, 380),
    ("obj_family_btn_grandmother", "snd_grand_mother", "grandmother", "👵", "Grandmother", 1160,
     380),
    ("obj_family_btn_father", "snd_father", "father", "👨", "Father", 420, 760),
    ("obj_family_btn_mother", "snd_mother", "mother", "👩", "Mother", 780, 760),
    ("obj_family_btn_brother", "snd_brother", "brother", "👦", "Brother", 1140, 760),
    ("obj_family_btn_sister", "snd_sister", "sister", "👧", "Sister", 1500, 760),
]
BODY = [  # kind, clip, words, picture, caption, x, y
    ("obj_hbp_head", "snd_head", "head", "🙂", "Head", 420, 380),
    ("obj_hbp_eye", "snd_eye", "eye", "👁️", "Eye", 780, 380),
    ("obj_hbp_ear", "snd_ear", "ear", "👂", "Ear", 1140, 380),
    ("obj_hbp_nose", "snd_nose", "nose", "👃", "Nose", 1500, 380),
    ("obj_hbp_mouth", "snd_mouth", "mouth", "👄", "Mouth", 600, 760),
    ("obj_hbp_hand", "snd_hand", "hand", "✋", "Hand", 960, 760),
    ("obj_hbp_leg", "snd_leg", "leg", "🦵", "Leg", 1320, 760),
]


def senses_series(f):
    screens = []
    for stem, kind, clip, words, emoji, caption in SENSES:
        f.clip(clip, words)
        thing_card(f, kind, emoji, caption, "#fde2e4", size=620)
        screens.append(("rm_sense_" + stem, [at(kind, 960, 560)]))
    f.series("senses", "The five senses", BACK_GS, screens)


def senses_body_file():
    f = File(FILES[3])
    senses_series(f)

    me_card = "#fff0d9"
    f.clip("snd_i_am_boy", "I am a boy.")
    f.clip("snd_i_am_girl", "I am a girl.")
    f.clip("snd_girl", "girl")
    thing_card(f, "obj_boy_img", "👦", "I am a boy", me_card, size=600)
    thing_card(f, "obj_girl_img", "👧", "I am a girl", me_card)
    word_label(f, "obj_iam_btn_girl", "Girl")
    screens = [("rm_my_self", [at("obj_boy_img", 960, 560)]),
               ("rm_my_self_girl", [at("obj_girl_img", 960, 480), at("obj_iam_btn_girl", 960, 860)])]
    for name, rows in (("rm_my_family", FAMILY), ("rm_my_body", BODY)):
        instances = []
        for kind, clip, words, emoji, caption, x, y in rows:
            f.clip(clip, words)
            thing_card(f, kind, emoji, caption, me_card, size=320)
            instances.append(at(kind, x, y))
        screens.append((name, instances))
    f.series("myself", "Myself", BACK_GA, screens, {
        "rm_my_self": "Me, a boy", "rm_my_self_girl": "Me, a girl",
        "rm_my_family": "My family", "rm_my_body": "My body"})
    f.write()


# ---------------------------------------------------------------- colours and seasons

COLOURS = [  # colour, ink
    ("red", "#e03131"), ("blue", "#1c7ed6"), ("green", "#2f9e44"), ("yellow", "#fcc419"),
    ("orange", "#f76707"), ("pink", "#f783ac"), ("purple", "#7048e8"), ("brown", "#8b5a2b"),
    ("black", "#212121"), ("white", "#ffffff"), ("grey", "#868e96"),
]
SEASONS = [  # season, clip, words, picture
    ("winter", "snd_winter_season", "winter season", "⛄"),
    ("spring", "snd_spring_season", "spring season", "🌸"),
    ("summer", "snd_summer_season", "summer season", "☀️"),
    ("rainy", "snd_rainy_season", "rainy season", "🌧️"),
]


def colours_seasons_file():
    f = File(FILES[4])
    screens = []
    for colour, ink in COLOURS:
        f.clip("snd_" + colour, colour)
        # Light colours stand on a darker card so that they show.
        card = "#5c5f7a" if colour in ("white", "yellow") else "#f4f1ea"
        f.kind("obj_" + colour, f.picture("spr_gal_colour_" + colour, 480, 480, shape="circle",
                                          color=ink, card=card))
        word_label(f, "obj_text_" + colour, colour.capitalize(), color=ink, card=card)
        screens.append(("rm_" + colour, [at("obj_" + colour, 960, 470),
                                         at("obj_text_" + colour, 960, 860)]))
    f.series("colours", "Colours", BACK_MATHS, screens)

    screens = []
    for season, clip, words, emoji in SEASONS:
        f.clip(clip, words)
        kind = "obj_season_" + season
        thing_card(f, kind, emoji, words.capitalize(), "#e6f0ff", size=600)
        screens.append(("rm_" + season, [at(kind, 960, 560)]))
    f.series("seasons", "Seasons", BACK_GA, screens)
    f.write()


# ---------------------------------------------------------------- transport and good habits

# series: (key, title, [(screen, vehicle kind, label kind, clip, words, picture)])
TRANSPORT = [
    ("road", "Road transport", [
        ("rm_car", None, "obj_car_text2", "snd_car", "car", "🚗"),
        ("rm_bicycle", "obj_road_cycle", "obj_bicycle_text", "snd_bicycle", "bicycle", "🚲"),
        ("rm_bike", "obj_road_bike", "obj_bike_text2", "snd_bike", "bike", "🏍️"),
        ("rm_bus", "obj_road_bus", "obj_bus_text2", "snd_bus", "bus", "🚌"),
        ("rm_truck", "obj_road_truck", "obj_truck_text", "snd_truck", "truck", "🚚"),
        ("rm_van", "obj_road_van", "obj_van_text", "snd_van", "van", "🚐")]),
    ("air", "Air transport", [
        ("rm_aeroplane", "obj_air_aeroplane", "obj_aeroplane_text", "snd_aeroplane", "aeroplane",
         "✈️"),
        ("rm_helicopter", "obj_air_helicopter", "obj_air_helicopter2", "snd_helicopter",
         "helicopter", "🚁"),
        ("rm_parachute", "obj_air_parachute", "obj_parachute_text", "snd_parachute", "parachute",
         "🪂")]),
    ("water", "Water transport", [
        ("rm_ship", "obj_water_ship", "obj_ship_text", "snd_ship", "ship", "🚢"),
        ("rm_boat", "obj_water_boat", "obj_boat_text", "snd_boat", "boat", "⛵")]),
]
HABITS = [  # picture kind, label kind, clip, words, picture, caption
    ("obj_geh_1", "obj_geh_text", "snd_wash_your_hands_before_and",
     "Wash your hands before and after eating.", "🧼", "Wash your hands"),
    ("obj_geh_2", "obj_geh_goto", "snd_go_to_bed_early", "Go to bed early.", "🛏️",
     "Go to bed early"),
    ("obj_geh_3", "obj_geh_brush", "snd_brush_your_teeth", "Brush your teeth.", "🪥",
     "Brush your teeth"),
    ("obj_geh_4", "obj_geh_play", "snd_play_games", "Play games.", "⚽", "Play games"),
    ("obj_geh_5", "obj_geh_usedustbin", "snd_use_dustbin_for_garbbage", "Use a dustbin for garbage.",
     "🗑️", "Use a dustbin"),
    ("obj_geh_6", "obj_geh_eatfruits", "snd_eat_fruits", "Eat fruits.", "🍎", "Eat fruits"),
    ("obj_geh__7", "obj_geh_dont", "snd_dont_eat_junk", "Don't eat junk food.", "🚫",
     "No junk food"),
    ("obj_geh_8", "obj_geh_eatveg", "snd_eat_veg", "Eat vegetables.", "🥦", "Eat vegetables"),
    ("obj_geh_9", "obj_geh_finish", "snd_finish_your_work", "Finish your work.", "📚",
     "Finish your work"),
]


def transport_habits_file():
    f = File(FILES[5])
    for key, title, rows in TRANSPORT:
        screens = []
        for screen, vehicle, label, clip, words, emoji in rows:
            f.clip(clip, words)
            screens.append((screen, thing_screen(f, vehicle, label, emoji, words.capitalize(),
                                                 "#e6f0ff")))
        f.series(key, title, BACK_TRANSPORT, screens)

    screens = []
    for n, (picture, label, clip, words, emoji, caption) in enumerate(HABITS, 1):
        f.clip(clip, words)
        thing_card(f, picture, emoji, caption, "#e3f7d4")
        word_label(f, label, words.rstrip("."), width=1400, height=150)
        screens.append((f"rm_gh_{n}", [at(picture, 960, 480), at(label, 960, 860)]))
    f.series("good_habits", "Good habits", BACK_GA, screens)
    f.write()


def main():
    fruits_vegetables_file()
    animals_file()
    living_non_living_file()
    senses_body_file()
    colours_seasons_file()
    transport_habits_file()


if __name__ == "__main__":
    run(main)
