/*
 * Plays an opening clip, then walks the steps one at a time: arm() sets the timer of step next_,
 * and on_timer plays that step, advances next_ and arms the following one. In the tap variant a
 * press also enlarges it, and a release stops clips, restores the scale and plays the tap clip.
 */
#include "behaviours/narration_chain.h"

#include <string>

#include "runtime/world.h"

namespace ts {

void NarrationChain::resolve(Params& p, Resolver& r) {
  ts::resolve(p.opening_clip, r);
  for (auto& s : p.steps) {
    if (s.timer < 0 || s.timer > 2) r.error("step timer " + std::to_string(s.timer) + " is not 0, 1 or 2");
    require_delay(s.delay, "step delay", r);
    r(s.clip);
  }
  ts::resolve(p.tap_clip, r);
  if (p.tap_variant && p.tap_clip.empty() && p.steps.empty()) r.error("tap variant without a clip");
}

void NarrationChain::on_create(World& world) {
  dx = xscale;
  dy = yscale;
  play(world, p_.opening_clip);
  arm(world);
}

// Past the last step nothing is armed, which ends the chain; an empty list never starts it.
void NarrationChain::arm(World& world) {
  if (next_ < p_.steps.size()) world.set_timer(*this, p_.steps[next_].timer, p_.steps[next_].delay);
}

void NarrationChain::on_timer(World& world, int index) {
  if (next_ >= p_.steps.size() || p_.steps[next_].timer != index) return;
  // next_ advances before arm() reads it, so arm() sees the following step. Delays add up: with 10
  // and 20, the second clip comes 20 frames after the first.
  const Step& step = p_.steps[next_++];
  world.play(step.clip.id, step.priority);
  arm(world);
}

void NarrationChain::on_press(World&) {
  if (!p_.tap_variant) return;
  xscale += p_.growth;
  yscale += p_.growth;
}

// Neither next_ nor a step timer is touched here, so a tap in mid-chain does not restart or cancel
// the remaining steps.
void NarrationChain::on_release(World& world) {
  if (!p_.tap_variant) return;
  const ClipId own = p_.steps.empty() ? kNone : p_.steps.front().clip.id;
  stop(world, p_.stop_mode, p_.tap_clip.empty() ? own : p_.tap_clip.clip.id);
  restore();
  if (p_.tap_clip.empty()) world.play(own, 0);
  else play(world, p_.tap_clip);
}

void NarrationChain::on_leave(World&) { restore(); }

void NarrationChain::on_screen_end(World& world) {
  if (!p_.tap_variant) return;
  const ClipId own = p_.steps.empty() ? kNone : p_.steps.front().clip.id;
  stop(world, p_.stop_mode, p_.tap_clip.empty() ? own : p_.tap_clip.clip.id);
}

void NarrationChain::describe(Fields& fields) const {
  if (!p_.tap_variant) return;
  fields.add("dx", dx);
  fields.add("dy", dy);
}

void NarrationChain::restore() {
  xscale = dx;
  yscale = dy;
}

}  // namespace ts
