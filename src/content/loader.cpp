/*
 * Reads content.json and the JSON files it lists into one Content, or returns the faults found and
 * no content. The manifest gives defaults and the file list; the files are then parsed on several
 * threads but loaded one by one in list order. Loading checks values and sets aside what refers to
 * other entries by name, since those may stand in a file read later. A last pass resolves the
 * names, orders the clips and checks the screen order. Faults are gathered instead of ending the
 * load, so one run can report many.
 */
#include "content/loader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "content/song_parser.h"
#include "content/sound_effects.h"
#include "runtime/format.h"
#include "runtime/json_text.h"
#include "runtime/shown_text.h"

namespace ts {

namespace fs = std::filesystem;
using nlohmann::json;

// Resolves a path from the content against dir; nullopt covers empty, absolute and escaping paths
// and file system errors alike. The target need not exist, as weakly_canonical resolves the part
// that does and only normalises the rest.
std::optional<fs::path> inside(const fs::path& dir, const std::string& relative) {
  const fs::path rel(relative);
  if (relative.empty() || rel.is_absolute() || rel.has_root_name()) return std::nullopt;
  // A .. part is refused by its spelling, even where the path would come back inside, as in
  // a/../b.
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  std::error_code ec;
  const fs::path root = fs::weakly_canonical(dir, ec);
  if (ec) return std::nullopt;
  const fs::path full = fs::weakly_canonical(root / rel, ec);
  if (ec) return std::nullopt;
  // Symbolic links may still lead out: compare the resolved paths.
  auto r = root.begin();
  auto f = full.begin();
  for (; r != root.end(); ++r, ++f)
    if (f == full.end() || *r != *f) return std::nullopt;
  return full;
}

namespace {

const std::set<std::string> kShapes = {"rect",      "round",    "circle", "oval",
                                       "square",    "rectangle", "triangle", "heart",
                                       "rhombus",   "star",     "ring"};

// A kind's picture, held by name until finish can look it up; file and where are kept so that a
// fault found then still points at its source.
struct PendingKind {
  std::string file, where, picture;
  KindId kind;
};

// A checked clip waiting for its place in the list; without an index, place_clips chooses the
// place.
struct PendingClip {
  Clip clip;
  std::optional<int> index;
  std::string file, where;
};

// A placement whose picture is still a name. An empty name means none was given, as load_placement
// refuses an empty text.
struct PendingPlacement {
  Placement placement;
  std::string picture;  // resolved once all pictures are read
  std::string file, where;
};

// A file read and parsed, or where and why it failed.
struct Parsed {
  std::optional<nlohmann::json> doc;
  std::string where, fault;
};

// Holds what one load gathers. It serves for a single run, because run moves the content and the
// errors out. The load_ methods may skip a bad entry and go on, since a single error keeps the
// whole content from being returned.
class Loader {
 public:
  Loader(const fs::path& dir, const Registry& registry, const fs::path& icons)
      : dir_(dir), icons_(icons), registry_(registry) {
    content_.dir = dir;
  }

  // The order matters: the manifest fills files_ and defaults_, which parse_all and load_screens
  // need, and finish needs the names from all the files.
  LoadResult run() {
    LoadResult result;
    load_manifest();
    std::vector<Parsed> parsed = parse_all();
    // parsed[i] belongs to files_[i], so faults come out in list order whichever thread finished
    // first.
    for (size_t i = 0; i < files_.size(); ++i) {
      if (!parsed[i].doc) {
        error(files_[i].first, parsed[i].where, parsed[i].fault);
        continue;
      }
      // A json exception ends only the file it came from. What that file had already added stays,
      // but the error recorded here keeps the content from being returned.
      try {
        load_file(files_[i].first, *parsed[i].doc);
      } catch (const json::exception& e) {
        error(files_[i].first, "", std::string("cannot be read: ") + shown(e.what(), 160));
      }
    }
    finish();
    if (errors_.empty()) {
      content_.index();
      result.content = std::move(content_);
    }
    result.errors = std::move(errors_);
    return result;
  }

 private:
  // Pointers name keys from the file: they are shown cut and escaped like any quoted text.
  void error(const std::string& file, const std::string& where, const std::string& fault) {
    // An empty pointer means the whole document and is shown as /, so faults read like clips.json:
    // /clips/3/name: missing.
    errors_.push_back(file + ": " + (where.empty() ? "/" : shown(where, 160)) + ": " + fault);
  }

