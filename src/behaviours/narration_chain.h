// A fixed chain of clips, one per timer, each timer arming the next;
// the tap variant also answers the pointer with its letter.
#pragma once

#include <vector>

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class NarrationChain : public Instance {
 public:
  struct Step {
    int timer = 0;  // 0, 1 or 2
    int delay = 0;  // from creation for the first step, from the previous step after
    ClipRef clip{};
    int priority = 0;
  };
  struct Params {
    Sound opening_clip{};
    std::vector<Step> steps{};
    bool tap_variant = false;
    // Tap variant only.
    double growth = 0.3;
    StopMode stop_mode = StopMode::all_clips;  // at release and screen end
    Sound tap_clip{};  // empty: the first step's clip, priority 0
  };
  static void resolve(Params& p, Resolver& r);
  explicit NarrationChain(const Params& p) : p_(p) {}

  void on_create(World& world) override;
  void on_timer(World& world, int index) override;
  void on_press(World& world) override;
  void on_release(World& world) override;
  void on_leave(World& world) override;
  void on_screen_end(World& world) override;
  unsigned hooks() const override { return p_.tap_variant ? kHookLeave : 0u; }
  void describe(Fields& fields) const override;

  double dx = 1, dy = 1;

 private:
  void arm(World& world);
  void restore();

  const Params& p_;  // the registry's row, which outlives every instance
  size_t next_ = 0;  // the step whose timer runs
};

}  // namespace ts
