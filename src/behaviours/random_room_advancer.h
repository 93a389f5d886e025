// Goes, a fixed time after its creation, to a screen of its series drawn at random.
#pragma once

#include <string>

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class RandomRoomAdvancer : public Instance {
 public:
  struct Params {
    std::string name_prefix{};
    int series_length = 1;  // draws 1 to series_length
    int move_delay = 65;
  };
  static void resolve(Params& p, Resolver& r);
  explicit RandomRoomAdvancer(const Params& p) : p_(p) {}

  void on_create(World& world) override;
  void on_timer(World& world, int index) override;

 private:
  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