  // Reads and parses one file; touches nothing of the loader, so files parse in parallel.
  static Parsed parse_json(const fs::path& path) {
    // Exceptions become a fault here, because one escaping from a pool thread in parse_all would
    // end the program.
    try {
      std::ifstream in(path, std::ios::binary);
      if (!in) return {std::nullopt, "", "cannot read the file"};
      std::stringstream buf;
      buf << in.rdbuf();
      JsonRead r = ts::read_json(buf.str());
      return {std::move(r.value), std::move(r.where), std::move(r.fault)};
    } catch (const std::exception& e) {
      return {std::nullopt, "", std::string("cannot read the file: ") + e.what()};
    }
  }

  std::optional<json> read_json(const fs::path& path, const std::string& shown) {
    Parsed parsed = parse_json(path);
    if (!parsed.doc) error(shown, parsed.where, parsed.fault);
    return std::move(parsed.doc);
  }

  // Parses every listed file, on several threads.
  std::vector<Parsed> parse_all() const {
    // Sized up front, so the vector never moves while threads write to it. next hands out each
    // index once, so no two threads write the same element and no lock is needed.
    std::vector<Parsed> parsed(files_.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
      for (size_t i; (i = next++) < files_.size();) parsed[i] = parse_json(files_[i].second);
    };
    // hardware_concurrency may return 0, hence the 1. With 12 files and 16 hardware threads this
    // gives 8: the calling thread and 7 from the pool. With no files the pool stays empty and work
    // returns at once.
    const size_t threads =
        std::min<size_t>({files_.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    return parsed;
  }

  // Checks that `obj` has only the given keys.
  bool only_keys(const std::string& file, const std::string& where, const json& obj,
                 std::initializer_list<const char*> keys) {
    // obj must be an object, as key() throws on other values; the callers check this first. Every
    // unknown key is reported, not only the first.
    bool ok = true;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      bool known = false;
      for (const char* k : keys) known = known || it.key() == k;
      if (!known) {
        error(file, where + "/" + pointer_part(it.key()), "unknown key");
        ok = false;
      }
    }
    return ok;
  }

  // Takes whole and fractional numbers from lo to hi, both included. The fault is reported here,
  // so a caller that gets nullopt only has to skip the value.
  std::optional<double> number(const std::string& file, const std::string& where, const json& v,
                               double lo, double hi) {
    if (!v.is_number()) {
      error(file, where, "expected a number");
      return std::nullopt;
    }
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi) {
      error(file, where, "number out of range (" + format_number(lo) + " to " + format_number(hi) + ")");
      return std::nullopt;
    }
    return d;
  }

  // Like number, but 3.0 is refused too, because the parser stores it as a floating point value.
  std::optional<int> integer(const std::string& file, const std::string& where, const json& v,
                             int lo, int hi) {
    if (!v.is_number_integer()) {
      error(file, where, "expected a whole number");
      return std::nullopt;
    }
    // A huge unsigned value could turn negative as long long: 18446744073709551615 would become -1
    // and pass as a depth. An unsigned value above hi is therefore replaced by hi + 1, which the
    // range check refuses.
    const bool huge = v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(hi);
    const auto d = huge ? static_cast<long long>(hi) + 1 : v.get<long long>();
    if (d < lo || d > hi) {
      error(file, where, "number out of range (" + std::to_string(lo) + " to " +
                             std::to_string(hi) + ")");
      return std::nullopt;
    }
    return static_cast<int>(d);
  }

  // Refusing empty text by default lets the load_ methods use an empty string to mean that a key
  // was not given.
  std::optional<std::string> string(const std::string& file, const std::string& where,
                                    const json& v, bool allow_empty = false) {
    if (!v.is_string()) {
      error(file, where, "expected a text");
      return std::nullopt;
    }
    auto s = v.get<std::string>();
    if (s.empty() && !allow_empty) {
      error(file, where, "empty text");
      return std::nullopt;
    }
    return s;
  }

