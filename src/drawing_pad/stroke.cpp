#include "drawing_pad/stroke.h"

#include <algorithm>
#include <cmath>

namespace ts::drawing_pad {

namespace {

// Narrows [lo, hi] to the t for which p0 + t u lies within [min, max].
void clip_axis(double p0, double u, double min, double max, double& lo, double& hi) {
  if (u == 0) {
    if (p0 < min || p0 > max) hi = -1;
    return;
  }
  double a = (min - p0) / u, b = (max - p0) / u;
  if (a > b) std::swap(a, b);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
}

}  // namespace

void paint_segment(Canvas& canvas, Point p, Point q, double radius, Rgba colour, BlendMode mode) {
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double d = std::hypot(dx, dy);
  if (!std::isfinite(d) || !(radius >= 0)) return;
  if (d == 0) {
    canvas.fill_circle(q.x, q.y, radius, colour, mode);
    return;
  }
  const double ux = dx / d, uy = dy / d;
  // Only centres within the radius (and a unit to spare) of the canvas matter.
  const double margin = radius + 1;
  double lo = 0, hi = d;
  clip_axis(p.x, ux, -margin, canvas.width() + margin, lo, hi);
  clip_axis(p.y, uy, -margin, canvas.height() + margin, lo, hi);
  if (lo > hi) return;
  // t = d - k for whole k: the first k with t <= hi, then on while t >= lo.
  const double k_first = std::max(0.0, std::ceil(d - hi));
  const double count = std::floor(hi - lo) + 2;  // bounds the loop whatever the rounding
  for (double i = 0; i < count; ++i) {
    const double t = d - (k_first + i);
    if (t < 0 || t < lo - 1) break;
    canvas.fill_circle(p.x + t * ux, p.y + t * uy, radius, colour, mode);
  }
}

}  // namespace ts::drawing_pad
