/*
 * Sets timer 0 once at creation and plays the clip when it fires; resolve reports an empty clip or
 * a delay below one frame beforehand.
 */
#include "behaviours/auto_speaker.h"

#include "runtime/world.h"

namespace ts {

void AutoSpeaker::resolve(Params& p, Resolver& r) {
  if (p.clip.empty()) r.error("no clip");
  r(p.clip);
  require_delay(p.delay, "delay", r);
}

void AutoSpeaker::on_create(World& world) {
  if (p_.depth) depth = *p_.depth;
  world.set_timer(*this, 0, p_.delay);
}

void AutoSpeaker::on_timer(World& world, int index) {
  if (index == 0) world.play(p_.clip.id, p_.priority);
}

// The mode is a ScreenEndMode, so this is not the stop in common.h, which takes a StopMode.
void AutoSpeaker::on_screen_end(World& world) { stop(world, p_.screen_end, p_.clip.id); }

}  // namespace ts
