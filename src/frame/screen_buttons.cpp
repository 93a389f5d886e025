/*
 * Turns a timer or a release directly into a screen change; the splash wait is counted in frames,
 * so its length in seconds follows the frame rate.
 */
#include "frame/screen_buttons.h"

#include "runtime/world.h"

namespace ts::frame {

void SplashTimer::on_create(World& world) { world.set_timer(*this, 0, kFrames); }

void SplashTimer::on_timer(World& world, int index) {
  if (index == 0) world.goto_next();
}

void RestartButton::on_release(World& world) { world.restart(); }

}  // namespace ts::frame
