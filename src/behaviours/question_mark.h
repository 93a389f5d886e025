// The gap of a pattern puzzle: creates the bounce walls for the choices.
#pragma once

#include <vector>

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class QuestionMark : public Instance {
 public:
  struct Point {
    double x = 0, y = 0;
  };
  struct Params {
    KindRef wall = "obj_wall";
    std::vector<Point> walls{{960, 576}, {960, 896}};
    int depth = 0;
  };
  static void resolve(Params& p, Resolver& r);
  explicit QuestionMark(const Params& p) : p_(p) {}

  void on_create(World& world) override;

 private:
  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
