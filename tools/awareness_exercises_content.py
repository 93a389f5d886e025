#!/usr/bin/env python3
"""Writes the general awareness and science exercise screens: content/awareness/9*.json.

Run it after changing a layout here; the JSON it writes is committed.
"""
import random

from content_kit import INK, ContentFile, at, run

BACK_GA = "obj_backto_ga_exercises"
BACK_GS = "obj_backto_gs_exercises"
RESTART = "restart"

TILE_CARD = "#fff6dc"
PROMPT_CARD = "#e3f2fd"
TAP_CARD = "#eaf7e4"

# The praise clips of the matching tiles take these places of the clip list.
FIRST_PRAISE = 393
PRAISE = [("snd_great_job", "Great job!"), ("snd_well_done", "Well done!"),
          ("snd_excellent", "Excellent!"), ("snd_super", "Super!"),
          ("snd_you_got_it", "You got it!")]

CLIPS = {
    "snd_lets_tap_the_living_things": "Let's tap the living things",
    "snd_lets_tap_the_non_living_things": "Let's tap the non-living things",
    "snd_lets_tap_the_road_transport": "Let's tap the road transport",
    "snd_lets_tap_the_water_transport": "Let's tap the water transport",
    "snd_lets_tap_the_air_transport": "Let's tap the air transport",
}
# The speaking pictures' words (snd_pig, snd_carrot, ...) come with the awareness lessons.


class File(ContentFile):
    def __init__(self):
        super().__init__("awareness")

    def title(self, key, text, width=1300, height=130):
        return self.text_picture("spr_title_" + key, text, width, height)


def title_at(picture, y=100):
    return at("obj_title", 960, y, picture=picture)


def drawing(look, caption, card):
    """A look is an emoji, or a (shape, colour) pair for things without one."""
    if isinstance(look, tuple):
        return {"shape": look[0], "color": look[1], "caption": caption, "card": card}
    return {"emoji": look, "caption": caption, "card": card}


def row_xs(n, spacing):
    return [960 + round((i - (n - 1) / 2) * spacing) for i in range(n)]


# ---------------------------------------------------------------- clips

def clips_file():
    f = File()
    for k, (name, words) in enumerate(PRAISE):
        f.clips.append({"name": name, "words": words, "voice": "en", "index": FIRST_PRAISE + k})
    for name, words in CLIPS.items():
        f.clips.append({"name": name, "words": words, "voice": "en"})
    f.write("90_exercise_clips.json")


# ---------------------------------------------------------------- matching

