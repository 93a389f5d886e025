/*
 * Keeps a list of separate rectangles to redraw. Every new one goes through add, which merges
 * overlaps; cover widens the list to whole pieces, and finish clips it to the screen and limits
 * its length.
 */
#include "platform/sdl/damage.h"

#include <algorithm>

namespace ts::sdl {

// An empty rect adds nothing; otherwise its position would stretch the union.
PixelRect unite(PixelRect a, PixelRect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The right and bottom edges are exclusive, so rects that only touch do not overlap.
PixelRect intersect(PixelRect a, PixelRect b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool overlaps(PixelRect a, PixelRect b) { return !intersect(a, b).empty(); }

void Damage::add(PixelRect r) {
  if (r.empty()) return;
  // A merged rect may reach others: merge until none overlaps it.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = rects_.begin(); it != rects_.end(); ++it) {
      if (overlaps(*it, r)) {
        r = unite(*it, r);
        rects_.erase(it);
        merged = true;
        break;
      }
    }
  }
  rects_.push_back(r);
}

void Damage::cover(const std::vector<PixelRect>& whole) {
  for (bool grown = true; grown;) {
    grown = false;
    for (const PixelRect& w : whole) {
      for (const PixelRect& r : rects_) {
        if (!overlaps(r, w) || intersect(r, w) == w) continue;
        // add changes rects_, which the inner loop is walking, so both loops are left and the
        // search starts over.
        add(w);  // merges with r
        grown = true;
        break;
      }
      if (grown) break;
    }
  }
}

void Damage::finish(PixelRect bounds) {
  std::vector<PixelRect> kept;
  for (const PixelRect& r : rects_)
    if (const PixelRect in = intersect(r, bounds); !in.empty()) kept.push_back(in);
  rects_ = std::move(kept);
  constexpr size_t kMostRects = 16;
  if (rects_.size() > kMostRects) {
    PixelRect all;
    for (const PixelRect& r : rects_) all = unite(all, r);
    rects_ = {all};
  }
}

}  // namespace ts::sdl
