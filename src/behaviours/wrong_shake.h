// A wrong answer that says no and shakes from side to side when released.
#pragma once

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class WrongShake : public Instance {
 public:
  struct Params {
    Sound clip{"snd_no", 0};
    int reach = 5;             // units to each side
    int updates_per_step = 2;  // offset updates a frame
  };
  static void resolve(Params& p, Resolver& r);
  explicit WrongShake(const Params& p) : p_(p) {}

  void on_create(World& world) override;
  void on_release(World& world) override;
  void on_step(World& world) override;
  bool resting(const World&) const override { return !anim_run && x == xstart + anim_v; }
  unsigned hooks() const override { return kHookStep; }
  void describe(Fields& fields) const override;

  bool anim_run = false;
  int anim_state = 0;  // 0 moving left, 1 moving right, 2 returning
  int anim_v = 0;      // offset from the start position

 private:
  void update();

  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
