// A box or shadow that takes no input and leaves its copy when a token destroys it.
#pragma once

#include <vector>

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class DropTarget : public Instance {
 public:
  struct Params {
    std::vector<KindRef> creates{};  // at its own position, in this order
    int depth = 0;
  };
  static void resolve(Params& p, Resolver& r);
  explicit DropTarget(const Params& p) : p_(p) {}

  void on_destroy(World& world) override;

 private:
  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
