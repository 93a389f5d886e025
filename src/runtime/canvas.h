// An RGBA image drawn into with filled circles, for the drawing pad.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/services.h"

namespace ts {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelRect&) const = default;
};

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Straight (not premultiplied) RGBA, row by row.
  const std::vector<Rgba>& pixels() const { return pixels_; }
  Rgba at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  void clear(Rgba colour);
  // Normal: covers by the colour's alpha. Subtract: dest *= (1 - src) on every
  // channel, alpha included, so opaque white leaves transparent pixels.
  void fill_circle(double cx, double cy, double radius, Rgba colour, BlendMode mode);

  // The area changed since the last call; the front end uploads only that.
  PixelRect take_dirty();
  const PixelRect& dirty() const { return dirty_; }

 private:
  void mark(int x0, int y0, int x1, int y1);

  int width_, height_;
  std::vector<Rgba> pixels_;
  PixelRect dirty_;
};

}  // namespace ts
