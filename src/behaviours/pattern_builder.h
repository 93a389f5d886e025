// Says the prompt of a pattern puzzle and builds the current screen's row from its table.
#pragma once

#include <array>
#include <vector>

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class PatternBuilder : public Instance {
 public:
  struct Row {
    ScreenRef screen{};
    std::array<KindRef, 3> top{};      // two cards and the gap, left to right
    std::array<KindRef, 3> choices{};  // left to right
  };
  struct Params {
    Sound prompt{"snd_complete_the_pattern", 1};
    int build_delay = 5;
    std::vector<Row> table{};
    std::array<double, 3> columns{400, 960, 1520};
    double top_y = 250;
    double choice_y = 750;
  };
  static void resolve(Params& p, Resolver& r);
  explicit PatternBuilder(const Params& p) : p_(p) {}

  void on_create(World& world) override;
  void on_timer(World& world, int index) override;

 private:
  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
