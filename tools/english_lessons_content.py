#!/usr/bin/env python3
"""Writes the English lesson screens: content/english/1*_lessons_*.json.

Run it after changing a layout here; the JSON it writes is committed.
"""
from content_kit import INK, ContentFile, at, page_buttons, remove_stale, run, title_at

BACK_ENGLISH = "obj_backtoenglish"
BACK_CAPITALS = "obj_backtocapitalletters"
BACK_ATOZ = "obj_backtoatozlearning"
BACK_ARTICLES = "obj_backto_articles"
BACK_VOWELS = "obj__backtocapitalletters"
BACK_VOCABULARY = "obj_backtovocabulary"
RESTART = "restart"
PICTURE = "obj_english_picture"  # a picture without behaviour

LETTERS = "abcdefghijklmnopqrstuvwxyz"


class File(ContentFile):
    def __init__(self):
        super().__init__("english")

    def title(self, key, text, width=1200, height=140):
        return self.text_picture("spr_title_" + key, text, width, height)

    def series(self, screens, back, extra=()):
        """Screens of one lesson series, paged within the series only."""
        for i, (name, instances) in enumerate(screens):
            self.screen(name, instances + page_buttons(i, len(screens)), [back, *extra])


def letter_text(l):
    return l.upper() + l


# ---------------------------------------------------------------- lessons

# kind, clip, words, emoji, caption
ACTIONS = [
    ("obj_clap", "snd_clapping", "clapping", "👏", "Clapping"),
    ("obj_cycling", "snd_cycling", "cycling", "🚴", "Cycling"),
    ("obj_dance", "snd_dancing", "dancing", "💃", "Dancing"),
    ("obj_dumping", "snd_dumping", "jumping", "🤸", "Jumping"),
    ("obj_eating", "snd_eating", "eating", "😋", "Eating"),
    ("obj_running", "snd_running", "running", "🏃", "Running"),
    ("obj_sitting", "snd_sitting", "sitting", "🪑", "Sitting"),
    ("obj_walk", "snd_walking", "walking", "🚶", "Walking"),
]
ACTION_SCREENS = ["rm_clap", "rm_action_cycling", "rm_action_dancing", "rm_action_jumping",
                  "rm_action_eating", "rm_action_running", "rm_action_sitting",
                  "rm_action_walking"]

MANNERS = [
    ("OBJ_clean", "snd_clean_your_surrounding", "Clean your surroundings", "🧹"),
    ("OBJ_cover", "snd_cover_your_mouth_while", "Cover your mouth while you cough or sneeze",
     "🤧"),
    ("OBJ_dustbins", "snd_use_dustbin", "Use the dustbin", "🗑️"),
    ("OBJ_help", "snd_help_others", "Help others", "🤝"),
    ("OBJ_share", "snd_lets_share", "Let's share", "🍪"),
    ("OBJ_sorry", "snd_say_sorry_when_you", "Say sorry when you make a mistake", "😔"),
    ("OBJ_thankyou", "snd_say_thank_you", "Say thank you", "🙏"),
]
MANNER_SCREENS = ["rm_clean", "rm_manners_cover", "rm_manners_dustbin", "rm_manners_help",
                  "rm_manners_share", "rm_manners_sorry", "rm_manners_thankyou"]

# screen, speaker kind, clip, words, the stroke as a glyph
STROKES = [
    ("rm_standingline", "obj_standing_text", "snd_standing_line", "Standing line", "|"),
    ("rm_sleepingline", "obj_sleeping_text", "snd_sleeping_line", "Sleeping line", "—"),
    ("rm_leftslantingline", "obj_leftslantingline_text", "snd_left_slanting_line",
     "Left slanting line", "/"),
    ("rm_rightslantingline", "obj_right_slanting_text", "snd_right_slanting_line",
     "Right slanting line", "\\"),
    ("rm_downcurve", "obj_downcurve_text", "snd_down_curve", "Down curve", "∪"),
    ("rm_upcurve", "obj_up_curve_text", "snd_up_curve", "Up curve", "∩"),
    ("rm_rightcurve", "obj_right_curve_text", "snd_right_curve", "Right curve", ")"),
    ("rm_leftcurve", "obj_left_curve_text", "snd_left_curve", "Left curve", "("),
]

