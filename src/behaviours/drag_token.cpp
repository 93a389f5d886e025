/*
 * Makes a token follow the pointer from press to release, then tests its box against the targets
 * and, on a hit, destroys it and has a copy made. Both release handlers lead into released(), and
 * the release_event parameter picks the one that acts. on_create has to run before the first
 * release, because a release goes back to the scale saved there.
 */
#include "behaviours/drag_token.h"

#include "runtime/world.h"

namespace ts {

void DragToken::resolve(Params& p, Resolver& r) {
  if (p.target_kind.empty()) r.error("no target kind");
  r(p.target_kind);
  r(p.screen_gate);
  if (p.copy_maker == CopyMaker::token && p.copy.empty()) r.error("the token makes its copy but names none");
  r(p.copy);
  ts::resolve(p.click, r);
  resolve_each(p.completion_set, r);
  r(p.completion.advancer);
  ts::resolve(p.completion.praise, r);
}

void DragToken::on_create(World&) {
  if (p_.depth) depth = *p_.depth;
  dx = xscale;
  dy = yscale;
  grab = false;
}

// The position is rewritten on each step, so a missed token returns to its start on the first step
// after the release; released() only clears grab.
void DragToken::on_step(World& world) {
  if (grab) {
    x = world.pointer().x;
    y = world.pointer().y;
  } else {
    x = xstart;
    y = ystart;
  }
}

bool DragToken::resting(const World& world) const {
  if (grab) return x == world.pointer().x && y == world.pointer().y;
  return x == xstart && y == ystart;
}

void DragToken::on_press(World&) {
  xscale += p_.growth;
  yscale += p_.growth;
  grab = true;
}

void DragToken::on_release(World& world) {
  if (p_.release_event == ReleaseEvent::on_token) released(world);
}

void DragToken::on_release_anywhere(World& world) {
  if (p_.release_event == ReleaseEvent::anywhere) released(world);
}

void DragToken::released(World& world) {
  xscale = dx;
  yscale = dy;
  grab = false;
  const bool gated = p_.screen_gate.resolved() && world.screen() != p_.screen_gate.id;
  const bool hit = !gated && hits_target(world);
  if (hit) {
    world.destroy(*this);
    // Takes out all instances of the target kind, not just the one that was hit; a DropTarget then
    // leaves its copies from on_destroy.
    if (p_.copy_maker == CopyMaker::target) world.destroy_kind(p_.target_kind.id);
    else world.create(p_.copy.id, p_.copy_x, p_.copy_y, p_.copy_depth);
    play(world, p_.click);
  }
  // In after_every_release mode a miss or a gated drop is tested too. After a hit, x and y are
  // still read here, so destroy must leave this object usable until the handler returns.
  if (hit || p_.completion_test == CompletionTest::after_every_release) complete_if_done(world);
}

bool DragToken::hits_target(World& world) const {
  const Box mine = bbox();
  bool hit = false;
  world.for_each(p_.target_kind.id, [&](Instance& target) {
    if (&target != this && mine.overlaps(target.bbox())) hit = true;
  });
  return hit;
}

void DragToken::complete_if_done(World& world) {
  if (!none_left(world, p_.completion_set)) return;
  if (p_.completion.advancer.resolved()) world.create(p_.completion.advancer.id, x, y, 0);
  play(world, p_.completion.praise);
}

void DragToken::describe(Fields& fields) const {
  fields.add("dx", dx);
  fields.add("dy", dy);
  fields.add("grab", grab);
}

}  // namespace ts
