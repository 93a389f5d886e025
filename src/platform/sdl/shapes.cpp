/*
 * Draws shapes by signed distance: each shape supplies a function for how far a pixel centre lies
 * from its outline, negative inside, and fill_by_distance() turns that into coverage, which
 * smooths the edge. draw_shape() chooses an area of suitable aspect and hands over a box, ellipse,
 * ring or polygon; stars and hearts become point lists first. Rounded rectangles also tell which
 * part of a row is surely covered, so it is filled in runs.
 */
#include "platform/sdl/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace ts::sdl {

namespace {

struct Vec {
  double x = 0, y = 0;
};

// Where a row lies certainly inside a shape: pixel centres with |x - centre|
// at most `reach` have a distance of at most minus the softness.
struct Inside {
  // The default reach of -1 matches no pixel, as an absolute value is never negative.
  double centre = 0, reach = -1;
};

// Fills the pixels of `area` (grown by the edge) by a signed distance
// (negative inside); `inside(y)` may tell where a row is certainly covered,
// so that those pixels are filled without their distance.
template <class Distance, class InsideRow>
void fill_by_distance(Image& image, Area area, Colour colour, double opacity, double softness,
                      const Distance& distance, const InsideRow& inside) {
  const double grow = softness + 1;
  const int x0 = std::max(0, static_cast<int>(std::floor(area.x - grow)));
  const int y0 = std::max(0, static_cast<int>(std::floor(area.y - grow)));
  const int x1 = std::min(image.width(), static_cast<int>(std::ceil(area.x + area.w + grow)));
  const int y1 = std::min(image.height(), static_cast<int>(std::ceil(area.y + area.h + grow)));
  for (int y = y0; y < y1; ++y) {
    const Inside in = softness > 0 ? inside(y + 0.5) : Inside{};
    for (int x = x0; x < x1; ++x) {
      if (std::abs(x + 0.5 - in.centre) <= in.reach) {
        int end = x + 1;
        while (end < x1 && std::abs(end + 0.5 - in.centre) <= in.reach) ++end;
        image.cover_run(x, end, y, colour, opacity);
        // The loop's own ++x then moves on to `end`, the first pixel after the run.
        x = end - 1;
        continue;
      }
      const double d = distance(x + 0.5, y + 0.5);
      // The edge fades over `softness` pixels centred on the outline: at softness 1, a distance of
      // -0.5 gives full coverage, 0 gives half and 0.25 gives a quarter.
      const double coverage = std::clamp(0.5 - d / softness, 0.0, 1.0);
      if (coverage > 0) image.cover(x, y, colour, coverage * opacity);
    }
  }
}

template <class Distance>
void fill_by_distance(Image& image, Area area, Colour colour, double opacity, double softness,
                      const Distance& distance) {
  fill_by_distance(image, area, colour, opacity, softness, distance, [](double) { return Inside{}; });
}

// Measures to a core box that is smaller by the radius on each side, then takes the radius off,
// which rounds the corners. For a 10x10 box with radius 2, its corner point has qx = qy = 2, so
// 2.83 - 2 = 0.83 outside.
double box_distance(double px, double py, Area a, double radius) {
  const double cx = a.x + a.w / 2, cy = a.y + a.h / 2;
  const double qx = std::abs(px - cx) - (a.w / 2 - radius);
  const double qy = std::abs(py - cy) - (a.h / 2 - radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

// An estimate that is exact for circles: with both radii 10, a point 12 from the centre has k0 =
// 1.2 and k1 = 0.12, giving 1.2 * 0.2 / 0.12 = 2.
double ellipse_distance(double px, double py, Vec c, double rx, double ry) {
  const double ux = (px - c.x) / rx, uy = (py - c.y) / ry;
  const double k0 = std::hypot(ux, uy);
  const double k1 = std::hypot(ux / rx, uy / ry);
  // At the centre the division would be zero by zero; the nearest outline is the shorter radius
  // away.
  if (k1 == 0) return -std::min(rx, ry);
  return k0 * (k0 - 1) / k1;
}

// The size is the distance to the nearest edge; the sign comes from counting the edges crossed to
// the right of the point, an odd count being inside. Starting `j` at the last point closes the
// outline.
double polygon_distance(double px, double py, const std::vector<Vec>& v) {
  double best = 1e18;
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const Vec a = v[j], b = v[i];
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double wx = px - a.x, wy = py - a.y;
    const double len2 = ex * ex + ey * ey;
    const double t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0, 1.0) : 0;
    best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
    // The ends lie on different sides of the row here, so `ey` cannot be zero in the division.
    if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * ex / ey) inside = !inside;
  }
  return inside ? -best : best;
}

// The largest area of this aspect (width / height) centred in `a`.
Area fitted(Area a, double aspect) {
  // Takes the full width first, then the full height if that is too tall: aspect 1 in 200x100
  // gives 100x100, moved right by 50.
  double w = a.w, h = a.w / aspect;
  if (h > a.h) {
    h = a.h;
    w = a.h * aspect;
  }
  return {a.x + (a.w - w) / 2, a.y + (a.h - h) / 2, w, h};
}

// `bounds` has to enclose the points, since pixels well beyond it are never visited.
void fill_polygon(Image& image, Area bounds, const std::vector<Vec>& points, Colour c) {
  fill_by_distance(image, bounds, c, 1, 1,
                   [&](double x, double y) { return polygon_distance(x, y, points); });
}