# word, emoji
PHONICS = [
    ("apple", "🍎"), ("ball", "⚽"), ("cat", "🐈"), ("dog", "🐕"), ("elephant", "🐘"),
    ("fish", "🐟"), ("goat", "🐐"), ("house", "🏠"), ("icecream", "🍦"), ("jug", "🏺"),
    ("kite", "🪁"), ("lion", "🦁"), ("mango", "🥭"), ("nest", "🪺"), ("owl", "🦉"),
    ("pen", "🖊️"), ("queen", "👸"), ("rabbit", "🐇"), ("sun", "☀️"), ("tiger", "🐅"),
    ("umbrella", "☂️"), ("van", "🚐"), ("watch", "⌚"), ("xylophone", "🎼"), ("yoyo", "🪀"),
    ("zebra", "🦓"),
]
WORD_PICTURES = {"dog", "goat", "kite", "lion", "mango", "nest", "owl", "queen", "rabbit", "sun",
                 "tiger", "umbrella", "van", "watch", "xylophone", "yoyo", "zebra"}
CAPTIONS = {"icecream": "ice cream", "yoyo": "yo-yo"}

# article, screen, title, rows of (picture in the kind name, word clip, emoji, caption words)
ARTICLES = [
    ("a", "rm_a", "a", [
        ("book", "snd_book", "📖", "book"), ("bat", "snd_bat", "🦇", "bat"),
        ("clock", "snd_clock", "🕰️", "clock"), ("computer", "snd__computer", "💻", "computer"),
        ("dog", "snd_dog", "🐕", "dog"), ("girl", "snd_girl", "👧", "girl"),
        ("house", "snd_house", "🏠", "house"), ("man", "snd_man", "👨", "man"),
        ("rat", "snd_rat", "🐀", "rat"), ("truck", "snd_truck", "🚚", "truck")]),
    ("an", "rm_an", "an", [
        ("apple", "snd_apple", "🍎", "apple"), ("eagle", "snd_eagle", "🦅", "eagle"),
        ("egg", "snd_egg", "🥚", "egg"), ("elephant", "snd_elephant", "🐘", "elephant"),
        ("eraser", "snd_eraser", None, "eraser"), ("icecream", "snd_icecream", "🍦", "ice cream"),
        ("old_man", "snd_old_man", "👴", "old man"), ("old_ostrich", "snd_ostrich", "🦤", "ostrich"),
        ("old_umbrella", "snd_umbrella", "☂️", "umbrella"), ("eye", "snd_eye", "👁️", "eye")]),
    ("the", "rm_the", "the", [
        ("earth", "snd_earth", "🌍", "earth"), ("east", "snd_east", "🧭", "east"),
        ("internet", "snd_internet", "🌐", "internet"), ("king", "snd_king", "🤴", "king"),
        ("lake", "snd_lake", "🏞️", "lake"), ("moon", "snd_moon", "🌙", "moon"),
        ("rain", "snd_rain", "🌧️", "rain"), ("sky", "snd_sky", "🌤️", "sky"),
        ("sun", "snd_sun", "☀️", "sun"), ("water", "snd_water", "💧", "water")]),
]
ARTICLE_CLIPS = [("snd_article_a", "a"), ("snd_an", "an"), ("snd_the", "the")]

# screen, the pair: (kind, emoji, caption); cat and car are the numbers section's pictures
RHYMES = [
    ("rm_rhyming_words_cat", ("obj_sd_cat", "🐈", "cat"), ("obj_rhyming_words_bat", "🦇", "bat")),
    ("rm_rhyming_words_star", ("obj_rhyming_words_star_o", "⭐", "star"), ("obj_sd_car", "🚗", "car")),
    ("rm_rhyming_words_nose", ("obj_rhyming_words_nose_o", "👃", "nose"),
     ("obj_rhyming_words_rose", "🌹", "rose")),
    ("rm_rhyming_words_bed", ("obj_rhyming_words_bed_o", "🛏️", "bed"),
     ("obj_rhyming_words_red", "🔴", "red")),
    ("rm_rhyming_words_goose", ("obj_rhyming_words_goose", "🪿", "goose"),
     ("obj_rhyming_words_juice", "🧃", "juice")),
]
RHYME_CLIPS = {"snd_nose": "nose", "snd_bed": "bed", "snd_rose": "rose", "snd_red": "red",
               "snd_goose": "goose", "snd_juice": "juice"}

