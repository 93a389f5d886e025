/*
 * Holds RGBA pixels with colour premultiplied by alpha and draws, scales and converts them.
 * cover_run and draw blend in that form, which needs no division by alpha, and scaled mixes
 * neighbours without letting the colour of clear pixels bleed in. straight undoes the
 * multiplication on a copy, for users that expect plain colour.
 */
#include "platform/sdl/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ts::sdl {

// Takes only a # and six hex digits, in either case: "#2b2b40" gives 43, 43, 64. Short forms and
// names give no colour.
std::optional<Colour> parse_colour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  int v[6];
  for (int i = 0; i < 6; ++i)
    if ((v[i] = hex(text[i + 1])) < 0) return std::nullopt;
  return Colour{static_cast<std::uint8_t>(v[0] * 16 + v[1]),
                static_cast<std::uint8_t>(v[2] * 16 + v[3]),
                static_cast<std::uint8_t>(v[4] * 16 + v[5])};
}

// The weights add up to 1, so luma runs from 0 to 255. Yellow comes to about 226 and gets dark
// text, pure red to about 76 and gets white.
Colour readable_on(Colour bg) {
  const double luma = 0.299 * bg.r + 0.587 * bg.g + 0.114 * bg.b;
  return luma > 150 ? Colour{0x2b, 0x2b, 0x40} : Colour{0xff, 0xff, 0xff};
}

// Negative sizes become 0, and the zero bytes make each pixel clear. The size is computed in
// size_t so that a large image does not overflow int.
Image::Image(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      data_(static_cast<size_t>(width_) * height_ * 4, 0) {}

// Blends a plain colour over the pixels from x0 up to but not including x1, after clipping them to
// the image. Red at coverage 0.5 on a clear pixel gives red 128 and alpha 128, so the result is
// premultiplied again.
void Image::cover_run(int x0, int x1, int y, Colour c, double coverage) {
  if (y < 0 || y >= height_ || coverage <= 0) return;
  if (coverage > 1) coverage = 1;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width_);
  if (x1 <= x0) return;
  std::uint8_t* p = &data_[(static_cast<size_t>(y) * width_ + x0) * 4];
  if (coverage == 1) {  // what the blend below gives when nothing is kept
    for (int x = x0; x < x1; ++x, p += 4) {
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = 255;
    }
    return;
  }
  const double keep = 1 - coverage;
  const double r = c.r * coverage, g = c.g * coverage, b = c.b * coverage, a = 255 * coverage;
  for (int x = x0; x < x1; ++x, p += 4) {
    p[0] = static_cast<std::uint8_t>(r + p[0] * keep + 0.5);
    p[1] = static_cast<std::uint8_t>(g + p[1] * keep + 0.5);
    p[2] = static_cast<std::uint8_t>(b + p[2] * keep + 0.5);
    p[3] = static_cast<std::uint8_t>(a + p[3] * keep + 0.5);
  }
}

void Image::draw(const Image& src, int x, int y) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + src.width_), y1 = std::min(height_, y + src.height_);
  for (int py = y0; py < y1; ++py) {
    // Starts at the first source pixel that is visible: with x = -3, x0 is 0 and the row begins at
    // source column 3.
    const std::uint8_t* s = &src.data_[(static_cast<size_t>(py - y) * src.width_ + (x0 - x)) * 4];
    std::uint8_t* d = &data_[(static_cast<size_t>(py) * width_ + x0) * 4];
    for (int px = x0; px < x1; ++px, s += 4, d += 4) {
      // Clear source pixels leave the pixel as it is; opaque ones replace it.
      if (s[3] == 0) continue;
      if (s[3] == 255) {
        std::copy(s, s + 4, d);
        continue;
      }
      const int keep = 255 - s[3];
      // Adding 127 rounds the division to nearest. The sum stays within a byte because a
      // premultiplied channel is at most its alpha: 128 over an opaque 255 gives 128 + 127 = 255.
      for (int c = 0; c < 4; ++c) d[c] = static_cast<std::uint8_t>(s[c] + (d[c] * keep + 127) / 255);
    }
  }
}

Image Image::scaled(int width, int height) const {
  Image out(width, height);
  if (empty() || out.empty()) return out;
  const double sx = static_cast<double>(width_) / width, sy = static_cast<double>(height_) / height;
  struct Column {
    int x0, x1;
    double tx;
  };
  std::vector<Column> columns(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x) {
    // Maps the centre of the output pixel to a source position. From 4 columns to 2, x = 0 lands
    // at 0.5, halfway between columns 0 and 1. From 2 to 4 it lands at -0.25, which the clamp
    // moves to 0, so edge pixels never read outside the image.
    const double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, width_ - 1.0);
    const int x0 = static_cast<int>(fx);
    columns[x] = {x0, std::min(x0 + 1, width_ - 1), fx - x0};
  }
  for (int y = 0; y < height; ++y) {
    const double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, height_ - 1.0);
    const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, height_ - 1);
    const double ty = fy - y0;
    const std::uint8_t* top_row = &data_[static_cast<size_t>(y0) * width_ * 4];
    const std::uint8_t* bottom_row = &data_[static_cast<size_t>(y1) * width_ * 4];
    std::uint8_t* d = &out.data_[static_cast<size_t>(y) * width * 4];
    for (int x = 0; x < width; ++x, d += 4) {
      const Column& col = columns[x];
      const std::uint8_t* a = top_row + col.x0 * 4;
      const std::uint8_t* b = top_row + col.x1 * 4;
      const std::uint8_t* c0 = bottom_row + col.x0 * 4;
      const std::uint8_t* c1 = bottom_row + col.x1 * 4;
      // Four clear pixels make a clear one (the image starts clear).
      if ((a[3] | b[3] | c0[3] | c1[3]) == 0 && (a[0] | b[0] | c0[0] | c1[0] | a[1] | b[1] | c0[1] | c1[1] |
                                                   a[2] | b[2] | c0[2] | c1[2]) == 0)
        continue;
      const double tx = col.tx;
      for (int c = 0; c < 4; ++c) {
        const double top = a[c] * (1 - tx) + b[c] * tx;
        const double bottom = c0[c] * (1 - tx) + c1[c] * tx;
        d[c] = static_cast<std::uint8_t>(top * (1 - ty) + bottom * ty + 0.5);
      }
    }
  }
  return out;
}

namespace {

// (c * 255 + a / 2) / a, at most 255, for every alpha a and channel c.
const std::array<std::uint8_t, 256 * 256>& unpremultiplied() {
  static const auto table = [] {
    std::array<std::uint8_t, 256 * 256> t{};
    for (int a = 1; a < 256; ++a)
      for (int c = 0; c < 256; ++c) t[a * 256 + c] = static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
    return t;
  }();
  return table;
}

}  // namespace

void Image::unpremultiply() {
  const auto& table = unpremultiplied();
  for (size_t i = 0; i < data_.size(); i += 4) {
    const int a = data_[i + 3];
    // At full alpha the division changes nothing, so the lookup is skipped.
    if (a == 255) continue;
    const std::uint8_t* row = &table[static_cast<size_t>(a) * 256];
    for (int c = 0; c < 3; ++c) data_[i + c] = row[data_[i + c]];
  }
}

std::vector<std::uint8_t> Image::straight() const {
  Image copy = *this;
  copy.unpremultiply();
  // A member is not moved out by a plain return, so without std::move the pixels would be copied a
  // second time.
  return std::move(copy.data_);
}

}  // namespace ts::sdl
