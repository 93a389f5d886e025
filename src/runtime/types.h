// Basic ids, references by name and boxes shared by the runtime and the content.
#pragma once

#include <cstdint>
#include <string>

namespace ts {

using KindId = int;
using ScreenId = int;
using ClipId = int;
using PictureId = int;
using CanvasId = int;
using InstanceId = std::uint64_t;

inline constexpr int kNone = -1;

// A name from a table, resolved to an id once the content is loaded.
template <class Tag>
struct Ref {
  std::string name;
  int id = kNone;

  Ref() = default;
  Ref(const char* n) : name(n) {}  // NOLINT: rows spell refs as plain strings
  Ref(std::string n) : name(std::move(n)) {}  // NOLINT
  bool empty() const { return name.empty(); }
  bool resolved() const { return id != kNone; }
};

struct ScreenTag {};
struct ClipTag {};
struct KindTag {};
struct PictureTag {};

using ScreenRef = Ref<ScreenTag>;
using ClipRef = Ref<ClipTag>;
using KindRef = Ref<KindTag>;
using PictureRef = Ref<PictureTag>;

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
  // Edges included.
  bool contains(double x, double y) const {
    return !empty() && x >= left && x <= right && y >= top && y <= bottom;
  }
  bool overlaps(const Box& o) const {
    return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom &&
           o.top < bottom;
  }
};

}  // namespace ts
