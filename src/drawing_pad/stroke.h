// One stroke segment as a row of filled circles one unit apart.
#pragma once

#include "runtime/canvas.h"

namespace ts::drawing_pad {

struct Point {
  double x = 0, y = 0;
};

// Circles at P + t u for t = d, d - 1, ... while t >= 0 (d = |PQ|, u its
// direction): the first on Q, one on Q alone when P = Q. Circles that cannot
// reach the canvas are skipped, so a far-off pointer costs nothing.
void paint_segment(Canvas& canvas, Point p, Point q, double radius, Rgba colour, BlendMode mode);

}  // namespace ts::drawing_pad