# tile kind: (look, caption)
TILES = {
    "obj_match_apple": ("🍎", "apple"), "obj_match_banana": ("🍌", "banana"),
    "obj_match_papaya": (("oval", "#f59e2e"), "papaya"), "obj_match_grapes": ("🍇", "grapes"),
    "obj_match_mango": ("🥭", "mango"), "obj_match_pomegranate": (("circle", "#b3243b"), "pomegranate"),
    "obj_match_strawberry": ("🍓", "strawberry"), "obj_match_watermelon": ("🍉", "watermelon"),
    "obj_match_pears": ("🍐", "pear"),
    "obj_match_carrot": ("🥕", "carrot"), "obj_match_veg_carrot": ("🥕", "carrot"),
    "obj_match_cabbage": ("🥬", "cabbage"),
    "obj_match_beetroot": (("circle", "#8e2450"), "beetroot"),
    "obj_match_veg_beetroot": (("circle", "#8e2450"), "beetroot"),
    "obj_match_veg_capsicum": ("🫑", "capsicum"), "obj_match_veg_onion": ("🧅", "onion"),
    "obj_match_veg_eggplant": ("🍆", "eggplant"), "obj_match_veg_mushroom": ("🍄", "mushroom"),
    "obj_match_veg_tomato": ("🍅", "tomato"),
    "obj_match_domestic_cow": ("🐄", "cow"), "obj_match_domestic_goat": ("🐐", "goat"),
    "obj_match_domestic_pig": ("🐖", "pig"), "obj_match_domestic_rooster": ("🐓", "rooster"),
    "obj_match_domestic_sheep": ("🐑", "sheep"), "obj_match_domestic_duck": ("🦆", "duck"),
    "obj_match_insects_bee": ("🐝", "bee"), "obj_match_insects_ant": ("🐜", "ant"),
    "obj_match_insects_butterfly": ("🦋", "butterfly"),
    "obj_match_insects_grasshooper": ("🦗", "grasshopper"), "obj_match_insects_bug": ("🐞", "bug"),
    "obj_match_insects_spider": ("🕷️", "spider"), "obj_match_insects_mosquito": ("🦟", "mosquito"),
    "obj_match_pets_cat": ("🐈", "cat"), "obj_match_pets_dog": ("🐕", "dog"),
    "obj_match_pets_hamster": ("🐹", "hamster"), "obj_match_pets_turtle": ("🐢", "turtle"),
    "obj_match_pets_parrot": ("🦜", "parrot"), "obj_match_pets_rabbit": ("🐇", "rabbit"),
    "obj_match_farm_cock": ("🐓", "cock"), "obj_match_farm_horse": ("🐎", "horse"),
    "obj_match_farm_rabbit": ("🐇", "rabbit"), "obj_match_farm_turkey": ("🦃", "turkey"),
    "obj_match_birds_Crow": ("🐦‍⬛", "crow"), "obj_match_birds_owl": ("🦉", "owl"),
    "obj_match_birds_sparrow": ("🐦", "sparrow"), "obj_match_birds_ostrich": ("🦤", "ostrich"),
    "obj_match_sea_dolphin": ("🐬", "dolphin"), "obj_match_sea_octopus": ("🐙", "octopus"),
    "obj_match_sea_penguin": ("🐧", "penguin"), "obj_match_sea_seafish": ("🐠", "sea fish"),
    "obj_match_sea_starfish": (("star", "#ff8a50"), "starfish"), "obj_match_sea_fish": ("🐟", "fish"),
    "obj_match_wild_giraffee": ("🦒", "giraffe"), "obj_match_wild_elephant": ("🐘", "elephant"),
    "obj_match_wild_lion": ("🦁", "lion"), "obj_match_wild_bear": ("🐻", "bear"),
    "obj_match_wild_leopard": ("🐆", "leopard"), "obj_match_wild_tiger": ("🐅", "tiger"),
    "obj_match_wild_kangaroo": ("🦘", "kangaroo"),
    "obj_apple_red": ("🍎", "apple"), "obj_car_blue": ("🚙", "car"),
    "obj_chocolate_brown": ("🍫", "chocolate"), "obj_frog_green": ("🐸", "frog"),
    "obj_elephant_grey": ("🐘", "elephant"), "obj_juice_orange": ("🍊", "orange"),
    # No emoji umbrella is pink: the pink thing is a ribbon.
    "obj_umbrella_pink": ("🎀", "ribbon"), "obj_brinjal_purple": ("🍆", "brinjal"), "obj_brinjal_purple": ("🍆", "brinjal"),
    "obj_sun_yellow": ("🌞", "sun"), "obj_watch_black": (("ring", "#222222"), "watch"),
    "obj_cup_white": ("☕", "cup"),
}

# The pictures that say their word; the pig, goat and carrot ones ask for their screen's tile.
SPEAKERS = {
    "obj_match_pig": ("🐖", "pig"), "obj_match_duck": ("🦆", "duck"), "obj_match_goat": ("🐐", "goat"),
    "obj_match_rooster": ("🐓", "rooster"), "obj_match_sheep": ("🐑", "sheep"),
    "obj_match_wild_deer": ("🦌", "deer"),
}
SPEAKING_PROMPTS = {"rm_match_animal_pig": "obj_match_pig", "rm_match_animal_goat": "obj_match_goat"}

