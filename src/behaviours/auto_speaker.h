// An item the child cannot tap that says its clip once, a fixed number of
// frames after it is created.
#pragma once

#include <optional>

#include "behaviours/common.h"
#include "behaviours/narrated_item.h"
#include "runtime/instance.h"

namespace ts {

class AutoSpeaker : public Instance {
 public:
  struct Params {
    ClipRef clip{};
    int delay = 8;  // frames from creation to the one play
    int priority = 0;
    std::optional<int> depth{};  // set at creation; none keeps the placed depth
    ScreenEndMode screen_end = ScreenEndMode::own_clip;
  };
  static void resolve(Params& p, Resolver& r);
  explicit AutoSpeaker(const Params& p) : p_(p) {}

  void on_create(World& world) override;
  void on_timer(World& world, int index) override;
  void on_screen_end(World& world) override;

 private:
  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