  // A bad default is reported and leaves the built-in value in place. Without a files array there
  // is nothing more to read.
  void load_manifest() {
    const std::string shown = (dir_ / "content.json").string();
    manifest_file_ = shown;
    auto doc = read_json(dir_ / "content.json", shown);
    if (!doc) return;
    if (!doc->is_object()) {
      error(shown, "", "expected an object");
      return;
    }
    only_keys(shown, "", *doc, {"defaults", "files"});
    if (doc->contains("defaults")) {
      const json& d = (*doc)["defaults"];
      if (!d.is_object()) {
        error(shown, "/defaults", "expected an object");
      } else {
        only_keys(shown, "/defaults", d, {"width", "height", "fps"});
        if (d.contains("width"))
          if (auto v = integer(shown, "/defaults/width", d["width"], 1, 16384)) defaults_.width = *v;
        if (d.contains("height"))
          if (auto v = integer(shown, "/defaults/height", d["height"], 1, 16384)) defaults_.height = *v;
        if (d.contains("fps"))
          if (auto v = integer(shown, "/defaults/fps", d["fps"], 1, 240)) defaults_.fps = *v;
      }
    }
    if (!doc->contains("files") || !(*doc)["files"].is_array()) {
      error(shown, "/files", "expected an array of file paths");
      return;
    }
    // Holds resolved paths, so a file listed by name and again through its folder or a link counts
    // as the same file.
    std::set<std::string> seen;
    const json& files = (*doc)["files"];
    for (size_t i = 0; i < files.size(); ++i) {
      const std::string where = "/files/" + std::to_string(i);
      auto rel = string(shown, where, files[i]);
      if (!rel) continue;
      auto path = inside(dir_, *rel);
      if (!path) {
        error(shown, where, "path " + quote(*rel) + " leaves the content folder");
        continue;
      }
      std::vector<std::pair<std::string, fs::path>> found;
      std::error_code ec;
      const fs::file_status status = fs::status(*path, ec);
      if (!fs::exists(status)) {
        error(shown, where, "no file or folder " + quote(*rel));
        continue;
      }
      if (fs::is_directory(status)) {
        // A folder stands for its .json files in name order.
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(*path, ec))
          if (entry.path().extension() == ".json" && entry.is_regular_file(ec))
            names.push_back(entry.path().filename());
        // Directory order is unspecified, while the order of files decides the order of the
        // screens and of the clips without an index.
        std::sort(names.begin(), names.end());
        for (const auto& n : names) {
          // Each entry is checked again, as a link inside the folder may lead out of dir_.
          const std::string sub = (fs::path(*rel) / n).string();
          if (auto p = inside(dir_, sub)) found.emplace_back((dir_ / sub).string(), *p);
          else error(shown, where, "path " + quote(sub) + " leaves the content folder");
        }
      } else if (fs::is_regular_file(status)) {
        found.emplace_back((dir_ / *rel).string(), *path);
      } else {
        error(shown, where, quote(*rel) + " is not a file");
        continue;
      }
      for (auto& [name, full] : found) {
        if (!seen.insert(full.string()).second) {
          error(shown, where, "file " + quote(name) + " listed twice");
          continue;
        }
        files_.emplace_back(name, full);
      }
    }
  }

  // No section needs another to be loaded first, as names that cross sections are looked up in
  // finish.
  void load_file(const std::string& file, json& parsed) {
    json* doc = &parsed;
    if (!doc->is_object()) {
      error(file, "", "expected an object");
      return;
    }
    only_keys(file, "", *doc, {"clips", "pictures", "kinds", "templates", "screens"});
    if (doc->contains("clips")) load_clips(file, (*doc)["clips"]);
    if (doc->contains("pictures")) load_pictures(file, (*doc)["pictures"]);
    if (doc->contains("kinds")) load_kinds(file, (*doc)["kinds"]);
    if (doc->contains("templates")) load_templates(file, (*doc)["templates"]);
    if (doc->contains("screens")) load_screens(file, (*doc)["screens"]);
  }

