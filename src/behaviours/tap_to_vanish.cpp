/*
 * A release shrinks the item, plays its clips and arms a timer; when that fires, the item is
 * destroyed and, if its set is then empty, the advancer appears where it stood. With a screen
 * gate, a wrong screen only plays the wrong clip, and a screen that is neither wrong nor its own
 * does nothing.
 */
#include "behaviours/tap_to_vanish.h"

#include <algorithm>

#include "runtime/world.h"

namespace ts {

void TapToVanish::resolve(Params& p, Resolver& r) {
  resolve_each(p.completion_set, r);
  r(p.advancer);
  ts::resolve(p.completion_praise, r);
  ts::resolve(p.spoken_clip, r);
  if (p.screen_gate) {
    r(p.screen_gate->own);
    resolve_each(p.screen_gate->wrong, r);
  }
  ts::resolve(p.drop_clip, r);
  ts::resolve(p.wrong_clip, r);
  require_delay(p.vanish_delay, "vanish delay", r);
}

void TapToVanish::on_release(World& world) {
  if (p_.screen_gate) {
    const ScreenGate& gate = *p_.screen_gate;
    const ScreenId here = world.screen();
    // The wrong list is tested first, so a screen that is both wrong and its own counts as wrong.
    if (std::any_of(gate.wrong.begin(), gate.wrong.end(),
                    [&](const ScreenRef& s) { return s.id == here; })) {
      play(world, p_.wrong_clip);
      return;
    }
    if (!gate.own.resolved() || gate.own.id != here) return;
  }
  xscale -= p_.shrink;
  yscale -= p_.shrink;
  world.set_timer(*this, 0, p_.vanish_delay);
  play(world, p_.drop_clip);
  play(world, p_.spoken_clip);
}

void TapToVanish::on_timer(World& world, int index) {
  if (index != 0) return;
  // Destroyed before the set is tested: until then this item still exists, and a set of its own
  // kind could not be empty.
  world.destroy(*this);
  if (!p_.advancer.resolved() || !set_is_empty(world)) return;
  world.create(p_.advancer.id, x, y, 0);
  play(world, p_.completion_praise);
}

bool TapToVanish::set_is_empty(const World& world) const {
  if (p_.completion_set.empty()) return !world.exists(kind());
  return none_left(world, p_.completion_set);
}

}  // namespace ts
