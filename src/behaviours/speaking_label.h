// A word label that says its word a few frames after a release; no press feedback.
#pragma once

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class SpeakingLabel : public Instance {
 public:
  struct Params {
    ClipRef clip{};
    int priority = 0;
    int reply_delay = 4;
  };
  static void resolve(Params& p, Resolver& r);
  explicit SpeakingLabel(const Params& p) : p_(p) {}

  void on_release(World& world) override;
  void on_timer(World& world, int index) override;
  void on_screen_end(World& world) override;

 private:
  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