# (kind, clip, words, emoji); a pair per screen; the word labels stand under their pictures
OPPOSITES = [
    (("obj_opposite_back", "snd_back", "back", "⏪"),
     ("obj_opposite_front", "snd_front", "front", "⏩")),
    (("obj_opposite_big", "snd_big", "big", "🐘"),
     ("obj_opposite_small", "snd_small", "small", "🐭")),
    (("obj_opposite_cold", "snd_cold", "cold", "🥶"),
     ("obj_opposite_hot", "snd_hot", "hot", "🥵")),
    (("obj_opposite_cry", "snd_cry", "cry", "😢"),
     ("obj_opposite_laugh", "snd_laugh", "laugh", "😂")),
    (("obj_opposite_dry", "snd_dry", "dry", "👕"),
     ("obj_opposite_wet", "snd_wet", "wet", "💦")),
    (("obj_opposite_fast", "snd_fast", "fast", "🐇"),
     ("obj_opposite_slow", "snd_slow", "slow", "🐢")),
    (("obj_opposite_father", "snd_father", "father", "👨"),
     ("obj_opposite_mother", "snd_mother", "mother", "👩")),
    (("obj_opposite_grsndfather", "snd_grand_father", "grandfather", "👴"),
     ("obj_opposite_grsndmother", "snd_grand_mother", "grandmother", "👵")),
    (("obj_opposite_heavy", "snd_heavy", "heavy", "🏋️"),
     ("obj_opposite_light", "snd_light", "light", "🪶")),
    (("obj_opposite_king", "snd_king", "king", "🤴"),
     ("obj_opposite_queen", "snd_queen", "queen", "👸")),
    (("obj_opposite_on", "snd_on", "on", "⬆️"),
     ("obj_opposite_under", "snd_under", "under", "⬇️")),
    (("obj_opposite_pull", "snd_pull", "pull", "🧲"),
     ("obj_opposite_push", "snd_push", "push", "🛒")),
]
LABELS = {"obj_opposite_cold": "obj_opposite_text_cold", "obj_opposite_hot": "obj_opposite_text_hot",
          "obj_opposite_small": "obj_opposite_text_small"}
VOWELS = "aeiou"

# clips of other sections that these screens say too
ELSEWHERE = {"snd_apple", "snd_ball", "snd_cat", "snd_elephant", "snd_fish", "snd_house",
             "snd_icecream", "snd_jug", "snd_kite", "snd_pen", "snd_tiger", "snd_bat",
             "snd_clock", "snd_truck", "snd_egg", "snd_star", "snd_big", "snd_small",
             "snd_heavy", "snd_light", "snd_car"} | {"snd_" + l for l in LETTERS}  # letters: exercises


# ---------------------------------------------------------------- clips

def clips_file():
    clips = []
    for _, clip, words, _, _ in ACTIONS:
        clips.append((clip, words))
    for _, clip, words, _ in MANNERS:
        clips.append((clip, words))
    for _, _, clip, words, _ in STROKES:
        clips.append((clip, words.lower()))
    clips.append(("snd_for", "for"))
    for word, _ in PHONICS:
        clips.append(("snd_" + word, CAPTIONS.get(word, word)))
    clips += ARTICLE_CLIPS
    for _, _, _, rows in ARTICLES:
        for _, clip, _, words in rows:
            clips.append((clip, words))
    clips += RHYME_CLIPS.items()
    for pair in OPPOSITES:
        for _, clip, words, _ in pair:
            clips.append((clip, words))
    f = File()
    seen = set()
    for name, words in clips:
        if name in seen or name in ELSEWHERE:
            continue
        seen.add(name)
        f.clips.append({"name": name, "words": words, "voice": "en"})
    f.write("10_lessons_clips.json")


# ---------------------------------------------------------------- screens

def soft(colour_index):
    return ["#fff3c4", "#d8f3dc", "#dbeafe", "#ffe0e9", "#ede4ff", "#ffe8cc"][colour_index % 6]