FRUITS = [
    ("rm_match_fruit_apple", "obj_match_apple",
     ["obj_match_banana", "obj_match_papaya", "obj_watch_black", "obj_sun_yellow"]),
    ("rm_match_fruit_banana", "obj_match_banana", ["obj_match_apple", "obj_match_pears"]),
    ("rm_match_fruit_grapes", "obj_match_grapes", ["obj_match_banana", "obj_match_papaya"]),
    ("rm_match_fruit_mango", "obj_match_mango", ["obj_match_pomegranate", "obj_match_watermelon"]),
    ("rm_match_fruit_papaya", "obj_match_papaya", ["obj_match_grapes", "obj_match_pomegranate"]),
    ("rm_match_fruit_pomegranate", "obj_match_pomegranate", ["obj_match_apple", "obj_match_banana"]),
    ("rm_match_fruit_strawberry", "obj_match_strawberry", ["obj_match_apple", "obj_match_watermelon"]),
    ("rm_match_fruit_watermelon", "obj_match_watermelon", ["obj_match_banana", "obj_match_pears"]),
    ("rm_match_fruit_pear", "obj_match_pears", ["obj_match_apple", "obj_match_banana"]),
]
VEGETABLES = [
    ("rm_match_veg_carrot", "obj_match_carrot", ["obj_match_cabbage", "obj_match_beetroot"]),
    ("rm_match_veg_beetroot", "obj_match_beetroot", ["obj_match_veg_eggplant", "obj_match_carrot"]),
    ("rm_match_veg_cabbage", "obj_match_cabbage", ["obj_match_veg_capsicum", "obj_match_veg_onion"]),
    ("rm_match_veg_capsicum", "obj_match_veg_capsicum", ["obj_match_veg_beetroot", "obj_match_veg_mushroom"]),
    ("rm_match_veg_eggplant", "obj_match_veg_eggplant", ["obj_match_veg_capsicum", "obj_match_cabbage"]),
    ("rm_match_veg_mushroom", "obj_match_veg_mushroom", ["obj_match_veg_eggplant", "obj_match_veg_capsicum"]),
    ("rm_match_veg_tomato", "obj_match_veg_tomato", ["obj_match_veg_capsicum", "obj_match_veg_mushroom"]),
    ("rm_match_veg_onion", "obj_match_veg_onion", ["obj_match_veg_carrot", "obj_match_cabbage"]),
]
ANIMALS = [
    ("rm_match_animal_cow", "obj_match_domestic_cow", ["obj_match_domestic_goat", "obj_match_domestic_pig"]),
    ("rm_match_animal_bee", "obj_match_insects_bee", ["obj_match_insects_ant"]),
    ("rm_match_animal_butterfly", "obj_match_insects_butterfly",
     ["obj_match_insects_bee", "obj_match_insects_grasshooper"]),
    ("rm_match_animal_cat", "obj_match_pets_cat", ["obj_match_pets_dog", "obj_match_pets_hamster"]),
    ("rm_match_animal_cock", "obj_match_farm_cock", ["obj_match_farm_horse", "obj_match_farm_rabbit"]),
    ("rm_match_animal_crow", "obj_match_birds_Crow", ["obj_match_birds_owl", "obj_match_birds_sparrow"]),
    ("rm_match_animal_dolphin", "obj_match_sea_dolphin", ["obj_match_sea_octopus"]),
    ("rm_match_animal_giraffee", "obj_match_wild_giraffee", ["obj_match_wild_elephant", "obj_match_wild_lion"]),
    ("rm_match_animal_goat", "obj_match_domestic_goat", ["obj_match_domestic_rooster", "obj_match_domestic_sheep"]),
    ("rm_match_animal_grasshopper", "obj_match_insects_grasshooper",
     ["obj_match_insects_bug", "obj_match_insects_spider"]),
    ("rm_match_animal_hamster", "obj_match_pets_hamster", ["obj_match_pets_dog", "obj_match_pets_turtle"]),
    ("rm_match_animal_lion", "obj_match_wild_lion", ["obj_match_wild_bear", "obj_match_wild_leopard"]),
    ("rm_match_animal_parrot", "obj_match_pets_parrot", ["obj_match_pets_rabbit", "obj_match_pets_dog"]),
    ("rm_match_animal_penguin", "obj_match_sea_penguin", ["obj_match_sea_seafish", "obj_match_sea_dolphin"]),
    ("rm_match_animal_pig", "obj_match_domestic_pig", ["obj_match_domestic_duck", "obj_match_domestic_sheep"]),
    ("rm_match_animal_rabbit", "obj_match_farm_rabbit", ["obj_match_farm_turkey"]),
    ("rm_match_animal_sparrow", "obj_match_birds_sparrow", ["obj_match_birds_ostrich"]),
    ("rm_match_animal_starfish", "obj_match_sea_starfish", ["obj_match_sea_fish"]),
    ("rm_match_animal_tiger", "obj_match_wild_tiger", ["obj_match_wild_bear", "obj_match_wild_kangaroo"]),
    ("rm_match_animal_mosqito", "obj_match_insects_mosquito",
     ["obj_match_insects_grasshooper", "obj_match_insects_bug"]),
]

