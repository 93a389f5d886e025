// The splash timer and the restart button.
#pragma once

#include "runtime/instance.h"

namespace ts::frame {

// Moves on to the next screen a fixed time after its screen starts.
class SplashTimer : public Instance {
 public:
  static constexpr int kFrames = 60;
  void on_create(World& world) override;
  void on_timer(World& world, int index) override;
};

// Starts the current screen again at once: no growth, no click, no wait.
class RestartButton : public Instance {
 public:
  void on_release(World& world) override;
};

}  // namespace ts::frame
