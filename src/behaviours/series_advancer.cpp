/*
 * Moves to another screen after a delay, with optional praise. The praise mode decides what the
 * timers mean: timer 0 is the move, except in then_move, where it is the praise and timer 1 the
 * move. In on_timer mode timer 1 is the praise.
 */
#include "behaviours/series_advancer.h"

#include "runtime/world.h"

namespace ts {

void SeriesAdvancer::resolve(Params& p, Resolver& r) {
  r(p.last_screen);
  r(p.first_screen);
  require_delay(p.move_delay, "move delay", r);
  if (p.praise == Praise::on_timer || p.praise == Praise::then_move)
    require_delay(p.praise_delay, "praise delay", r);
  if (p.praise != Praise::none) {
    if (p.praise_clip.empty()) r.error("praise without a clip");
    ts::resolve(p.praise_clip, r);
  }
}

void SeriesAdvancer::on_create(World& world) {
  switch (p_.praise) {
    case Praise::then_move:
      // The move is not armed yet; on_timer does that after the praise, so the delays add up: 20
      // and 60 put the move 80 frames after creation.
      world.set_timer(*this, 0, p_.praise_delay);
      return;
    case Praise::at_creation:
      play(world, p_.praise_clip);
      break;
    case Praise::on_timer:
      world.set_timer(*this, 1, p_.praise_delay);
      break;
    case Praise::none:
      break;
  }
  world.set_timer(*this, 0, p_.move_delay);
}

void SeriesAdvancer::on_timer(World& world, int index) {
  const bool praise_first = p_.praise == Praise::then_move;
  if (index == 0 && praise_first) {
    play(world, p_.praise_clip);
    world.set_timer(*this, 1, p_.move_delay);
  } else if (index == 0 || (index == 1 && praise_first)) {
    move(world);
  } else if (index == 1 && p_.praise == Praise::on_timer) {
    play(world, p_.praise_clip);
  }
}

// The jump back needs both screens resolved; with either one unset, the last screen also goes on
// to the next.
void SeriesAdvancer::move(World& world) {
  if (p_.last_screen.resolved() && p_.first_screen.resolved() &&
      world.screen() == p_.last_screen.id)
    world.goto_screen(p_.first_screen.id);
  else
    world.goto_next();
}

}  // namespace ts