  // Checks each clip and queues it for place_clips. A clip speaks words, plays a known sound or
  // plays a song, and only one of them may be given.
  void load_clips(const std::string& file, const json& clips) {
    if (!clips.is_array()) return error(file, "/clips", "expected an array");
    for (size_t i = 0; i < clips.size(); ++i) {
      const std::string where = "/clips/" + std::to_string(i);
      const json& c = clips[i];
      if (!c.is_object()) {
        error(file, where, "expected an object");
        continue;
      }
      only_keys(file, where, c, {"name", "words", "sound", "song", "voice", "index"});
      std::optional<int> index;
      if (c.contains("index")) {
        index = integer(file, where + "/index", c["index"], 0, 100000);
        if (!index) continue;
      }
      auto name = c.contains("name") ? string(file, where + "/name", c["name"]) : std::nullopt;
      if (!c.contains("name")) error(file, where + "/name", "missing");
      auto words = c.contains("words") ? string(file, where + "/words", c["words"]) : std::nullopt;
      std::string sound;
      std::optional<Song> song;
      if (c.contains("words") + c.contains("sound") + c.contains("song") > 1) {
        error(file, where, "a clip has one of words, a sound or a song");
        continue;
      }
      if (c.contains("song")) {
        song = parse_song(c["song"], [&](const std::string& w, const std::string& fault) {
          error(file, where + "/song" + w, fault);
        });
        if (!song) continue;
        // Set to empty text so that the check of name and words below lets the clip through.
        // Spoken words are never empty, so empty words mark a sound or a song.
        words = "";
      } else if (c.contains("sound")) {
        auto s = string(file, where + "/sound", c["sound"]);
        if (!s) continue;
        if (!find_sound_effect(*s)) {
          error(file, where + "/sound", "unknown sound \"" + *s + "\" (known: " + sound_effect_names() + ")");
          continue;
        }
        sound = *s;
        words = "";
      } else if (!c.contains("words")) {
        error(file, where + "/words", "missing: a clip needs words to speak (or a sound or a song)");
      }
      std::string voice = "en";
      if (c.contains("voice")) {
        auto v = string(file, where + "/voice", c["voice"]);
        if (v && *v != "en" && *v != "hi") error(file, where + "/voice", "voice must be \"en\" or \"hi\"");
        if (v) voice = *v;
      }
      if (!name || !words) continue;
      if (!clip_names_.insert(*name).second) {
        error(file, where + "/name", "clip " + quote(*name) + " defined twice");
        continue;
      }
      // The inner braces fill Clip by position, so they must follow the order of its fields.
      pending_clips_.push_back({{*name, *words, voice, sound, song.value_or(Song{})}, index, file, where});
    }
  }

  // Clips with an index take that place in the list; the rest fill the other
  // places in the order they were read.
  void place_clips() {
    // These pointers lead into pending_clips_, which must not grow while they are in use.
    std::vector<const PendingClip*> placed;
    for (const auto& c : pending_clips_) {
      if (!c.index) continue;
      if (*c.index >= static_cast<int>(pending_clips_.size())) {
        error(c.file, c.where + "/index",
              "index " + std::to_string(*c.index) + " but the clip list holds only " +
                  std::to_string(pending_clips_.size()) + " clips");
        continue;
      }
      // Grown only as far as the highest pinned index, so the last element is never null; the
      // search for the next pinned clip below relies on this to stop.
      if (placed.size() <= static_cast<size_t>(*c.index)) placed.resize(*c.index + 1, nullptr);
      if (placed[*c.index]) {
        error(c.file, c.where + "/index",
              "index " + std::to_string(*c.index) + " already taken by " + quote(placed[*c.index]->clip.name));
        continue;
      }
      placed[*c.index] = &c;
    }
    // Pinned places stand together: a hole among them is a pinned clip gone missing.
    size_t first = 0;
    while (first < placed.size() && !placed[first]) ++first;
    // Pins at 2, 3 and 5 give first = 2 and fail at i = 4; the fault goes to the clip at 5, the
    // next one pinned. Free places before the first pin are allowed, and only the first hole is
    // reported.
    for (size_t i = first; i < placed.size(); ++i) {
      if (placed[i]) continue;
      size_t next = i;
      while (!placed[next]) ++next;
      error(placed[next]->file, placed[next]->where + "/index",
            "index " + std::to_string(next) + " leaves a hole: no clip is pinned at " + std::to_string(i));
      break;
    }
    // Now there is one place for each clip, so the unpinned ones always find a free one. Clips a,
    // b and c with only a pinned, at 1, end up as b, a, c.
    placed.resize(pending_clips_.size(), nullptr);
    size_t slot = 0;
    for (const auto& c : pending_clips_) {
      if (c.index) continue;
      while (placed[slot]) ++slot;
      placed[slot] = &c;
    }
    for (const PendingClip* c : placed)
      if (c) content_.clips.push_back(c->clip);
  }

