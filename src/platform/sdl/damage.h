// The parts of the composed screen that a frame has to draw again.
#pragma once

#include <vector>

#include "runtime/canvas.h"

namespace ts::sdl {

PixelRect unite(PixelRect a, PixelRect b);
PixelRect intersect(PixelRect a, PixelRect b);
bool overlaps(PixelRect a, PixelRect b);

class Damage {
 public:
  // Merged with every rect it overlaps, so the rects never overlap.
  void add(PixelRect r);
  // Grows each rect that cuts through one of `whole` until it covers it:
  // those draws come out the same only when drawn in one piece.
  void cover(const std::vector<PixelRect>& whole);
  // Keeps the rects inside `bounds`; many small ones become their union.
  void finish(PixelRect bounds);
  void clear() { rects_.clear(); }

  bool empty() const { return rects_.empty(); }
  const std::vector<PixelRect>& rects() const { return rects_; }

 private:
  std::vector<PixelRect> rects_;
};

}  // namespace ts::sdl
