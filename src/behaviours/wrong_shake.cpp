/*
 * Plays a clip on release and swings the instance left, right and back to its start; every step
 * runs a few small updates, then sets x from the offset.
 */
#include "behaviours/wrong_shake.h"

#include "runtime/world.h"

namespace ts {

void WrongShake::resolve(Params& p, Resolver& r) { ts::resolve(p.clip, r); }

void WrongShake::on_create(World&) {
  anim_run = false;
  anim_state = 0;
  anim_v = 0;
}

void WrongShake::on_release(World& world) {
  anim_run = true;
  anim_state = 0;
  anim_v = 0;
  play(world, p_.clip);
}

void WrongShake::on_step(World&) {
  for (int i = 0; i < p_.updates_per_step; ++i) update();
  x = xstart + anim_v;
}

// With a reach of 5 a run takes 23 updates: 5, 10 and 5 moves plus one to leave each state, so 12
// steps at 2 updates a step.
void WrongShake::update() {
  if (!anim_run) return;
  switch (anim_state) {
    case 0:
      if (anim_v > -p_.reach) --anim_v;
      else anim_state = 1;
      break;
    case 1:
      if (anim_v < p_.reach) ++anim_v;
      else anim_state = 2;
      break;
    default:
      if (anim_v > 0) --anim_v;
      else anim_run = false;
      break;
  }
}

void WrongShake::describe(Fields& fields) const {
  fields.add("anim_run", anim_run);
  fields.add("anim_state", static_cast<double>(anim_state));
  fields.add("anim_v", static_cast<double>(anim_v));
}

}  // namespace ts