std::vector<Vec> star_points(Area a) {
  std::vector<Vec> p;
  const double r = a.w / 2, inner = r * 0.45;
  // The star reaches a full radius up but only about 0.81 of it down, so its centre sits below the
  // middle to balance the gaps.
  const Vec c{a.x + a.w / 2, a.y + a.h * 0.54};
  for (int i = 0; i < 10; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double rr = i % 2 == 0 ? r : inner;
    p.push_back({c.x + rr * std::cos(angle), c.y + rr * std::sin(angle)});
  }
  return p;
}

std::vector<Vec> heart_points(Area a) {
  // The classic heart curve, x in [-16, 16], y in about [-17, 12] (y up).
  std::vector<Vec> p;
  const int n = 72;
  for (int i = 0; i < n; ++i) {
    const double t = 2 * std::numbers::pi * i / n;
    const double s = std::sin(t);
    const double hx = 16 * s * s * s;
    const double hy = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // Flips y, as image rows run downwards: the curve's 12 lands on the top edge and its tip at
    // -17 on the bottom one.
    p.push_back({a.x + (hx + 16) / 32 * a.w, a.y + (12 - hy) / 29 * a.h});
  }
  return p;
}

}  // namespace

// These names have to match the branches of draw_shape(), which answers from this list when the
// area is too small to draw in.
bool known_shape(const std::string& s) {
  static const std::array<const char*, 11> names = {"rect",     "round",   "circle", "oval",
                                                     "square",   "rectangle", "triangle", "heart",
                                                     "rhombus",  "star",    "ring"};
  return std::find(names.begin(), names.end(), s) != names.end();
}

void draw_round_rect(Image& image, Area a, double radius, Colour colour, double opacity,
                     double softness) {
  // A radius over half the shorter side would turn the core box in box_distance() inside out.
  radius = std::clamp(radius, 0.0, std::min(a.w, a.h) / 2);
  const double cx = a.x + a.w / 2, cy = a.y + a.h / 2;
  // Between the straight edges, a softness in from them, the distance is at
  // most minus the softness: those pixels are wholly covered.
  auto inside = [&](double y) -> Inside {
    const double dy = std::abs(y - cy);
    if (dy <= a.h / 2 - radius - softness) return {cx, a.w / 2 - softness};
    // Rows level with the corners lose the radius at each end. For 100x60 with radius 10 and
    // softness 1, the reach is 49 up to 19 from the middle, then 39 up to 29.
    if (dy <= a.h / 2 - softness) return {cx, a.w / 2 - radius - softness};
    return {};
  };
  fill_by_distance(image, a, colour, opacity, softness,
                   [&](double x, double y) { return box_distance(x, y, a, radius); }, inside);
}

bool draw_shape(Image& image, const std::string& shape, Area area, Colour c) {
  const double margin = std::min(area.w, area.h) * 0.03;
  Area a{area.x + margin, area.y + margin, area.w - 2 * margin, area.h - 2 * margin};
  if (a.w <= 0 || a.h <= 0) return known_shape(shape);
  if (shape == "rect") {
    // Uses the whole area, without the margin the other shapes keep.
    draw_round_rect(image, area, 0, c);
  } else if (shape == "round") {
    draw_round_rect(image, a, std::min(a.w, a.h) * 0.22, c);
  } else if (shape == "square") {
    draw_round_rect(image, fitted(a, 1), 0, c);
  } else if (shape == "rectangle") {
    // An area not clearly wide gets 1.6, so the result cannot pass for a square: 200x100 keeps its
    // aspect of 2, while 100x100 gives 100x62.5.
    draw_round_rect(image, fitted(a, a.w / a.h > 1.3 ? a.w / a.h : 1.6), 0, c);
  } else if (shape == "circle" || shape == "oval" || shape == "ring") {
    Area e = shape == "oval" ? fitted(a, a.w / a.h > 1.25 ? a.w / a.h : 1.5) : fitted(a, 1);
    const Vec centre{e.x + e.w / 2, e.y + e.h / 2};
    const double rx = e.w / 2, ry = e.h / 2;
    if (shape == "ring") {
      // The band is centred on 0.8 of the radius and reaches 0.2 to each side, so the hole has 0.6
      // of the radius.
      const double mid = rx * 0.8, half = rx * 0.2;
      fill_by_distance(image, e, c, 1, 1, [&](double x, double y) {
        return std::abs(std::hypot(x - centre.x, y - centre.y) - mid) - half;
      });
    } else {
      fill_by_distance(image, e, c, 1, 1,
                       [&](double x, double y) { return ellipse_distance(x, y, centre, rx, ry); });
    }
  } else if (shape == "triangle") {
    // An equilateral triangle's width is 2 / sqrt(3) times its height.
    Area t = fitted(a, 2 / std::sqrt(3.0));
    fill_polygon(image, t, {{t.x + t.w / 2, t.y}, {t.x + t.w, t.y + t.h}, {t.x, t.y + t.h}}, c);
  } else if (shape == "rhombus") {
    // A nearly square area would give a square standing on its corner, so it gets 0.75 instead.
    Area r = fitted(a, a.w / a.h < 0.9 || a.w / a.h > 1.1 ? a.w / a.h : 0.75);
    fill_polygon(image, r,
                 {{r.x + r.w / 2, r.y}, {r.x + r.w, r.y + r.h / 2}, {r.x + r.w / 2, r.y + r.h},
                  {r.x, r.y + r.h / 2}},
                 c);
  } else if (shape == "star") {
    Area s = fitted(a, 1);
    fill_polygon(image, s, star_points(s), c);
  } else if (shape == "heart") {
    Area h = fitted(a, 32.0 / 29.0);
    fill_polygon(image, h, heart_points(h), c);
  } else {
    return false;
  }
  return true;
}

}  // namespace ts::sdl
