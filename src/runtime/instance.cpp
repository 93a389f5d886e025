/*
 * Works out an instance's box from its picture geometry, and stores extra dump fields as text in
 * the order added.
 */
#include "runtime/instance.h"

#include <algorithm>

#include "runtime/format.h"

namespace ts {

Box Instance::bbox() const {
  const double l = x - pic_ox_ * xscale;
  const double r = l + pic_w_ * xscale;
  const double t = y - pic_oy_ * yscale;
  const double b = t + pic_h_ * yscale;
  // A negative scale swaps the edges: x 100, origin 10, width 40 and xscale -2 give l 120, r 40.
  return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

void Fields::add(std::string name, double value) { items_.emplace_back(std::move(name), format_number(value)); }
void Fields::add(std::string name, bool value) { items_.emplace_back(std::move(name), value ? "1" : "0"); }
void Fields::add(std::string name, std::string value) { items_.emplace_back(std::move(name), std::move(value)); }

}  // namespace ts