# colour screen: (colour, name)
COLOURS = {
    "rm_matching_red": ("#e53935", "red"), "rm_matching_blue": ("#1e6fd9", "blue"),
    "rm_matching_brown": ("#7b4a26", "brown"), "rm_matching_green": ("#2e9e44", "green"),
    "rm_matching_grey": ("#8c8c8c", "grey"), "rm_matching_orange": ("#fb8c00", "orange"),
    "rm_matching_pink": ("#f06292", "pink"), "rm_matching_purple": ("#8e44ad", "purple"),
    "rm_matching_yellow": ("#fdd835", "yellow"), "rm_matching_black": ("#222222", "black"),
}
COLOUR_SERIES = [
    ("rm_matching_red", "obj_apple_red", ["obj_watch_black", "obj_sun_yellow"]),
    ("rm_matching_blue", "obj_car_blue", ["obj_sun_yellow", "obj_brinjal_purple"]),
    ("rm_matching_brown", "obj_chocolate_brown", ["obj_apple_red", "obj_car_blue"]),
    ("rm_matching_green", "obj_frog_green", ["obj_elephant_grey", "obj_chocolate_brown"]),
    ("rm_matching_grey", "obj_elephant_grey", ["obj_apple_red", "obj_watch_black"]),
    ("rm_matching_orange", "obj_juice_orange", ["obj_car_blue", "obj_frog_green"]),
    ("rm_matching_pink", "obj_umbrella_pink", ["obj_watch_black", "obj_frog_green"]),
    ("rm_matching_purple", "obj_brinjal_purple", ["obj_umbrella_pink", "obj_chocolate_brown"]),
    ("rm_matching_yellow", "obj_sun_yellow", ["obj_umbrella_pink", "obj_frog_green"]),
    ("rm_matching_black", "obj_watch_black", ["obj_cup_white", "obj_chocolate_brown"]),
]

TILE_Y = 790
PROMPT_Y = 370


def tile_row(rng, right, wrong):
    kinds = [right] + wrong
    rng.shuffle(kinds)
    spacing = 370 if len(kinds) > 3 else 440
    return [at(k, x, TILE_Y) for k, x in zip(kinds, row_xs(len(kinds), spacing))]


def tile_pictures(f, kinds):
    for kind in kinds:
        look, caption = TILES[kind]
        f.kind(kind, f.picture("spr_" + kind, 320, 320, **drawing(look, caption, TILE_CARD)))


def matching_file(filename, rng, series, back, tiles_used):
    f = File()
    tile_pictures(f, sorted({k for _, right, wrong in series for k in [right] + wrong
                             if k not in tiles_used}))
    tiles_used.update(k for _, right, wrong in series for k in [right] + wrong)
    for screen, right, wrong in series:
        look, caption = TILES[right]
        heading = f.title(screen, f"Find the {caption}")
        instances = [title_at(heading)]
        if screen in SPEAKING_PROMPTS:
            instances.append(at(SPEAKING_PROMPTS[screen], 960, PROMPT_Y))
        else:
            prompt = f.picture("spr_prompt_" + screen, 340, 340, **drawing(look, caption, PROMPT_CARD))
            instances.append(at("obj_title", 960, PROMPT_Y, picture=prompt))
        if screen == "rm_match_veg_carrot":
            instances.append(at("obj_carrot_text1", 1320, PROMPT_Y))
        instances += tile_row(rng, right, wrong)
        f.screen(screen, instances, [back])
    return f


