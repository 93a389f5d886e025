// A right answer that the child taps away; the last of its set creates the advancer.
#pragma once

#include <optional>
#include <vector>

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class TapToVanish : public Instance {
 public:
  // Taps act only on the own screen (none: never) and say no on the wrong ones.
  struct ScreenGate {
    ScreenRef own{};
    std::vector<ScreenRef> wrong{};
  };
  struct Params {
    std::vector<KindRef> completion_set{};  // empty: its own kind alone
    KindRef advancer{};                     // empty: it completes nothing
    Sound completion_praise{};
    Sound spoken_clip{};
    std::optional<ScreenGate> screen_gate{};
    double shrink = 0.1;
    int vanish_delay = 4;
    Sound drop_clip{"snd_num_drop", 0};
    Sound wrong_clip{"snd_no", 0};
  };
  static void resolve(Params& p, Resolver& r);
  explicit TapToVanish(const Params& p) : p_(p) {}

  void on_release(World& world) override;
  void on_timer(World& world, int index) override;

 private:
  bool set_is_empty(const World& world) const;

  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
