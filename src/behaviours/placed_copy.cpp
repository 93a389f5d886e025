/*
 * Plays the drop clip at creation, then its word: in the same call when the delay is 0 or less,
 * otherwise from timer 0.
 */
#include "behaviours/placed_copy.h"

#include "runtime/world.h"

namespace ts {

void PlacedCopy::resolve(Params& p, Resolver& r) {
  ts::resolve(p.clip, r);
  ts::resolve(p.drop_clip, r);
}

void PlacedCopy::on_create(World& world) {
  play(world, p_.drop_clip);
  if (p_.delay > 0) world.set_timer(*this, 0, p_.delay);
  else play(world, p_.clip);
}

void PlacedCopy::on_timer(World& world, int index) {
  if (index == 0) play(world, p_.clip);
}

}  // namespace ts