def speakers(f):
    for kind, (look, caption) in SPEAKERS.items():
        f.kind(kind, f.picture("spr_" + kind, 340, 340, **drawing(look, caption, PROMPT_CARD)))
    f.kind("obj_carrot_text1", f.picture("spr_obj_carrot_text1", 260, 110, text="carrot", color=INK,
                                         card="#fff0d6"))


def colour_file(rng, tiles_used):
    f = File()
    tile_pictures(f, sorted({k for _, right, wrong in COLOUR_SERIES for k in [right] + wrong
                             if k not in tiles_used}))
    for screen, right, wrong in COLOUR_SERIES:
        colour, name = COLOURS[screen]
        heading = f.title(screen, f"Find something {name}")
        swatch = f.picture("spr_colour_" + name, 340, 340, shape="circle", color=colour, caption=name,
                           card="#ffffff")
        instances = [title_at(heading), at("obj_title", 960, PROMPT_Y, picture=swatch)]
        instances += tile_row(rng, right, wrong)
        f.screen(screen, instances, [BACK_GA])
    return f


# ---------------------------------------------------------------- tap all

TAP_PICTURES = {
    "obj_living_boy1": ("👦", "boy"), "obj_living_butterfly1": ("🦋", "butterfly"),
    "obj_living_cow1": ("🐄", "cow"), "obj_living_dog1": ("🐕", "dog"),
    "obj_living_fish1": ("🐟", "fish"), "obj_living_tree1": ("🌳", "tree"),
    "obj_nonliv_chair11": ("🪑", "chair"), "obj_nonliv_tv11": ("📺", "TV"),
    "obj_nonliv_toy11": ("🧸", "toy"), "obj_nonliv_car11": ("🚗", "car"),
    "obj_nonliv_desk11": (("rect", "#a0522d"), "desk"),
    "obj_road_car1": ("🚗", "car"), "obj_road_truck1": ("🚚", "truck"),
    "obj_road_bike1": ("🏍️", "bike"), "obj_road_bus1": ("🚌", "bus"),
    "obj_road_cycle1": ("🚲", "cycle"),
    "obj_water_ship1": ("🚢", "ship"), "obj_water_boat1": ("⛵", "boat"),
    "obj_air_parachute1": ("🪂", "parachute"), "obj_air_aeroplane1": ("✈️", "aeroplane"),
    "obj_air_helicopter1": ("🚁", "helicopter"),
}

# screen: (instruction kind, its words, back button, right pictures, wrong pictures)
TAP_SCREENS = [
    ("rm_click_living", "obj_tap_living", "Tap the living things", BACK_GS,
     ["obj_living_boy1", "obj_living_butterfly1", "obj_living_cow1", "obj_living_dog1",
      "obj_living_fish1", "obj_living_tree1"], ["obj_nonliv_chair11", "obj_nonliv_desk11"]),
    ("rm_click_nonliving", "obj_tap_non_living", "Tap the non-living things", BACK_GS,
     ["obj_nonliv_chair11", "obj_nonliv_tv11", "obj_nonliv_toy11", "obj_nonliv_car11"],
     ["obj_living_boy1"]),
    ("rm_click_road_trasnport", "obj_tap_road_transport", "Tap the road transport", BACK_GA,
     ["obj_road_car1", "obj_road_truck1", "obj_road_bike1"], ["obj_air_aeroplane1", "obj_water_boat1"]),
    ("rm_click_water_trasnport", "obj_tap_water_transport", "Tap the water transport", BACK_GA,
     ["obj_water_ship1", "obj_water_boat1"], ["obj_road_bus1", "obj_air_helicopter1"]),
    ("rm_click_air_trasnport", "obj_tap_air_transport", "Tap the air transport", BACK_GA,
     ["obj_air_parachute1", "obj_air_aeroplane1", "obj_air_helicopter1"],
     ["obj_road_cycle1", "obj_road_truck1", "obj_water_ship1"]),
]


