"""Pieces shared by the content generators: a content file being written,
placements, titles and the page buttons of a series."""
import argparse
import json
import pathlib

from picture_icons import drawing

CONTENT = pathlib.Path(__file__).resolve().parent.parent / "content"
# Where the files are written: content/ unless a generator is run with --out DIR.
OUTPUT = CONTENT
INK = "#3a3a6a"


class ContentFile:
    """The clips, pictures, kinds and screens of one file in a section's folder."""

    def __init__(self, folder):
        self.folder = folder
        self.clips, self.pictures, self.kinds, self.screens = [], {}, {}, []

    def picture(self, name, width, height, **draw):
        self.pictures[name] = {"width": width, "height": height, "draw": drawing(name, draw)}
        return name

    def kind(self, kind, picture):
        self.kinds[kind] = picture

    def text_picture(self, name, text, width, height):
        return self.picture(name, width, height, text=text, color=INK)

    def screen(self, name, instances, templates):
        self.screens.append({"name": name, "templates": templates, "instances": instances})

    def write(self, filename):
        doc = {k: v for k, v in (("clips", self.clips), ("pictures", self.pictures),
                                 ("kinds", self.kinds), ("screens", self.screens)) if v}
        folder = OUTPUT / self.folder
        folder.mkdir(parents=True, exist_ok=True)
        (folder / filename).write_text(json.dumps(doc, indent=1, ensure_ascii=False) + "\n",
                                       encoding="utf-8")


def run(main):
    """Runs a generator; `--out DIR` writes its files under DIR instead of content/."""
    global OUTPUT
    parser = argparse.ArgumentParser(description=main.__doc__)
    parser.add_argument("--out", type=pathlib.Path, default=CONTENT,
                        help="folder that stands for content/ (default: content/ itself)")
    OUTPUT = parser.parse_args().out
    main()


def remove_stale(folder, pattern):
    """Removes the files of a section's output folder that a generator rewrites, so a
    file it no longer writes does not linger."""
    for old in (OUTPUT / folder).glob(pattern):
        old.unlink()


def at(kind, x, y, **extra):
    return {"kind": kind, "x": x, "y": y, **extra}


def title_at(picture, y=110):
    return at("obj_title", 960, y, picture=picture)


def page_places():
    """The page buttons' places, as the shared "pages" template sets them."""
    shared = json.loads((CONTENT / "frame" / "20_shared_buttons.json").read_text(encoding="utf-8"))
    return {p["kind"]: (p["x"], p["y"]) for p in shared["templates"]["pages"]}


def page_buttons(index, count):
    """Screen `index` of a series of `count`: previous where a screen comes before, next
    where one follows, so paging never leaves the series."""
    places = page_places()
    buttons = []
    if index > 0:
        buttons.append(at("obj_btn_left", *places["obj_btn_left"]))
    if index < count - 1:
        buttons.append(at("obj_btn_right", *places["obj_btn_right"]))
    return buttons


def clips_defined(leave_out):
    """Clip names defined by the content files for which leave_out(path) is false."""
    names = set()
    for path in sorted(CONTENT.rglob("*.json")):
        if leave_out(path):
            continue
        doc = json.loads(path.read_text(encoding="utf-8"))
        if isinstance(doc, dict):
            names.update(c["name"] for c in doc.get("clips", []))
    return names
