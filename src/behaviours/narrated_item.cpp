/*
 * Plays a clip from timer 0, which creation arms first and a release arms again, so both plays go
 * through on_timer. The free function stop() turns a ScreenEndMode into the matching call on the
 * world.
 */
#include "behaviours/narrated_item.h"

#include <utility>

#include "runtime/world.h"

namespace ts {

void stop(World& world, ScreenEndMode mode, ClipId own) {
  switch (mode) {
    case ScreenEndMode::own_clip: world.stop(own); break;
    case ScreenEndMode::all_clips: world.stop_all(); break;
    case ScreenEndMode::nothing: break;
  }
}

// Priority is not named and keeps its default of 0. Designated initializers must follow the order
// in which Params declares its fields, so reordering the struct means reordering this list.
NarratedItem::Params NarratedItem::instruction(std::string clip) {
  return {.clip = std::move(clip),
          .delay = 15,
          .press_stops_all = true,
          .release_stops_own = false,
          .replay_delay = 10,
          .screen_end = ScreenEndMode::nothing};
}

void NarratedItem::resolve(Params& p, Resolver& r) {
  if (p.clip.empty()) r.error("no clip");
  r(p.clip);
  require_delay(p.delay, "delay", r);
  require_delay(p.replay_delay, "replay delay", r);
}

void NarratedItem::on_create(World& world) { world.set_timer(*this, 0, p_.delay); }

void NarratedItem::on_timer(World& world, int index) {
  if (index == 0) world.play(p_.clip.id, p_.priority);
}

void NarratedItem::on_press(World& world) {
  if (p_.press_stops_all) world.stop_all();
}

void NarratedItem::on_release(World& world) {
  if (p_.release_stops_own) world.stop(p_.clip.id);
  // With release_stops_own false, nothing here silences a play still running before the replay.
  world.set_timer(*this, 0, p_.replay_delay);
}

void NarratedItem::on_screen_end(World& world) { stop(world, p_.screen_end, p_.clip.id); }

}  // namespace ts