def tap_grid(kinds):
    """Rows of at most four pictures, below the instruction."""
    rows = [kinds[i:i + 4] for i in range(0, len(kinds), 4)]
    ys = [560] if len(rows) == 1 else [430, 790]
    out = []
    for row, y in zip(rows, ys):
        out += [at(k, x, y) for k, x in zip(row, row_xs(len(row), 400))]
    return out


def tap_file(rng):
    f = File()
    for kind, (look, caption) in TAP_PICTURES.items():
        f.kind(kind, f.picture("spr_" + kind, 300, 300, **drawing(look, caption, TAP_CARD)))
    for screen, instruction, words, back, right, wrong in TAP_SCREENS:
        f.kind(instruction, f.picture("spr_" + instruction, 1100, 130, text=words,
                                      color=INK, card="#fff3c4"))
        kinds = right + wrong
        rng.shuffle(kinds)
        f.screen(screen, [at(instruction, 960, 110)] + tap_grid(kinds), [back])
    return f


# ---------------------------------------------------------------- body parts

# part: (emoji, token start, box position, box kind). The parts start on the far sides,
# none in the row of its own name: the parts of the left names wait on the right.
BODY_PARTS = [
    ("head", "🧑", (1720, 550), (560, 250), "obj_hbp_btn"),
    ("eye", "👁️", (1720, 800), (560, 450), "obj_hbp_btn2"),
    ("mouth", "👄", (1720, 300), (560, 650), "obj_hbp_btn3"),
    ("ear", "👂", (200, 300), (560, 850), "obj_hbp_btn4"),
    ("nose", "👃", (200, 500), (1360, 300), "obj_hbp_btn5"),
    ("hand", "✋", (200, 700), (1360, 550), "obj_hbp_btn6"),
    ("leg", "🦵", (200, 900), (1360, 800), "obj_hbp_btn7"),
]
WORD_BOX = (360, 150)  # wide enough for "mouth" at the size of the other names


def body_file():
    f = File()
    instances = [title_at(f.title("rm_matching_hbp", "Put each part on its name", height=110), 90),
                 at("obj_title", 960, 590,
                    picture=f.picture("spr_hbp_body", 360, 760, emoji="🧍", card="#f3ecff"))]
    for part, emoji, (tx, ty), (bx, by), box in BODY_PARTS:
        token = f"obj_hbp_exercise_{part}"
        f.kind(token, f.picture(f"spr_{token}", 180, 180, emoji=emoji, card="#ffe8cc"))
        f.kind(box, f.picture(f"spr_{box}", *WORD_BOX, text=part, color=INK, card="#e8f4ff"))
        f.kind(token + "_dummy", f.picture(f"spr_{token}_dummy", *WORD_BOX, emoji=emoji, caption=part,
                                           card="#dcf5d8"))
        instances.append(at(box, bx, by))
    for part, emoji, (tx, ty), _, _ in BODY_PARTS:
        instances.append(at(f"obj_hbp_exercise_{part}", tx, ty))
    f.screen("rm_matching_hbp", instances, [BACK_GA, RESTART])
    return f


def main():
    rng = random.Random(4107)
    clips_file()
    used = set()
    fruit = matching_file("91", rng, FRUITS, BACK_GS, used)
    speakers(fruit)
    fruit.write("91_fruit_matching.json")
    matching_file("92", rng, VEGETABLES, BACK_GS, used).write("92_vegetable_matching.json")
    matching_file("93", rng, ANIMALS, BACK_GS, used).write("93_animal_matching.json")
    colour_file(rng, used).write("94_colour_matching.json")
    tap_file(rng).write("95_tap_all.json")
    body_file().write("96_body_parts.json")


if __name__ == "__main__":
    run(main)
