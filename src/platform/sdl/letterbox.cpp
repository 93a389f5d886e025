/*
 * Fits a screen of fixed units into an output area with one scale for both axes, and uses the
 * resulting box to turn output pixels back into those units.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace ts::sdl {

Letterbox fit_screen(int output_w, int output_h, int screen_w, int screen_h) {
  Letterbox box;
  if (output_w <= 0 || output_h <= 0 || screen_w <= 0 || screen_h <= 0) return box;
  // The smaller ratio fits both sides: a 1280x720 screen in 1920x1200 gives min(1.5, 1.67) = 1.5,
  // so a box of 1920x1080 at y = 60.
  box.scale = std::min(static_cast<double>(output_w) / screen_w,
                       static_cast<double>(output_h) / screen_h);
  box.width = screen_w * box.scale;
  box.height = screen_h * box.scale;
  box.x = (output_w - box.width) / 2;
  box.y = (output_h - box.height) / 2;
  return box;
}

Point to_screen(const Letterbox& box, double px, double py) {
  if (box.scale <= 0) return {};
  return {(px - box.x) / box.scale, (py - box.y) / box.scale};
}

Size window_size_for(int area_w, int area_h, int screen_w, int screen_h, double share) {
  if (screen_w <= 0 || screen_h <= 0) return {640, 360};
  double s = 1.0;
  if (area_w > 0 && area_h > 0)
    s = std::min({1.0, share * area_w / screen_w, share * area_h / screen_h});
  return {std::max(160, static_cast<int>(std::lround(screen_w * s))),
          std::max(90, static_cast<int>(std::lround(screen_h * s)))};
}

}  // namespace ts::sdl
