// The copy that a right drop leaves: it may click, then says its word.
#pragma once

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class PlacedCopy : public Instance {
 public:
  struct Params {
    Sound clip{};        // its word
    Sound drop_clip{};   // played first on creation, or none
    int delay = 0;     // frames from creation to the word; 0: at once
  };
  static void resolve(Params& p, Resolver& r);
  explicit PlacedCopy(const Params& p) : p_(p) {}

  void on_create(World& world) override;
  void on_timer(World& world, int index) override;

 private:
  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
