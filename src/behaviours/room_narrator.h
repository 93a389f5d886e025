// A controller without input that says the clip its table gives the current screen.
#pragma once

#include <vector>

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class RoomNarrator : public Instance {
 public:
  struct Row {
    ScreenRef screen{};
    ClipRef clip{};
  };
  enum class ScreenEnd { nothing, stop_all };
  struct Params {
    int delay = 15;
    std::vector<Row> table{};
    int priority = 0;
    ScreenEnd screen_end = ScreenEnd::nothing;
  };
  static void resolve(Params& p, Resolver& r);
  explicit RoomNarrator(const Params& p) : p_(p) {}

  void on_create(World& world) override;
  void on_timer(World& world, int index) override;
  void on_screen_end(World& world) override;

 private:
  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
