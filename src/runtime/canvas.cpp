/*
 * Holds an RGBA image and draws circles into it one pixel row at a time: fill_circle works out
 * each row's covered run and blend_run covers or subtracts it. Construction, clear and fill_circle
 * all grow one dirty rectangle through mark(), and take_dirty() hands it over and empties it.
 */
#include "runtime/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ts {

// A negative size becomes 0. The whole image starts dirty, so the first take_dirty() covers it
// all.
Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_) {
  mark(0, 0, width_, height_);
}

void Canvas::clear(Rgba colour) {
  std::fill(pixels_.begin(), pixels_.end(), colour);
  mark(0, 0, width_, height_);
}

namespace {

std::uint8_t blend_channel(int src, int dst, int alpha) {
  // Adding 127 rounds to the nearest: src 5 over dst 0 at alpha 128 gives (640 + 127) / 255 = 3,
  // where plain division gives 2.
  return static_cast<std::uint8_t>((src * alpha + dst * (255 - alpha) + 127) / 255);
}

// Floor and ceiling of values known to lie within the canvas's columns.
int floor_int(double v) {
  const int i = static_cast<int>(v);
  return i - (v < i);
}
int ceil_int(double v) {
  // The cast drops the fraction, so one is added back if there was any: 2.25 gives 3, 2.0 stays 2.
  const int i = static_cast<int>(v);
  return i + (v > i);
}

// One covered run of a row, by blend: an opaque cover or a full subtract is a fill.
void blend_run(Rgba* p, Rgba* end, Rgba c, BlendMode mode) {
  if (mode == BlendMode::subtract) {
    if (c == Rgba{255, 255, 255, 255}) {
      std::fill(p, end, Rgba{0, 0, 0, 0});
      return;
    }
    // What is left of each channel, rounded down: 200 less a source of 55 is 200 * 200 / 255 =
    // 156.
    const int kr = 255 - c.r, kg = 255 - c.g, kb = 255 - c.b, ka = 255 - c.a;
    for (; p != end; ++p) {
      p->r = static_cast<std::uint8_t>(p->r * kr / 255);
      p->g = static_cast<std::uint8_t>(p->g * kg / 255);
      p->b = static_cast<std::uint8_t>(p->b * kb / 255);
      p->a = static_cast<std::uint8_t>(p->a * ka / 255);
    }
  } else if (c.a == 255) {
    // At full alpha the blend would give the colour itself, so its four bytes are copied as one
    // word.
    std::uint32_t word;
    std::memcpy(&word, &c, sizeof word);
    for (; p != end; ++p) std::memcpy(static_cast<void*>(p), &word, sizeof word);
  } else {
    for (; p != end; ++p) {
      const int out_a = c.a + p->a * (255 - c.a) / 255;
      p->r = blend_channel(c.r, p->r, c.a);
      p->g = blend_channel(c.g, p->g, c.a);
      p->b = blend_channel(c.b, p->b, c.a);
      p->a = static_cast<std::uint8_t>(out_a);
    }
  }
}

}  // namespace

void Canvas::fill_circle(double cx, double cy, double radius, Rgba c, BlendMode mode) {
  // Written as a negation so that a NaN radius is refused too.
  if (!(radius >= 0) || width_ == 0 || height_ == 0) return;
  // Pixel centres within the radius are covered.
  const double left = std::ceil(cx - radius - 0.5), right = std::floor(cx + radius - 0.5);
  // Centres lie at half units: cy 10 and radius 2 give rows ceil(7.5) = 8 to floor(11.5) = 11.
  const double top = std::ceil(cy - radius - 0.5), bottom = std::floor(cy + radius - 0.5);
  // Also turns away NaN centres, and keeps the casts below within int range.
  if (!(right >= 0 && left <= width_ - 1 && bottom >= 0 && top <= height_ - 1)) return;
  const int x0 = static_cast<int>(std::max(0.0, left));
  const int x1 = static_cast<int>(std::min(width_ - 1.0, right));
  const int y0 = static_cast<int>(std::max(0.0, top));
  const int y1 = static_cast<int>(std::min(height_ - 1.0, bottom));
  if (x0 > x1 || y0 > y1) return;
  const double r2 = radius * radius;
  for (int y = y0; y <= y1; ++y) {
    const double dy = y + 0.5 - cy;
    const double rest = r2 - dy * dy;
    // Rounding can put an edge row just outside the circle, where the root would be NaN.
    if (rest < 0) continue;
    const double half = std::sqrt(rest);
    const double lo = cx - half - 0.5, hi = cx + half - 0.5;
    if (lo > x1 || hi < x0) continue;
    // Compared with the clip before converting, as lo and hi may lie far outside the columns.
    const int a = lo <= x0 ? x0 : ceil_int(lo);
    const int b = hi >= x1 ? x1 : floor_int(hi);
    if (a > b) continue;
    Rgba* row = pixels_.data() + static_cast<size_t>(y) * width_;
    blend_run(row + a, row + b + 1, c, mode);
  }
  mark(x0, y0, x1 + 1, y1 + 1);
}

void Canvas::mark(int x0, int y0, int x1, int y1) {
  if (x1 <= x0 || y1 <= y0) return;
  if (dirty_.empty()) {
    dirty_ = {x0, y0, x1 - x0, y1 - y0};
    return;
  }
  // The bounding box of both: {2, 2, 3, 3} joined with 10, 0 to 12, 4 becomes {2, 0, 10, 5}.
  const int l = std::min(dirty_.x, x0), t = std::min(dirty_.y, y0);
  const int r = std::max(dirty_.x + dirty_.w, x1), b = std::max(dirty_.y + dirty_.h, y1);
  dirty_ = {l, t, r - l, b - t};
}

PixelRect Canvas::take_dirty() {
  PixelRect d = dirty_;
  dirty_ = {};
  return d;
}

}  // namespace ts
