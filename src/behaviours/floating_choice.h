// An answer of a pattern puzzle that floats between two walls and answers a tap
// by the block that names the current screen.
#pragma once

#include <vector>

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class FloatingChoice : public Instance {
 public:
  struct AnswerBlock {
    ScreenRef screen{};
    bool right = false;
    double gap_x = 0;  // right blocks: the x of the gap's column
  };
  struct Params {
    std::vector<AnswerBlock> answer_blocks{};
    KindRef card{};   // revealed in the gap by a right answer
    Sound clip{};     // said by a right answer
    KindRef gap{};    // destroyed by a right answer
    KindRef advancer{};
    bool wrong_elsewhere = false;  // a screen without a block answers wrong, not nothing
    Sound wrong_clip{"snd_no", 10};
    KindRef wall = "obj_wall";
    int rise_delay = 13;
    double rise_speed = 1;
    double card_y = 250;
    double advancer_x = 10, advancer_y = 10;
  };
  static void resolve(Params& p, Resolver& r);
  explicit FloatingChoice(const Params& p) : p_(p) {}

  void on_create(World& world) override;
  void on_timer(World& world, int index) override;
  void on_touch(World& world, Instance& other) override;
  void on_release(World& world) override;
  unsigned hooks() const override { return kHookTouch; }
  KindId touch_kind() const override { return p_.wall.id; }

 private:
  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
