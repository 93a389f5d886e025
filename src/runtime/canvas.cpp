#include "runtime/canvas.h"

#include <algorithm>
#include <cmath>

namespace ts {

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
  return static_cast<std::uint8_t>((src * alpha + dst * (255 - alpha) + 127) / 255);
}

}  // namespace

void Canvas::fill_circle(double cx, double cy, double radius, Rgba c, BlendMode mode) {
  if (radius < 0 || width_ == 0 || height_ == 0) return;
  // Pixel centres within the radius are covered.
  int x0 = std::max(0, static_cast<int>(std::ceil(cx - radius - 0.5)));
  int x1 = std::min(width_ - 1, static_cast<int>(std::floor(cx + radius - 0.5)));
  int y0 = std::max(0, static_cast<int>(std::ceil(cy - radius - 0.5)));
  int y1 = std::min(height_ - 1, static_cast<int>(std::floor(cy + radius - 0.5)));
  if (x0 > x1 || y0 > y1) return;
  const double r2 = radius * radius;
  for (int y = y0; y <= y1; ++y) {
    const double dy = y + 0.5 - cy;
    const double rest = r2 - dy * dy;
    if (rest < 0) continue;
    const double half = std::sqrt(rest);
    int a = std::max(x0, static_cast<int>(std::ceil(cx - half - 0.5)));
    int b = std::min(x1, static_cast<int>(std::floor(cx + half - 0.5)));
    Rgba* row = pixels_.data() + static_cast<size_t>(y) * width_;
    for (int x = a; x <= b; ++x) {
      Rgba& p = row[x];
      if (mode == BlendMode::subtract) {
        p.r = static_cast<std::uint8_t>(p.r * (255 - c.r) / 255);
        p.g = static_cast<std::uint8_t>(p.g * (255 - c.g) / 255);
        p.b = static_cast<std::uint8_t>(p.b * (255 - c.b) / 255);
        p.a = static_cast<std::uint8_t>(p.a * (255 - c.a) / 255);
      } else if (c.a == 255) {
        p = c;
      } else {
        const int out_a = c.a + p.a * (255 - c.a) / 255;
        p.r = blend_channel(c.r, p.r, c.a);
        p.g = blend_channel(c.g, p.g, c.a);
        p.b = blend_channel(c.b, p.b, c.a);
        p.a = static_cast<std::uint8_t>(out_a);
      }
    }
  }
  mark(x0, y0, x1 + 1, y1 + 1);
}

void Canvas::mark(int x0, int y0, int x1, int y1) {
  if (x1 <= x0 || y1 <= y0) return;
  if (dirty_.empty()) {
    dirty_ = {x0, y0, x1 - x0, y1 - y0};
    return;
  }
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
