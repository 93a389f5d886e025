// obj_notepad: a finger-painting page with tools on the left, colours on the
// right and a transparent canvas between them.
#pragma once

#include <array>
#include <memory>

#include "drawing_pad/palette.h"
#include "drawing_pad/remembered_tools.h"
#include "runtime/instance.h"
#include "runtime/registry.h"

namespace ts::drawing_pad {

class Notepad : public Instance {
 public:
  struct Params {
    PictureRef iconsleft = "spr_iconsleft";    // brush, eraser, mute and clear icons
    PictureRef sidebars = "spr_sidebars";      // the left and right column backgrounds
    PictureRef colours = "spr_colours";        // one swatch per palette entry
    PictureRef brushsizes = "spr_brushsizes";  // one cell per size
    ClipRef click = "snd_button";
    std::shared_ptr<RememberedTools> remembered;
  };
  static void resolve(Params& params, Resolver& resolver);
  explicit Notepad(const Params& params) : params_(params) {}

  void on_create(World& world) override;
  void on_step(World& world) override;
  void on_draw(World& world, Painter& painter) override;
  bool resting(const World& world) const override;
  void on_screen_end(World& world) override;
  unsigned hooks() const override { return kHookStep | kHookDraw; }
  void describe(Fields& fields) const override;

  double space = 192;
  bool size_open_brush = false;
  bool size_open_eraser = false;
  double sw = 0, sh = 0;
  double move_down = 200;
  std::array<StoredColour, 9> brushcolors = kPalette;
  std::array<double, 3> brushsizes = kBrushSizes;
  CanvasId srf = kNone;
  double mouse_xprev = 0, mouse_yprev = 0;
  double brushsize = kBrushSizes[1];
  double erasersize = kBrushSizes[1];
  StoredColour brushcolor = kPalette[0];
  bool erase = false;
  bool muted = false;
  double scroll = 0;
  double mouse_start = 0;
  double scroll_start = 0;
  bool mouse_set = false;

 private:
  void click(World& world) const;
  void press_tools(World& world, double px, double py);
  void choose_colour(World& world, double px, double py);
  void choose_size(double px, double py);
  void paint(Canvas& canvas, double px, double py) const;
  bool paint_allowed(double px, double py) const;

  // Layout, from space, move_down, sw and sh.
  double icon_x() const { return space / 2; }
  double row_y(int f) const { return space / 2 + move_down + space * f; }
  bool on_icon(int f, double px, double py) const;
  bool on_cell(int row, int k, double px, double py) const;
  bool in_strip(int row, double left, double px, double py) const;
  bool in_full_strip(int row, double px, double py) const;
  bool in_cell_strip(int row, double px, double py) const;

  const Params& params_;  // the registry's row, which outlives every instance
};

}  // namespace ts::drawing_pad