def actions_file():
    f = File()
    heading = f.title("rm_clap", "Action words")
    screens = []
    for i, ((kind, _, _, emoji, caption), screen) in enumerate(zip(ACTIONS, ACTION_SCREENS)):
        f.kind(kind, f.picture("spr_" + kind[4:], 620, 620, emoji=emoji, caption=caption,
                               card=soft(i)))
        screens.append((screen, [title_at(heading), at(kind, 960, 580)]))
    f.series(screens, BACK_ENGLISH)
    f.write("11_lessons_actions.json")


def manners_file():
    f = File()
    heading = f.title("rm_clean", "Good manners")
    screens = []
    for i, ((kind, _, words, emoji), screen) in enumerate(zip(MANNERS, MANNER_SCREENS)):
        # Wide enough that the longest sentence under the picture is still large.
        f.kind(kind, f.picture("spr_manners_" + kind[4:], 1500, 720, emoji=emoji, caption=words,
                               card=soft(i)))
        screens.append((screen, [title_at(heading), at(kind, 960, 590)]))
    f.series(screens, BACK_ENGLISH)
    f.write("12_lessons_manners.json")


def top_design():
    return at("obj_bg_top_design", 960, 45)


def strokes_file():
    f = File()
    f.kind("obj_bg_top_design", f.picture("spr_bg_top_design", 1300, 70,
                                          text="✦  ✿  ✦  ✿  ✦  ✿  ✦  ✿  ✦", color="#f4a261"))
    screens = []
    for i, (screen, kind, _, words, glyph) in enumerate(STROKES):
        f.kind(kind, f.picture("spr_" + kind[4:], 900, 150, text=words, color=INK,
                               card=soft(i)))
        stroke = f.picture("spr_stroke_" + screen[3:], 520, 520, text=glyph, color="#e8590c")
        screens.append((screen, [top_design(), at(PICTURE, 960, 450, picture=stroke),
                                 at(kind, 960, 850)]))
    f.series(screens, BACK_ENGLISH, [RESTART])
    f.write("13_lessons_strokes.json")


def letters_file():
    f = File()
    screens = []
    for i, l in enumerate(LETTERS):
        kind = "obj_tracing_" + l
        f.kind(kind, f.picture("spr_tracing_" + l, 760, 620, text=letter_text(l),
                               color="#1971c2", card=soft(i)))
        screens.append(("rm_tracing_" + l, [top_design(), at(kind, 960, 560)]))
    f.series(screens, BACK_ATOZ, [RESTART])
    f.write("14_lessons_letters.json")


def letter_pictures(f):
    for i, l in enumerate(LETTERS):
        f.kind("obj_" + l, f.picture("spr_letter_" + l, 460, 460, text=letter_text(l),
                                     color="#1971c2", card=soft(i)))


def word_picture(f, word, emoji, size=460, card="#ffffff"):
    return f.picture("spr_word_" + word, size, size, emoji=emoji,
                     caption=CAPTIONS.get(word, word), card=card)


def phonics_file():
    f = File()
    letter_pictures(f)
    screens = []
    for word, emoji in PHONICS:
        l = word[0]
        spr = word_picture(f, word, emoji)
        heading = f.title("rm_room_" + l, f"{l.upper()} for {CAPTIONS.get(word, word)}")
        if word in WORD_PICTURES:
            f.kind("obj_" + word, spr)
            word_at = at("obj_" + word, 1360, 560)
        else:
            word_at = at(PICTURE, 1360, 560, picture=spr)
        screens.append(("rm_room_" + l, [title_at(heading), at("obj_" + l, 560, 560), word_at,
                                         at("obj_t_" + word, 960, 560)]))
    f.series(screens, BACK_CAPITALS, [RESTART])
    f.write("15_lessons_phonics.json")


def articles_file():
    f = File()
    screens = []
    for article, screen, title, rows in ARTICLES:
        heading = f.title(screen, title, 600, 140)
        instances = [title_at(heading)]
        for i, (name, _, emoji, words) in enumerate(rows):
            kind = f"obj_article_{article}_{name}"
            caption = f"{article} {words}"
            draw = {"emoji": emoji} if emoji else {"shape": "rect", "color": "#ff8fab"}
            f.kind(kind, f.picture("spr_" + kind[4:], 300, 300, caption=caption,
                                   card=soft(i), **draw))
            row, col = divmod(i, 5)
            instances.append(at(kind, 280 + 340 * col, 395 + 330 * row))
        screens.append((screen, instances))
    f.series(screens, BACK_ARTICLES)
    f.write("16_lessons_articles.json")


