// An object that only sets its drawing depth when it is created.
#pragma once

#include "runtime/instance.h"

namespace ts {

class Resolver;

class Decoration : public Instance {
 public:
  struct Params {
    int depth = -2;
  };
  static void resolve(Params&, Resolver&) {}
  explicit Decoration(const Params& p) : depth_(p.depth) {}

  void on_create(World&) override { depth = depth_; }

 private:
  int depth_;
};

}  // namespace ts
