// Goes to the next screen of its series a fixed time after its creation,
// from the series' last screen back to its first; some praise first.
#pragma once

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class SeriesAdvancer : public Instance {
 public:
  enum class Praise {
    none,
    at_creation,  // played by create
    on_timer,     // timer 1, praise_delay frames after creation, while the move waits
    then_move,    // timer 0 praises after praise_delay, then the move after move_delay more
  };
  struct Params {
    int move_delay = 60;
    ScreenRef last_screen{};
    ScreenRef first_screen{};
    Praise praise = Praise::none;
    int praise_delay = 0;
    Sound praise_clip{"snd_yeah", 0};
  };
  static void resolve(Params& p, Resolver& r);
  explicit SeriesAdvancer(const Params& p) : p_(p) {}

  void on_create(World& world) override;
  void on_timer(World& world, int index) override;

 private:
  void move(World& world);

  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
