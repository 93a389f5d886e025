/*
 * Waits move_delay, then draws a number and goes to the screen whose name is the prefix followed
 * by it: prefix "room" and draw 3 give "room3".
 */
#include "behaviours/random_room_advancer.h"

#include "runtime/world.h"

namespace ts {

void RandomRoomAdvancer::resolve(Params& p, Resolver& r) {
  if (p.name_prefix.empty()) r.error("no screen name prefix");
  if (p.series_length < 1) r.error("series length below 1");
  require_delay(p.move_delay, "move delay", r);
}

void RandomRoomAdvancer::on_create(World& world) {
  world.random().reseed();
  world.set_timer(*this, 0, p_.move_delay);
}

void RandomRoomAdvancer::on_timer(World& world, int index) {
  if (index != 0 || p_.series_length < 1) return;
  const int n = world.random().range(1, p_.series_length);
  // The number has no leading zeros, so the screen names must have none either.
  const ScreenId target = world.find_screen(p_.name_prefix + std::to_string(n));
  // An unknown name leaves the current screen in place, and no second draw follows.
  if (target != kNone) world.goto_screen(target);
}

}  // namespace ts
