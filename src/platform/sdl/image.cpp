#include "platform/sdl/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ts::sdl {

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

Colour readable_on(Colour bg) {
  const double luma = 0.299 * bg.r + 0.587 * bg.g + 0.114 * bg.b;
  return luma > 150 ? Colour{0x2b, 0x2b, 0x40} : Colour{0xff, 0xff, 0xff};
}

Image::Image(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      data_(static_cast<size_t>(width_) * height_ * 4, 0) {}

void Image::draw(const Image& src, int x, int y) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + src.width_), y1 = std::min(height_, y + src.height_);
  for (int py = y0; py < y1; ++py) {
    const std::uint8_t* s = &src.data_[(static_cast<size_t>(py - y) * src.width_ + (x0 - x)) * 4];
    std::uint8_t* d = &data_[(static_cast<size_t>(py) * width_ + x0) * 4];
    for (int px = x0; px < x1; ++px, s += 4, d += 4) {
      const int keep = 255 - s[3];
      for (int c = 0; c < 4; ++c) d[c] = static_cast<std::uint8_t>(s[c] + (d[c] * keep + 127) / 255);
    }
  }
}

Image Image::scaled(int width, int height) const {
  Image out(width, height);
  if (empty() || out.empty()) return out;
  const double sx = static_cast<double>(width_) / width, sy = static_cast<double>(height_) / height;
  for (int y = 0; y < height; ++y) {
    const double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, height_ - 1.0);
    const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, height_ - 1);
    const double ty = fy - y0;
    for (int x = 0; x < width; ++x) {
      const double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, width_ - 1.0);
      const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, width_ - 1);
      const double tx = fx - x0;
      const auto at = [&](int px, int py, int c) {
        return data_[(static_cast<size_t>(py) * width_ + px) * 4 + c];
      };
      std::uint8_t* d = &out.data_[(static_cast<size_t>(y) * width + x) * 4];
      for (int c = 0; c < 4; ++c) {
        const double top = at(x0, y0, c) * (1 - tx) + at(x1, y0, c) * tx;
        const double bottom = at(x0, y1, c) * (1 - tx) + at(x1, y1, c) * tx;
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
    if (a == 255) continue;
    const std::uint8_t* row = &table[static_cast<size_t>(a) * 256];
    for (int c = 0; c < 3; ++c) data_[i + c] = row[data_[i + c]];
  }
}

std::vector<std::uint8_t> Image::straight() const {
  Image copy = *this;
  copy.unpremultiply();
  return std::move(copy.data_);
}

}  // namespace ts::sdl
