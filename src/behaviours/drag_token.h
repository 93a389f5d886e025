// An answer the child drags onto its target: placed on a hit, back at its start otherwise.
#pragma once

#include <optional>
#include <vector>

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class DragToken : public Instance {
 public:
  enum class ReleaseEvent { anywhere, on_token };
  // Who makes the copy: the targets, as the token destroys them, or the token itself.
  enum class CopyMaker { target, token };
  enum class CompletionTest { after_hit, after_every_release };
  struct Completion {
    KindRef advancer{};  // created at the token's position, depth 0
    Sound praise{};
  };
  struct Params {
    std::optional<int> depth{};  // none: as placed
    double growth = 0.3;
    ReleaseEvent release_event = ReleaseEvent::anywhere;
    KindRef target_kind{};
    ScreenRef screen_gate{};  // empty: every screen
    CopyMaker copy_maker = CopyMaker::target;
    KindRef copy{};  // copy maker token: its copy, at a fixed point
    double copy_x = 0, copy_y = 0;
    int copy_depth = -1;
    Sound click{"snd_button", 0};
    std::vector<KindRef> completion_set{};
    CompletionTest completion_test = CompletionTest::after_hit;
    Completion completion{};
  };
  static void resolve(Params& p, Resolver& r);
  explicit DragToken(const Params& p) : p_(p) {}

  void on_create(World& world) override;
  void on_step(World& world) override;
  void on_press(World& world) override;
  void on_release(World& world) override;
  void on_release_anywhere(World& world) override;
  bool resting(const World& world) const override;
  unsigned hooks() const override {
    return kHookStep | (p_.release_event == ReleaseEvent::anywhere ? kHookReleaseAnywhere : 0u);
  }
  void describe(Fields& fields) const override;
  // The name of the kind it is dropped on; empty when it has none.
  const std::string& target_kind() const { return p_.target_kind.name; }

  double dx = 1, dy = 1;
  bool grab = false;

 private:
  void released(World& world);
  bool hits_target(World& world) const;
  void complete_if_done(World& world);

  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
