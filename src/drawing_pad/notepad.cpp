/*
 * Turns pointer presses, releases and drags on a painting page into a tool, a size, a colour or a
 * palette scroll. resolve() checks that the pictures have enough frames; on_create() takes the
 * icon size for the layout and the tools kept from an earlier page, and on_screen_end() stores
 * them again. The tests for icons and cells rest on sw and sh, which are zero until on_create()
 * has run.
 */
#include "drawing_pad/notepad.h"

#include <algorithm>
#include <string>

#include "runtime/content_model.h"
#include "runtime/format.h"
#include "runtime/world.h"

namespace ts::drawing_pad {

namespace {

bool in_box(double px, double py, double left, double top, double right, double bottom) {
  return px >= left && px <= right && py >= top && py <= bottom;
}

void need_frames(Resolver& resolver, const PictureRef& ref, size_t frames) {
  if (!ref.resolved()) return;
  const Picture& picture = resolver.content().pictures[ref.id];
  if (picture.frames.size() < frames)
    resolver.error("picture \"" + ref.name + "\" needs " + std::to_string(frames) + " frames, has " +
                   std::to_string(picture.frames.size()));
}

constexpr Rgba kTransparentWhite{255, 255, 255, 0};

}  // namespace

// The references are resolved first, since need_frames() passes over unresolved ones. The last two
// counts follow their arrays, so a longer palette asks for more swatches.
void Notepad::resolve(Params& params, Resolver& resolver) {
  resolver(params.iconsleft);
  resolver(params.sidebars);
  resolver(params.colours);
  resolver(params.brushsizes);
  resolver(params.click);
  need_frames(resolver, params.iconsleft, 7);
  need_frames(resolver, params.sidebars, 2);
  need_frames(resolver, params.colours, kPalette.size());
  need_frames(resolver, params.brushsizes, kBrushSizes.size());
}

void Notepad::on_create(World& world) {
  depth = -5;
  const Picture& icons = world.content().pictures[params_.iconsleft.id];
  sw = icons.width;
  sh = icons.height;
  mouse_xprev = world.pointer().x;
  mouse_yprev = world.pointer().y;
  const Tools tools = params_.remembered->tools.value_or(Tools{});
  brushsize = tools.brushsize;
  erasersize = tools.erasersize;
  brushcolor = tools.brushcolor;
  erase = tools.erase;
  muted = tools.muted;
}

// The tools outlive the page in the shared record, where on_create() finds them. The canvas id is
// cleared so that it is not used after the canvas is freed.
void Notepad::on_screen_end(World& world) {
  params_.remembered->tools = Tools{brushsize, erasersize, brushcolor, erase, muted};
  world.free_canvas(srf);
  srf = kNone;
}

void Notepad::click(World& world) const {
  if (!muted) world.play(params_.click.id, 1);
}

bool Notepad::on_icon(int f, double px, double py) const {
  return in_box(px, py, icon_x() - sw / 2, row_y(f) - sh / 2, icon_x() + sw / 2, row_y(f) + sh / 2);
}

// Cells lie side by side from the icon's right edge. With sw = 100 and space = 192, cell 0 spans x
// 146 to 246 and cell 2 ends at 446, which is the 3.5 * sw bound in in_strip().
bool Notepad::on_cell(int row, int k, double px, double py) const {
  const double left = icon_x() + sw / 2 + k * sw;
  return in_box(px, py, left, row_y(row) - sh / 2, left + sw, row_y(row) + sh / 2);
}

bool Notepad::in_strip(int row, double left, double px, double py) const {
  return in_box(px, py, left, row_y(row) - sh / 2, icon_x() + 3.5 * sw, row_y(row) + sh / 2);
}

// The tool icon and its three cells.
bool Notepad::in_full_strip(int row, double px, double py) const {
  return in_strip(row, icon_x() - sw / 2, px, py);
}

// The three cells only.
bool Notepad::in_cell_strip(int row, double px, double py) const {
  return in_strip(row, icon_x() + sw / 2, px, py);
}

// A press on the tool not in use selects it; a press on the tool in use toggles its size row.
// Either closes the other tool's row.
void Notepad::press_tools(World& world, double px, double py) {
  if (on_icon(0, px, py)) {
    if (!erase) size_open_brush = !size_open_brush;
    erase = false;
    size_open_eraser = false;
    click(world);
  } else if (on_icon(1, px, py)) {
    if (erase) size_open_eraser = !size_open_eraser;
    erase = true;
    size_open_brush = false;
    click(world);
  } else if (on_icon(2, px, py)) {
    muted = !muted;
    // Tested after the toggle, so the sound comes back with a click and goes off in silence.
    if (!muted) world.play(params_.click.id, 1);
  } else if (on_icon(3, px, py)) {
    if (Canvas* canvas = world.canvas(srf)) canvas->clear(kTransparentWhite);
    click(world);
  }
}

void Notepad::choose_colour(World& world, double px, double py) {
  for (size_t f = 0; f < brushcolors.size(); ++f) {
    // scroll is zero or negative and moves the swatches up: with space 192 and scroll -100, swatch
    // 2 spans y 284 to 475. The -1 below keeps it off the first row of swatch 3.
    const double top = space * static_cast<double>(f) + scroll;
    if (in_box(px, py, world.screen_width() - space, top, world.screen_width(), top + space - 1)) {
      brushcolor = brushcolors[f];
      click(world);
      erase = false;
      return;
    }
  }
}

void Notepad::choose_size(double px, double py) {
  for (int k = 0; k < 3; ++k) {
    if (on_cell(0, k, px, py)) {
      brushsize = brushsizes[k];
      break;
    }
  }
  for (int k = 0; k < 3; ++k) {
    if (on_cell(1, k, px, py)) {
      erasersize = brushsizes[k];
      break;
    }
  }
  // Both rows close even when no cell was hit.
  size_open_brush = false;
  size_open_eraser = false;
}

bool Notepad::resting(const World& world) const {
  // A pointer that is not held paints nothing and opens or scrolls nothing.
  const PointerState& p = world.pointer();
  // While mouse_set is still true, on_step() has yet to see the pointer let go and must run once
  // more.
  return !p.held && !mouse_set && world.canvas_exists(srf) && mouse_xprev == p.x &&
         mouse_yprev == p.y;
}

void Notepad::on_step(World& world) {
  const PointerState& p = world.pointer();
  const double w = world.screen_width(), h = world.screen_height();

  if (p.pressed && p.x < space) press_tools(world, p.x, p.y);

  // mouse_start is where the hold began in the colour column, so a release at exactly that height
  // is a tap and any other height ends a scroll.
  if (p.released && p.x > w - space && p.y == mouse_start) choose_colour(world, p.x, p.y);

  // The bound leaves out a release over the icon that opened the row, which would otherwise close
  // it at once.
  if ((size_open_brush || size_open_eraser) && p.released && p.x > icon_x() + sw / 2)
    choose_size(p.x, p.y);

  // An open row stays open only while a held pointer is on its icon or cells.
  if (p.held && (!in_full_strip(0, p.x, p.y) || !size_open_brush) &&
      (!in_full_strip(1, p.x, p.y) || !size_open_eraser)) {
    // The strip includes the icon, so a row that press_tools() opened in this same step is kept.
    size_open_brush = false;
    size_open_eraser = false;
  }

  if (p.held && in_box(p.x, p.y, w - space, 0, w, h)) {
    if (!mouse_set) {
      mouse_start = p.y;
      scroll_start = scroll;
      mouse_set = true;
    }
    const double palette_height = space * static_cast<double>(brushcolors.size());
    if (h < palette_height) {
      scroll = scroll_start + p.y - mouse_start;
      // Nine swatches of 192 make the palette 1728 high; on a screen 1080 high, scroll stays
      // between -648 and 0, so neither end of the palette leaves a gap.
      scroll = std::min(scroll, 0.0);
      scroll = std::max(scroll, -(palette_height - h));
    }
  }

  if (!p.held) mouse_set = false;
}

void Notepad::describe(Fields& fields) const {
  auto list = [](const auto& values) {
    std::string s;
    for (const auto& v : values) {
      if (!s.empty()) s += ',';
      s += format_number(v);
    }
    return s;
  };
  fields.add("space", space);
  fields.add("size_open_brush", size_open_brush);
  fields.add("size_open_eraser", size_open_eraser);
  fields.add("sw", sw);
  fields.add("sh", sh);
  fields.add("move_down", move_down);
  fields.add("brushcolors", list(brushcolors));
  fields.add("brushsizes", list(brushsizes));
  // The absent canvas is written as a word, since kNone is itself a value of the id.
  fields.add("srf", srf == kNone ? std::string("none") : std::to_string(srf));
  fields.add("mouse_xprev", mouse_xprev);
  fields.add("mouse_yprev", mouse_yprev);
  fields.add("brushsize", brushsize);
  fields.add("erasersize", erasersize);
  fields.add("brushcolor", static_cast<double>(brushcolor));
  fields.add("erase", erase);
  fields.add("muted", muted);
  fields.add("scroll", scroll);
  fields.add("mouse_start", mouse_start);
  fields.add("scroll_start", scroll_start);
  fields.add("mouse_set", mouse_set);
}

}  // namespace ts::drawing_pad