def rhyming_file():
    f = File()
    heading = f.title("rm_rhyming_words_cat", "Rhyming words")
    screens = []
    for i, (screen, *pair) in enumerate(RHYMES):
        instances = [title_at(heading)]
        for j, (kind, emoji, caption) in enumerate(pair):
            spr = f.picture("spr_rhyme_" + caption, 520, 520, emoji=emoji, caption=caption,
                            card=soft(i + j))
            if kind.startswith("obj_rhyming_words_"):
                f.kind(kind, spr)
                instances.append(at(kind, 600 + 720 * j, 580))
            else:
                instances.append(at(kind, 600 + 720 * j, 580, picture=spr))
        screens.append((screen, instances))
    f.series(screens, BACK_ENGLISH)
    f.write("17_lessons_rhyming.json")


SMALL_BY_MEANING = {"obj_opposite_small": 0.45}


def opposites_file():
    f = File()
    heading = f.title("rm_opposites_back", "Opposites")
    screens = []
    for i, pair in enumerate(OPPOSITES):
        instances = [title_at(heading)]
        for j, (kind, _, words, emoji) in enumerate(pair):
            x = 600 + 720 * j
            card = soft(2 * i + j)
            if kind in LABELS:
                f.kind(kind, f.picture("spr_" + kind[4:], 480, 480, emoji=emoji, card=card))
                label = LABELS[kind]
                f.kind(label, f.picture("spr_" + label[4:], 360, 130, text=words.capitalize(),
                                        color=INK, card="#ffffff"))
                # A thing that is small by meaning is drawn small, standing on the same line.
                if kind in SMALL_BY_MEANING:
                    scale = SMALL_BY_MEANING[kind]
                    instances.append(at(kind, x, round(780 - 240 * scale), scale=scale))
                else:
                    instances.append(at(kind, x, 540))
                instances.append(at(label, x, 870))
            else:
                f.kind(kind, f.picture("spr_" + kind[4:], 520, 520, emoji=emoji, caption=words,
                                       card=card))
                instances.append(at(kind, x, 580))
        screens.append(("rm_opposites_" + pair[0][2], instances))
    f.series(screens, BACK_ENGLISH)
    f.write("18_lessons_opposites.json")


def words_file():
    # Two screens without behaviour of their own: the phonics pictures say their words.
    f = File()
    heading = f.title("rm_vocabulary_building", "Words")
    instances = [title_at(heading)]
    words = [w for w, _ in PHONICS if w in WORD_PICTURES]
    for i, word in enumerate(words):
        row, col = divmod(i, 6)
        in_row = min(6, len(words) - 6 * row)
        instances.append(at("obj_" + word, 960 + 290 * (col - (in_row - 1) / 2), 360 + 290 * row,
                            scale=0.6))
    f.screen("rm_vocabulary_building", instances, [BACK_VOCABULARY])

    # Every tile one size and wide enough for "Mm", so every letter is drawn the same size.
    heading = f.title("rm_vowels", "Vowels and consonants")
    instances = [title_at(heading)]
    tile_w, tile_h, step_x, step_y = 240, 160, 260, 190
    for i, l in enumerate(VOWELS):
        spr = f.picture("spr_vowel_" + l, tile_w, tile_h, text=letter_text(l), color="#c92a2a",
                        card="#ffe0e9")
        instances.append(at("obj_" + l, 960 + step_x * (i - 2), 300, picture=spr))
    consonants = [l for l in LETTERS if l not in VOWELS]
    for i, l in enumerate(consonants):
        spr = f.picture("spr_consonant_" + l, tile_w, tile_h, text=letter_text(l),
                        color="#1864ab", card="#dbeafe")
        row, col = divmod(i, 7)
        instances.append(at("obj_" + l, 960 + step_x * (col - 3), 520 + step_y * row,
                            picture=spr))
    f.screen("rm_vowels", instances, [BACK_VOWELS])
    f.write("19_lessons_words.json")


def main():
    remove_stale("english", "1?_lessons_*.json")
    clips_file()
    actions_file()
    manners_file()
    strokes_file()
    letters_file()
    phonics_file()
    articles_file()
    rhyming_file()
    opposites_file()
    words_file()


if __name__ == "__main__":
    run(main)
