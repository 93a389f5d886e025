// A small RGBA image with premultiplied alpha, where pictures are composed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ts::sdl {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
};

// "#rrggbb", or nothing.
std::optional<Colour> parse_colour(const std::string& text);
// Dark text on light colours, white on dark ones.
Colour readable_on(Colour background);

class Image {
 public:
  Image() = default;
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // Premultiplied RGBA, row by row.
  const std::vector<std::uint8_t>& data() const { return data_; }
  std::vector<std::uint8_t>& data() { return data_; }

  // Covers one pixel with the colour at this coverage (0 to 1).
  void cover(int x, int y, Colour c, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    if (coverage > 1) coverage = 1;
    std::uint8_t* p = &data_[(static_cast<size_t>(y) * width_ + x) * 4];
    const double keep = 1 - coverage;
    p[0] = static_cast<std::uint8_t>(c.r * coverage + p[0] * keep + 0.5);
    p[1] = static_cast<std::uint8_t>(c.g * coverage + p[1] * keep + 0.5);
    p[2] = static_cast<std::uint8_t>(c.b * coverage + p[2] * keep + 0.5);
    p[3] = static_cast<std::uint8_t>(255 * coverage + p[3] * keep + 0.5);
  }
  // Covers pixels x0 to x1 (not included) of row y as cover() does each.
  void cover_run(int x0, int x1, int y, Colour c, double coverage);
  // Draws `src` over this image with its top left at (x, y).
  void draw(const Image& src, int x, int y);
  // Bilinear resampling to a new size.
  Image scaled(int width, int height) const;
  // Straight (not premultiplied) RGBA bytes, for upload.
  std::vector<std::uint8_t> straight() const;
  // The same, in place: the image is no longer premultiplied.
  void unpremultiply();

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> data_;
};

}  // namespace ts::sdl
