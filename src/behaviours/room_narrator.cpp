/*
 * Waits for its delay, then plays the clip that the table holds for the screen current at that
 * moment.
 */
#include "behaviours/room_narrator.h"

#include "runtime/world.h"

namespace ts {

void RoomNarrator::resolve(Params& p, Resolver& r) {
  require_delay(p.delay, "delay", r);
  for (auto& row : p.table) {
    r(row.screen);
    r(row.clip);
  }
}

void RoomNarrator::on_create(World& world) { world.set_timer(*this, 0, p_.delay); }

void RoomNarrator::on_timer(World& world, int index) {
  if (index != 0) return;
  // The loop does not stop at a match, so two rows for the same screen both play, in table order.
  for (const auto& row : p_.table)
    if (row.screen.id == world.screen()) world.play(row.clip.id, p_.priority);
}

void RoomNarrator::on_screen_end(World& world) {
  if (p_.screen_end == ScreenEnd::stop_all) world.stop_all();
}

}  // namespace ts
