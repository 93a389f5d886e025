// obj_settings: forgets the remembered tools, so the next pad starts afresh.
#pragma once

#include <memory>

#include "drawing_pad/remembered_tools.h"
#include "runtime/instance.h"
#include "runtime/registry.h"

namespace ts::drawing_pad {

class Settings : public Instance {
 public:
  struct Params {
    std::shared_ptr<RememberedTools> remembered;
  };
  static void resolve(Params&, Resolver&) {}
  explicit Settings(const Params& params) : remembered_(params.remembered) {}

  void on_create(World&) override { remembered_->tools.reset(); }

 private:
  std::shared_ptr<RememberedTools> remembered_;
};

}  // namespace ts::drawing_pad
