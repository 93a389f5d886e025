// The screen's units fitted into the window at their aspect, with bars.
#pragma once

namespace ts::sdl {

struct Letterbox {
  double x = 0, y = 0;  // the screen's top left in output pixels
  double scale = 1;     // output pixels per screen unit
  double width = 0, height = 0;  // the screen's size in output pixels
};

Letterbox fit_screen(int output_w, int output_h, int screen_w, int screen_h);

struct Point {
  double x = 0, y = 0;
};

// An output pixel to screen units (outside the screen too: in the bars).
Point to_screen(const Letterbox& box, double px, double py);

// A window size that fits a display area at the screen's aspect, at most
// `share` of it and never larger than the screen itself.
struct Size {
  int w = 0, h = 0;
};
Size window_size_for(int area_w, int area_h, int screen_w, int screen_h, double share);

}  // namespace ts::sdl
