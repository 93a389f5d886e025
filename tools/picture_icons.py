"""The icon each picture is drawn from. A drawing's emoji becomes the noto icon of
the same emoji; a picture that an emoji or a plain shape does not show is drawn
from the icon named here instead."""
import json
import pathlib

ICON_SETS = pathlib.Path(__file__).resolve().parent.parent / "node_modules" / "@iconify-json"

# Emoji that the noto set does not draw.
EMOJI_ICONS = {"🇮🇳": "openmoji:flag-india"}

SEAHORSE = {"icon": "game-icons:seahorse", "color": "#f08c00"}
STARFISH = {"icon": "game-icons:sea-star", "color": "#f76707"}
POMEGRANATE = {"icon": "openmoji:pomegranate"}
BEETROOT = {"icon": "game-icons:beet", "color": "#a61e4d"}
PAPAYA = {"icon": "local:papaya"}
DESK = {"icon": "game-icons:desk", "color": "#8b5a2b"}
OSTRICH = {"icon": "game-icons:ostrich", "color": "#5c4033"}

# Picture name: what its drawing shows instead (these keys replace the drawing's
# emoji, shape and colour; its card and caption stay unless given).
PICTURE_ICONS = {
    "spr_gal_sea_seahorse": SEAHORSE,
    "spr_gal_insects_dragonfly": {"icon": "game-icons:dragonfly", "color": "#1971c2"},
    "spr_gal_sea_starfish": STARFISH,
    "spr_obj_match_sea_starfish": STARFISH,
    "spr_prompt_rm_match_animal_starfish": STARFISH,
    "spr_star_2": STARFISH,
    "spr_gal_fruits_pomegranate": POMEGRANATE,
    "spr_obj_match_pomegranate": POMEGRANATE,
    "spr_prompt_rm_match_fruit_pomegranate": POMEGRANATE,
    "spr_hindi_phonics_picture_1": POMEGRANATE,
    "spr_gal_veg_beetroot": BEETROOT,
    "spr_obj_match_beetroot": BEETROOT,
    "spr_prompt_rm_match_veg_beetroot": BEETROOT,
    "spr_obj_match_veg_beetroot": BEETROOT,
    "spr_gal_fruits_papaya": PAPAYA,
    "spr_obj_match_papaya": PAPAYA,
    "spr_prompt_rm_match_fruit_papaya": PAPAYA,
    "spr_article_an_eraser": {"icon": "noto:eraser"},
    "spr_gal_nonliv_desk": DESK,
    "spr_obj_nonliv_desk11": DESK,
    "spr_obj_watch_black": {"icon": "game-icons:watch", "color": "#212121"},
    "spr_hindi_phonics_picture_41": {"icon": "local:laddu"},
    "spr_hindi_phonics_picture_27": {"icon": "local:lid"},
    "spr_hindi_phonics_picture_3": {"icon": "local:tamarind"},
    "spr_hindi_phonics_picture_4": {"icon": "game-icons:sugar-cane", "color": "#6a9a2a"},
    "spr_hindi_phonics_picture_10": {"icon": "game-icons:pestle-mortar", "color": "#7a6a5a"},
    "spr_gal_birds_ostrich": OSTRICH,
    "spr_obj_match_birds_ostrich": OSTRICH,
    "spr_article_an_old_ostrich": OSTRICH,
    "spr_word_xylophone": {"icon": "local:xylophone"},
    "spr_gal_veg_redchilli": {"icon": "game-icons:chili-pepper", "color": "#2f9e44"},
    "spr_heart_2": {"icon": "local:heart-balloon"},
    "spr_fe_popcorn2": {"icon": "local:empty-box"},
    "spr_word_jug": {"icon": "openmoji:milk-jug"},
    "spr_fe_truck": {"icon": "local:truck-full"},
    "spr_fe_emptytruck": {"icon": "local:truck-empty"},
    "spr_fe_glass": {"icon": "local:empty-glass"},
    "spr_fe_fullglass": {"icon": "local:full-glass"},
    "spr_fe_fullcartbasket": {"icon": "local:basket-full"},
    "spr_fe_cartbasket": {"icon": "local:basket-empty"},
    "spr_fe_vegbasket": {"icon": "local:vegetable-box"},
    "spr_hl_bucket": {"icon": "local:bucket-of-water"},
    "spr_hl_weight": {"icon": "game-icons:weight", "color": "#495057"},
}

_NOTO = {}


def emoji_icon(emoji):
    """The icon that draws an emoji: noto's, found by its code points."""
    if emoji in EMOJI_ICONS:
        return EMOJI_ICONS[emoji]
    if "names" not in _NOTO:
        _NOTO["names"] = json.loads((ICON_SETS / "noto" / "chars.json").read_text())
    names = _NOTO["names"]
    full = "-".join("%x" % ord(c) for c in emoji)
    bare = "-".join("%x" % ord(c) for c in emoji if c != "\ufe0f")
    name = names.get(full) or names.get(bare)
    if not name:
        raise KeyError("no icon draws the emoji " + emoji)
    return "noto:" + name


def drawing(picture, draw):
    """The drawing of a picture, its emoji given as the icon that draws it."""
    if picture in PICTURE_ICONS:
        instead = PICTURE_ICONS[picture]
        kept = {k: v for k, v in draw.items() if k not in ("emoji", "shape", "color", *instead)}
        return {**instead, **kept}
    return {("icon" if k == "emoji" else k): (emoji_icon(v) if k == "emoji" else v)
            for k, v in draw.items()}
