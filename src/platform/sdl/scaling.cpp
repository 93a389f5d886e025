#include "platform/sdl/scaling.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ts::sdl {

namespace {

// a + (b - a) * f / 256 on each byte, two bytes at a time.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = (((a & 0xff00ffu) * g + (b & 0xff00ffu) * f) >> 8) & 0xff00ffu;
  const std::uint32_t ga = (((a >> 8) & 0xff00ffu) * g + ((b >> 8) & 0xff00ffu) * f) & 0xff00ff00u;
  return rb | ga;
}

struct Tap {
  int a = 0, b = 0;     // the two source pixels
  std::uint32_t f = 0;  // the weight of b, 0 to 256
};

// Window pixel centre to source position, as a linear texture filter samples.
Tap tap(int to, double offset, double scale, int first, int size) {
  const double s = (to + 0.5 - offset) / scale - 0.5;
  const double fl = std::floor(s);
  int a = static_cast<int>(fl);
  auto f = static_cast<std::uint32_t>(std::lround((s - fl) * 256));
  if (f == 256) {
    ++a;
    f = 0;
  }
  const int b = std::clamp(a + 1 - first, 0, size - 1);
  return {std::clamp(a - first, 0, size - 1), b, f};
}

}  // namespace

void scale_part(const Pixels32& from, const Letterbox& box, Pixels32 to, PixelRect part) {
  if (part.empty() || from.w <= 0 || from.h <= 0 || box.scale <= 0) return;
  std::vector<Tap> cols(static_cast<size_t>(part.w));
  for (int i = 0; i < part.w; ++i) cols[i] = tap(part.x + i, box.x, box.scale, from.x0, from.w);
  // Each source row is filtered across once, into one of two rows kept for
  // the window rows that lie between them; the rows go down the image in order.
  std::vector<std::uint32_t> kept(static_cast<size_t>(part.w) * 2);
  std::uint32_t* upper = kept.data();
  std::uint32_t* lower = upper + part.w;
  int upper_row = -1, lower_row = -1;
  auto across = [&](int source_row, std::uint32_t* out) {
    const std::uint32_t* in = from.data + static_cast<size_t>(source_row) * from.pitch;
    for (int i = 0; i < part.w; ++i) out[i] = mix(in[cols[i].a], in[cols[i].b], cols[i].f);
  };
  for (int j = 0; j < part.h; ++j) {
    const Tap row = tap(part.y + j, box.y, box.scale, from.y0, from.h);
    if (row.a != upper_row) {
      if (row.a == lower_row) {
        std::swap(upper, lower);
        upper_row = lower_row;
      } else {
        across(row.a, upper);
        upper_row = row.a;
      }
    }
    if (row.b != lower_row) {
      across(row.b, lower);
      lower_row = row.b;
    }
    std::uint32_t* out = to.data + static_cast<size_t>(part.y + j) * to.pitch + part.x;
    for (int i = 0; i < part.w; ++i) out[i] = mix(upper[i], lower[i], row.f);
  }
}

PixelRect window_rect(const Letterbox& box, PixelRect r, int to_w, int to_h) {
  if (r.empty()) return {};
  // The filter reads one source pixel to each side.
  const int x0 = std::max(0, static_cast<int>(std::floor(box.x + (r.x - 1) * box.scale)));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.y + (r.y - 1) * box.scale)));
  const int x1 = std::min(to_w, static_cast<int>(std::ceil(box.x + (r.x + r.w + 1) * box.scale)));
  const int y1 = std::min(to_h, static_cast<int>(std::ceil(box.y + (r.y + r.h + 1) * box.scale)));
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace ts::sdl
