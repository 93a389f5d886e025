/*
 * Draws each distinct drawing of the content once, scaled into a grid cell with its name below,
 * and saves the grid as numbered PNG sheets. things collects the entries, and write_contact_sheets
 * then builds one sheet at a time from fitted pictures and labels, so only one sheet is in memory
 * at once. The entries point into the content, which must stay unchanged until the last sheet is
 * written.
 */
#include "platform/sdl/contact_sheet.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "platform/sdl/png_file.h"

namespace ts::sdl {

namespace {

struct Entry {
  const Picture* picture;
  std::size_t frame;
  int copies = 1;
};

// What a drawing shows; pictures that show the same are checked once.
auto shown(const Drawing& d) {
  return std::tie(d.icon, d.shape, d.color, d.card, d.text, d.caption, d.font);
}

// Two frames count as the same when all the fields in shown match, whatever picture they belong
// to. The map's keys are references to the content's own strings, and its value is the index of
// the first entry with that drawing.
std::vector<Entry> things(const Content& content) {
  std::vector<Entry> entries;
  std::map<std::tuple<const std::string&, const std::string&, const std::string&,
                      const std::string&, const std::string&, const std::string&,
                      const std::string&>,
           std::size_t>
      seen;
  for (const Picture& p : content.pictures)
    for (std::size_t f = 0; f < p.frames.size(); ++f) {
      const Drawing& d = p.frames[f];
      if (d.icon.empty() && d.shape.empty()) continue;
      // entries.size() is the index the new entry will get. When the key is already there, emplace
      // changes nothing and gives back the earlier index, whose count goes up.
      auto [it, fresh] = seen.emplace(shown(d), entries.size());
      if (fresh) entries.push_back({&p, f});
      else ++entries[it->second].copies;
    }
  return entries;
}

// The picture at a size that fits the cell, keeping its aspect, drawn afresh.
Image fitted(PictureMaker& maker, const Picture& p, const Drawing& d, int cell) {
  Picture small = p;
  // The longer side becomes the cell size: 400 by 100 in a cell of 200 gives 200 by 50, and 50 by
  // 50 grows to 200 by 200. The 1.0 prevents a division by zero for a picture without size, and
  // the limits below keep a very thin one at least a pixel wide and high.
  const double s = cell / std::max({p.width, p.height, 1.0});
  small.width = std::max(1.0, std::floor(p.width * s));
  small.height = std::max(1.0, std::floor(p.height * s));
  return maker.make(small, d);
}

Image label(PictureMaker& maker, const std::string& text, int w, int h) {
  Picture p;
  p.width = w;
  p.height = h;
  Drawing d;
  d.text = text;
  d.color = "#202030";
  return maker.make(p, d);
}

void fill(Image& image, Colour c) {
  for (std::size_t i = 0; i < image.data().size(); i += 4) {
    image.data()[i] = c.r;
    image.data()[i + 1] = c.g;
    image.data()[i + 2] = c.b;
    image.data()[i + 3] = 255;
  }
}

}  // namespace

bool save_png(const Image& image, const std::string& file, std::string& error) {
  std::vector<std::uint8_t> bytes = image.straight();
  // The surface uses the bytes in place, so the vector has to outlive it. They are straight
  // because PNG does not store premultiplied colour.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), image.width(), image.height(), 32,
                                                      image.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    error = std::string("cannot make the sheet: ") + SDL_GetError();
    return false;
  }
  const bool ok = write_png(s, file, error);
  SDL_FreeSurface(s);
  return ok;
}

std::vector<std::string> write_contact_sheets(const Content& content, PictureMaker& maker,
                                              const std::filesystem::path& out, std::string& error,
                                              SheetLayout layout) {
  const std::vector<Entry> entries = things(content);
  // Columns and rows must be positive, since the loop below advances by their product.
  const int per_sheet = layout.columns * layout.rows;
  const int pad = layout.cell / 16;
  // With the default layout the pad is 12, so a cell takes 224 by 258 pixels and a full sheet 2240
  // by 1290.
  const int cell_w = layout.cell + 2 * pad, cell_h = layout.cell + layout.label + 2 * pad;
  std::vector<std::string> written;
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  for (std::size_t first = 0; first < entries.size(); first += per_sheet) {
    const int count = static_cast<int>(std::min<std::size_t>(per_sheet, entries.size() - first));
    // Rounds up, so the last sheet is only as high as it needs to be: 23 entries in 10 columns
    // take 3 rows.
    const int rows = (count + layout.columns - 1) / layout.columns;
    Image sheet(layout.columns * cell_w, rows * cell_h);
    fill(sheet, {0xff, 0xfd, 0xf7});
    for (int i = 0; i < count; ++i) {
      const Entry& e = entries[first + i];
      const int x = (i % layout.columns) * cell_w, y = (i / layout.columns) * cell_h;
      const Image art = fitted(maker, *e.picture, e.picture->frames[e.frame], layout.cell);
      sheet.draw(art, x + pad + (layout.cell - art.width()) / 2, y + pad + (layout.cell - art.height()) / 2);
      std::string name = e.picture->name;
      // The frame number counts from 0 and appears only if the picture has several frames. The x
      // number is how many frames share this drawing, this one included.
      if (e.picture->frames.size() > 1) name += " #" + std::to_string(e.frame);
      if (e.copies > 1) name += " x" + std::to_string(e.copies);
      const Image words = label(maker, name, cell_w - 4, layout.label);
      sheet.draw(words, x + (cell_w - words.width()) / 2, y + pad + layout.cell + 2);
    }
    char file[32];
    std::snprintf(file, sizeof file, "sheet_%02d.png", static_cast<int>(written.size()) + 1);
    const std::string path = (out / file).string();
    // Stops at the first failure and returns the sheets already saved, with the reason in error.
    if (!save_png(sheet, path, error)) return written;
    written.push_back(path);
  }
  return written;
}

}  // namespace ts::sdl
