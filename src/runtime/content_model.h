// The loaded screen content: screens in order, pictures, clips, kinds' pictures.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/song.h"
#include "runtime/types.h"

namespace ts {

// How one frame of a picture is drawn; the front end interprets it.
struct Drawing {
  std::string icon;     // a vector icon, "set:name"
  std::string icon_file;  // its SVG file, found by the loader
  std::string text;     // a word or letter
  std::string font;     // "latin" or "deva" for text
  std::string shape;    // circle, square, rect, triangle, star, ...
  std::string color;    // #rrggbb of the text, shape or fill
  std::string card;     // #rrggbb of a soft rounded card behind, or empty
  std::string caption;  // a word under the icon or shape
  bool operator==(const Drawing&) const = default;
};

struct Picture {
  std::string name;
  double width = 0, height = 0;
  double origin_x = 0, origin_y = 0;
  std::vector<Drawing> frames;
  bool operator==(const Picture&) const = default;
};

struct Clip {
  std::string name;
  std::string words;
  std::string voice;  // "en" or "hi"
  std::string sound;  // a designed sound effect instead of words, or empty
  Song song{};        // sung to this tune instead of spoken, when it has lines
  bool sung() const { return !song.lines.empty(); }
  bool operator==(const Clip&) const = default;
};

struct Placement {
  KindId kind = kNone;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  int depth = 0;
  PictureId picture = kNone;  // kNone: the kind's own picture
  bool operator==(const Placement&) const = default;
};

struct Screen {
  std::string name;
  int width = 1920, height = 1080, fps = 60;
  std::vector<Placement> instances;
  bool operator==(const Screen&) const = default;
};

struct Content {
  std::filesystem::path dir;
  std::vector<Screen> screens;  // in screen order
  std::vector<Picture> pictures;
  std::vector<Clip> clips;      // in clip list order
  std::vector<PictureId> kind_picture;  // by KindId

  std::unordered_map<std::string, ScreenId> screen_ids;
  std::unordered_map<std::string, PictureId> picture_ids;
  std::unordered_map<std::string, ClipId> clip_ids;

  ScreenId screen_id(std::string_view name) const { return find(screen_ids, name); }
  PictureId picture_id(std::string_view name) const { return find(picture_ids, name); }
  ClipId clip_id(std::string_view name) const { return find(clip_ids, name); }

  // Rebuilds the name maps from the vectors.
  void index();

 private:
  static int find(const std::unordered_map<std::string, int>& m, std::string_view name) {
    auto it = m.find(std::string(name));
    return it == m.end() ? kNone : it->second;
  }
};

}  // namespace ts