  // Takes # and six hex digits in either case: #ff8800 passes, the short form #f80 does not.
  static bool is_colour(const std::string& s) {
    return s.size() == 7 && s[0] == '#' &&
           std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c); });
  }

  // The file of an icon "set:name", or empty when there is none.
  std::string icon_file(const std::string& icon) {
    // Both halves need at least one character, from a-z, 0-9 and the hyphen only. This rules out
    // dots, slashes and a second colon, so neither half can add a folder to the path built from
    // it.
    const auto colon = icon.find(':');
    const auto good = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; };
    if (colon == std::string::npos || colon == 0 || colon + 1 == icon.size() ||
        !std::all_of(icon.begin(), icon.begin() + colon, good) ||
        !std::all_of(icon.begin() + colon + 1, icon.end(), good))
      return {};
    const std::string set = icon.substr(0, colon), name = icon.substr(colon + 1);
    if (set == "local") {
      const fs::path path = dir_ / "icons" / (name + ".svg");
      std::error_code ec;
      return fs::is_regular_file(path, ec) ? path.string() : std::string{};
    }
    if (!icons_read_) {
      // The build lists the icons it cut out: one read instead of a look per icon.
      icons_read_ = true;
      // If the list cannot be opened, no line is read and icons of every set but local are
      // unknown. The flag is already set, so the read is not tried again.
      std::ifstream in(icons_ / "icons.txt");
      for (std::string line; std::getline(in, line);)
        if (!line.empty()) built_icons_.insert(line);
    }
    if (!built_icons_.count(icon)) return {};
    return (icons_ / set / (name + ".svg")).string();
  }

  std::optional<Drawing> load_drawing(const std::string& file, const std::string& where,
                                      const json& d) {
    if (!d.is_object()) {
      error(file, where, "expected an object");
      return std::nullopt;
    }
    bool ok = only_keys(file, where, d, {"icon", "text", "font", "shape", "color", "card", "caption"});
    Drawing out;
    auto field = [&](const char* key, std::string& into) {
      if (!d.contains(key)) return;
      auto s = string(file, where + "/" + key, d[key]);
      if (s) into = *s;
      else ok = false;
    };
    field("icon", out.icon);
    field("text", out.text);
    field("font", out.font);
    field("shape", out.shape);
    field("color", out.color);
    field("card", out.card);
    field("caption", out.caption);
    if (!out.font.empty() && out.font != "latin" && out.font != "deva") {
      error(file, where + "/font", "font must be \"latin\" or \"deva\"");
      ok = false;
    }
    if (!out.shape.empty() && !kShapes.count(out.shape)) {
      error(file, where + "/shape", "unknown shape " + quote(out.shape));
      ok = false;
    }
    for (auto [key, val] : {std::pair{"color", &out.color}, std::pair{"card", &out.card}}) {
      if (!val->empty() && !is_colour(*val)) {
        error(file, where + "/" + key, "expected a colour as #rrggbb");
        ok = false;
      }
    }
    if (!out.icon.empty()) {
      out.icon_file = icon_file(out.icon);
      if (out.icon_file.empty()) {
        error(file, where + "/icon", "unknown icon \"" + out.icon + "\"");
        ok = false;
      }
    }
    // A key refused above leaves its field empty; testing ok first keeps that from being reported
    // again as nothing to draw. A font, color or caption alone does not count as something to
    // draw.
    if (ok && out.icon.empty() && out.text.empty() && out.shape.empty() && out.card.empty()) {
      error(file, where, "a drawing needs an icon, a text, a shape or a card");
      ok = false;
    }
    if (!ok) return std::nullopt;
    return out;
  }

  // Adds pictures to content_.pictures, where the position becomes the number that kinds and
  // placements refer to. A picture with a bad size, origin or frame is left out.
  void load_pictures(const std::string& file, const json& pictures) {
    if (!pictures.is_object()) return error(file, "/pictures", "expected an object");
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
      const std::string where = "/pictures/" + pointer_part(it.key());
      const json& p = it.value();
      if (!p.is_object()) {
        error(file, where, "expected an object");
        continue;
      }
      only_keys(file, where, p, {"width", "height", "origin", "draw", "frames"});
      Picture pic;
      pic.name = it.key();
      double size[2] = {0, 0};
      bool sized = true;
      for (int i = 0; i < 2; ++i) {
        const char* key = i == 0 ? "width" : "height";
        if (!p.contains(key)) {
          error(file, where + "/" + key, "missing");
          sized = false;
        } else if (auto v = number(file, where + "/" + key, p[key], 1, 10000)) {
          size[i] = *v;
        } else {
          sized = false;
        }
      }
      if (!sized) continue;
      pic.width = size[0];
      pic.height = size[1];
      // The origin defaults to the centre: 200 by 100 gives 100, 50. A given origin replaces both
      // values and may lie outside the picture.
      pic.origin_x = size[0] / 2;
      pic.origin_y = size[1] / 2;
      if (p.contains("origin")) {
        const json& o = p["origin"];
        if (!o.is_array() || o.size() != 2) {
          error(file, where + "/origin", "expected [x, y]");
          continue;
        }
        auto ox = number(file, where + "/origin/0", o[0], -10000, 10000);
        auto oy = number(file, where + "/origin/1", o[1], -10000, 10000);
        if (!ox || !oy) continue;
        pic.origin_x = *ox;
        pic.origin_y = *oy;
      }
      const bool has_draw = p.contains("draw"), has_frames = p.contains("frames");
      if (has_draw == has_frames) {
        error(file, where, "needs exactly one of \"draw\" and \"frames\"");
        continue;
      }
      bool ok = true;
      if (has_draw) {
        auto d = load_drawing(file, where + "/draw", p["draw"]);
        if (d) pic.frames.push_back(*d);
        else ok = false;
      } else {
        const json& f = p["frames"];
        if (!f.is_array() || f.empty()) {
          error(file, where + "/frames", "expected a non-empty array");
          continue;
        }
        for (size_t i = 0; i < f.size(); ++i) {
          auto d = load_drawing(file, where + "/frames/" + std::to_string(i), f[i]);
          if (d) pic.frames.push_back(*d);
          else ok = false;
        }
      }
      if (!ok) continue;
      if (picture_index_.count(pic.name)) {
        error(file, where, "picture defined twice");
        continue;
      }
      // The size before the push is the position the picture gets, and its name must be read
      // before the move, so these two lines must keep their order.
      picture_index_.emplace(pic.name, static_cast<int>(content_.pictures.size()));
      content_.pictures.push_back(std::move(pic));
    }
  }

  // Maps kind names to picture names. The kind must be in the registry now, while the picture is
  // looked up in finish, as it may come from a later file.
  void load_kinds(const std::string& file, const json& kinds) {
    if (!kinds.is_object()) return error(file, "/kinds", "expected an object");
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
      const std::string where = "/kinds/" + pointer_part(it.key());
      const KindId kind = registry_.find(it.key());
      if (kind == kNone) {
        error(file, where, "unknown kind " + quote(it.key()));
        continue;
      }
      auto pic = string(file, where, it.value());
      if (!pic) continue;
      if (!kind_seen_.insert(kind).second) {
        error(file, where, "kind given a picture twice");
        continue;
      }
      pending_kinds_.push_back({file, where, *pic, kind});
    }
  }

  // Reads one instance's kind, position and options; absent options keep the defaults of
  // Placement. Any fault, even an unknown key, drops the placement, but the remaining keys are
  // still checked so that their faults show too.
  std::optional<PendingPlacement> load_placement(const std::string& file, const std::string& where,
                                                 const json& p) {
    if (!p.is_object()) {
      error(file, where, "expected an object");
      return std::nullopt;
    }
    bool ok = only_keys(file, where, p, {"kind", "x", "y", "xscale", "yscale", "scale", "depth", "picture"});
    PendingPlacement out;
    out.file = file;
    out.where = where;
    Placement& pl = out.placement;
    if (!p.contains("kind")) {
      error(file, where + "/kind", "missing");
      ok = false;
    } else if (auto k = string(file, where + "/kind", p["kind"])) {
      pl.kind = registry_.find(*k);
      if (pl.kind == kNone) {
        error(file, where + "/kind", "unknown kind " + quote(*k));
        ok = false;
      }
    } else {
      ok = false;
    }
    auto coord = [&](const char* key, double& into, bool required, double lo, double hi) {
      if (!p.contains(key)) {
        if (required) {
          error(file, where + "/" + key, "missing");
          ok = false;
        }
        return;
      }
      if (auto v = number(file, where + "/" + key, p[key], lo, hi)) into = *v;
      else ok = false;
    };
    coord("x", pl.x, true, -100000, 100000);
    coord("y", pl.y, true, -100000, 100000);
    if (p.contains("scale")) {
      if (p.contains("xscale") || p.contains("yscale")) {
        error(file, where + "/scale", "give either scale or xscale and yscale");
        ok = false;
      }
      // scale is read into xscale and then copied, so 2 gives 2 on both axes. Both calls below
      // leave these values alone when their keys are absent.
      coord("scale", pl.xscale, false, -100, 100);
      pl.yscale = pl.xscale;
    }
    coord("xscale", pl.xscale, false, -100, 100);
    coord("yscale", pl.yscale, false, -100, 100);
    if (p.contains("depth")) {
      if (auto d = integer(file, where + "/depth", p["depth"], -1000000, 1000000)) pl.depth = *d;
      else ok = false;
    }
    if (p.contains("picture")) {
      if (auto s = string(file, where + "/picture", p["picture"])) out.picture = *s;
      else ok = false;
    }
    if (!ok) return std::nullopt;
    return out;
  }

  void load_placements(const std::string& file, const std::string& where, const json& arr,
                       std::vector<PendingPlacement>& out) {
    if (!arr.is_array()) return error(file, where, "expected an array");
    for (size_t i = 0; i < arr.size(); ++i)
      if (auto p = load_placement(file, where + "/" + std::to_string(i), arr[i])) out.push_back(*p);
  }

  void load_templates(const std::string& file, const json& templates) {
    if (!templates.is_object()) return error(file, "/templates", "expected an object");
    for (auto it = templates.begin(); it != templates.end(); ++it) {
      const std::string where = "/templates/" + pointer_part(it.key());
      if (templates_.count(it.key())) {
        error(file, where, "template defined twice");
        continue;
      }
      std::vector<PendingPlacement> placements;
      load_placements(file, where, it.value(), placements);
      // Stored even when some placements were refused, so that screens using the template do not
      // add an unknown template fault.
      templates_.emplace(it.key(), std::move(placements));
    }
  }

  // Queues screens in the order read, which becomes their order in the content. A bad size or fps
  // is reported and leaves the manifest's default. Template names are kept with their pointers for
  // finish, as a template may be defined in a later file.
  void load_screens(const std::string& file, const json& screens) {
    if (!screens.is_array()) return error(file, "/screens", "expected an array");
    for (size_t i = 0; i < screens.size(); ++i) {
      const std::string where = "/screens/" + std::to_string(i);
      const json& s = screens[i];
      if (!s.is_object()) {
        error(file, where, "expected an object");
        continue;
      }
      only_keys(file, where, s, {"name", "width", "height", "fps", "templates", "instances"});
      PendingScreen ps;
      ps.file = file;
      ps.where = where;
      ps.screen.width = defaults_.width;
      ps.screen.height = defaults_.height;
      ps.screen.fps = defaults_.fps;
      if (!s.contains("name")) {
        error(file, where + "/name", "missing");
        continue;
      }
      auto name = string(file, where + "/name", s["name"]);
      if (!name) continue;
      if (!screen_names_.insert(*name).second) {
        error(file, where + "/name", "screen " + quote(*name) + " defined twice");
        continue;
      }
      ps.screen.name = *name;
      if (s.contains("width"))
        if (auto v = integer(file, where + "/width", s["width"], 1, 16384)) ps.screen.width = *v;
      if (s.contains("height"))
        if (auto v = integer(file, where + "/height", s["height"], 1, 16384)) ps.screen.height = *v;
      if (s.contains("fps"))
        if (auto v = integer(file, where + "/fps", s["fps"], 1, 240)) ps.screen.fps = *v;
      if (s.contains("instances")) load_placements(file, where + "/instances", s["instances"], ps.placements);
      if (s.contains("templates")) {
        const json& t = s["templates"];
        if (!t.is_array()) {
          error(file, where + "/templates", "expected an array of template names");
        } else {
          for (size_t j = 0; j < t.size(); ++j) {
            const std::string tw = where + "/templates/" + std::to_string(j);
            if (auto n = string(file, tw, t[j])) ps.templates.emplace_back(*n, tw);
          }
        }
      }
      screens_.push_back(std::move(ps));
    }
  }

  // Turns the picture name into its position in content_.pictures. Having no name is no fault and
  // leaves the placement's picture as it was.
  bool resolve_picture(PendingPlacement& p) {
    if (p.picture.empty()) return true;
    auto it = picture_index_.find(p.picture);
    if (it == picture_index_.end()) {
      error(p.file, p.where + "/picture", "unknown picture " + quote(p.picture));
      return false;
    }
    p.placement.picture = it->second;
    return true;
  }

  // "rm_count_12" -> ("rm_count_", 12); nothing when the name does not end in
  // a number of at most 8 digits after something else.
  static std::optional<std::pair<std::string, long>> series_member(const std::string& name) {
    size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    const size_t digits = name.size() - start;
    // The limit of 8 digits keeps stol in range even where long has 32 bits: 99999999 is below
    // 2147483647. A name of digits alone, such as 12, has no prefix and belongs to no series.
    if (start == 0 || digits == 0 || digits > 8) return std::nullopt;
    return std::pair{name.substr(0, start), std::stol(name.substr(start))};
  }

  void check_series() {
    // Screens named with one prefix and a number form a series: together, rising.
    std::map<std::string, std::vector<std::pair<int, long>>> series;  // prefix: (position, number)
    for (size_t i = 0; i < content_.screens.size(); ++i)
      if (auto m = series_member(content_.screens[i].name))
        series[m->first].emplace_back(static_cast<int>(i), m->second);
    for (const auto& [prefix, members] : series) {
      // Numbers may skip but not repeat: a_1, a_2, a_5 passes when the screens stand side by side.
      // In a_1, a_2, menu, a_3 the last is at position 3 after position 1 and is refused. Only the
      // first break of a series is reported.
      for (size_t j = 1; j < members.size(); ++j) {
        const auto& [pos, num] = members[j];
        const auto& [prev_pos, prev_num] = members[j - 1];
        if (pos != prev_pos + 1 || num <= prev_num) {
          // A position in content_.screens serves for screens_ too, because finish adds exactly
          // one screen for each pending one, in the same order.
          const PendingScreen& ps = screens_[pos];
          error(ps.file, ps.where + "/name",
                "screen " + quote(content_.screens[pos].name) + " breaks its series " +
                    quote(prefix) + ": it must follow " + quote(content_.screens[prev_pos].name) +
                    " directly with a higher number");
          break;
        }
      }
    }
  }

  // Runs once all files are read. Templates are resolved before the screens, because the loop over
  // screens copies their placements with the picture already set; check_series comes last, as it
  // needs the finished screen list.
  void finish() {
    place_clips();
    // One entry for each registered kind, indexed by KindId; kNone stays for a kind without a
    // picture.
    content_.kind_picture.assign(registry_.size(), kNone);
    for (const auto& k : pending_kinds_) {
      auto it = picture_index_.find(k.picture);
      if (it == picture_index_.end()) error(k.file, k.where, "unknown picture " + quote(k.picture));
      else content_.kind_picture[k.kind] = it->second;
    }
    for (auto& [name, placements] : templates_)
      for (auto& p : placements) resolve_picture(p);
    for (auto& ps : screens_) {
      for (auto& p : ps.placements)
        if (resolve_picture(p)) ps.screen.instances.push_back(p.placement);
      // A screen's own instances come first, then those of its templates in the order named;
      // naming a template twice adds its instances twice.
      for (const auto& [tname, twhere] : ps.templates) {
        auto it = templates_.find(tname);
        if (it == templates_.end()) {
          error(ps.file, twhere, "unknown template " + quote(tname));
          continue;
        }
        for (const auto& p : it->second) ps.screen.instances.push_back(p.placement);
      }
      content_.screens.push_back(ps.screen);
    }
    // Reported only when nothing else failed, as an earlier fault may be the reason that no screen
    // is there.
    if (errors_.empty() && content_.screens.empty())
      error(manifest_file_, "/files", "the content holds no screen");
    check_series();
  }

  struct Defaults {
    int width = 1920, height = 1080, fps = 60;
  };
  // A screen waiting for finish, which fills screen.instances from the placements and the
  // templates named here.
  struct PendingScreen {
    Screen screen;
    std::vector<PendingPlacement> placements;
    std::vector<std::pair<std::string, std::string>> templates;  // name, where
    std::string file, where;
  };

  fs::path dir_, icons_;
  const Registry& registry_;
  Content content_;
  Defaults defaults_;
  std::string manifest_file_;
  std::vector<std::pair<std::string, fs::path>> files_;
  std::vector<std::string> errors_;
  std::set<std::string> clip_names_;
  bool icons_read_ = false;
  std::set<std::string> built_icons_;
  // Maps a picture's name to its position in content_.pictures, so that list must not be reordered
  // after loading.
  std::map<std::string, int> picture_index_;
  std::set<KindId> kind_seen_;
  std::vector<PendingKind> pending_kinds_;
  std::vector<PendingClip> pending_clips_;
  std::map<std::string, std::vector<PendingPlacement>> templates_;
  std::vector<PendingScreen> screens_;
  std::set<std::string> screen_names_;
};

}  // namespace

fs::path built_icons() { return TS_ICON_DIR; }

// Binds the registry only to content that loaded without errors. Errors from bind are listed under
// the manifest's name and drop the content, so a caller gets either content or errors, not both.
LoadResult load_content(const fs::path& dir, Registry& registry, const fs::path& icons) {
  LoadResult result = Loader(dir, registry, icons).run();
  if (!result.content) return result;
  const std::string manifest = (dir / "content.json").string();
  for (const auto& e : registry.bind(*result.content)) result.errors.push_back(manifest + ": " + e);
  if (!result.errors.empty()) result.content.reset();
  return result;
}

}  // namespace ts
