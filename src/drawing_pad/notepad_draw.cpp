/*
 * Shows the pad and turns pointer movement into strokes. on_draw draws the sidebars and swatches
 * first, then makes sure the canvas exists before any painting. paint_allowed decides whether the
 * held pointer may mark it, and paint joins the last pointer position to the current one. Tool
 * icons and open size rows come last, so they lie over the canvas.
 */
#include "drawing_pad/notepad.h"
#include "drawing_pad/stroke.h"
#include "runtime/world.h"

namespace ts::drawing_pad {

// A closed size row blocks nothing; when both rows are open, both clauses must hold.
bool Notepad::paint_allowed(double px, double py) const {
  // The brush row's clause also keeps paint out of the left column.
  const bool brush_row_clear = !size_open_brush || (!in_cell_strip(0, px, py) && px > space);
  const bool eraser_row_clear = !size_open_eraser || !in_cell_strip(1, px, py);
  return brush_row_clear && eraser_row_clear;
}

void Notepad::paint(Canvas& canvas, double px, double py) const {
  Rgba colour = to_rgba(brushcolor);
  double radius = brushsize;
  BlendMode mode = BlendMode::normal;
  if (erase) {
    mode = BlendMode::subtract;
    colour = {255, 255, 255, 255};
    radius = erasersize;
  }
  // on_draw shows the canvas at x = space, so a pointer at x = space paints canvas column 0; y
  // needs no shift.
  paint_segment(canvas, {mouse_xprev - space, mouse_yprev}, {px - space, py}, radius, colour, mode);
}

void Notepad::on_draw(World& world, Painter& painter) {
  const PointerState& p = world.pointer();
  const double w = world.screen_width(), h = world.screen_height();

  painter.picture(params_.sidebars.id, 0, 0, 0, 1, 1);
  painter.picture(params_.sidebars.id, 1, w - space, 0, 1, 1);

  for (size_t f = 0; f < brushcolors.size(); ++f) {
    const double scale = brushcolor == brushcolors[f] ? 1.2 : 1;
    painter.picture(params_.colours.id, static_cast<int>(f), w - space / 2,
                    space / 2 + space * static_cast<double>(f) + scroll, scale, scale);
  }

  // A new canvas starts fully transparent, and its width leaves one column of size space free on
  // each side.
  if (!world.canvas_exists(srf)) {
    srf = world.create_canvas(static_cast<int>(w - 2 * space), static_cast<int>(h));
    world.canvas(srf)->clear({255, 255, 255, 0});
  }
  Canvas& canvas = *world.canvas(srf);

  // Starts the stroke under the pointer: with both ends equal, paint_segment fills a single circle
  // instead of a line from the earlier position.
  if (p.pressed) {
    mouse_xprev = p.x;
    mouse_yprev = p.y;
  }
  if (p.held && paint_allowed(p.x, p.y)) paint(canvas, p.x, p.y);
  painter.canvas(srf, canvas, space, 0);
  // Updated even when painting was blocked, so a stroke coming back from a blocked area starts at
  // the last drawn position, not where it left off.
  mouse_xprev = p.x;
  mouse_yprev = p.y;

  const int tool_frames[4] = {erase ? 0 : 1, erase ? 3 : 2, muted ? 5 : 4, 6};
  for (int f = 0; f < 4; ++f) painter.picture(params_.iconsleft.id, tool_frames[f], icon_x(), row_y(f), 1, 1);

  for (int row = 0; row < 2; ++row) {
    if (!(row == 0 ? size_open_brush : size_open_eraser)) continue;
    for (int k = 0; k < 3; ++k)
      painter.picture(params_.brushsizes.id, k, icon_x() + (k + 1) * sw, row_y(row), 1, 1);
  }
}

}  // namespace ts::drawing_pad
