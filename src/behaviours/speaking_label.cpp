/*
 * Stops its clip on a release and arms timer 0, which plays it from on_timer.
 */
#include "behaviours/speaking_label.h"

#include "runtime/world.h"

namespace ts {

void SpeakingLabel::resolve(Params& p, Resolver& r) {
  if (p.clip.empty()) r.error("no clip");
  r(p.clip);
  require_delay(p.reply_delay, "reply delay", r);
}

void SpeakingLabel::on_release(World& world) {
  // Stopping first keeps an earlier play from running on into the reply.
  world.stop(p_.clip.id);
  world.set_timer(*this, 0, p_.reply_delay);
}

void SpeakingLabel::on_timer(World& world, int index) {
  if (index == 0) world.play(p_.clip.id, p_.priority);
}

void SpeakingLabel::on_screen_end(World& world) { world.stop(p_.clip.id); }

}  // namespace ts
