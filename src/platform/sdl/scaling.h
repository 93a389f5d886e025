// The composed screen scaled into the window, a part at a time: each window
// pixel is the same whether its part or the whole window is scaled.
#pragma once

#include <cstdint>

#include "platform/sdl/letterbox.h"
#include "runtime/canvas.h"

namespace ts::sdl {

struct Pixels32 {
  std::uint32_t* data = nullptr;
  int w = 0, h = 0;
  int pitch = 0;     // in pixels
  int x0 = 0, y0 = 0;  // where the first pixel lies in the whole image
};

// Fills `part` of `to` (window pixels) from `from`, a part of an image placed
// by `box`, linearly filtered and clamped at `from`'s edges (so `from` reaches
// a pixel past `part`'s own reach, or the image's edge); channels are scaled independently,
// so any 32-bit layout works as long as both share it.
void scale_part(const Pixels32& from, const Letterbox& box, Pixels32 to, PixelRect part);

// The window pixels that a rect of the composed screen reaches when scaled by
// `box`, widened by the filter's reach and kept inside `to_w` x `to_h`.
PixelRect window_rect(const Letterbox& box, PixelRect screen_rect, int to_w, int to_h);

}  // namespace ts::sdl
