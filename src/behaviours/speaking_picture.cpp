/*
 * Grows on a press; a release stops clips by stop_mode, restores the scale and arms the timer that
 * plays the word. The handlers read only speech_, so both constructors lead to the same behaviour.
 * A derived on_create has to call this one, which saves the scale that restore() goes back to.
 */
#include "behaviours/speaking_picture.h"

#include "runtime/world.h"

namespace ts {

void SpeakingPicture::resolve(Params& p, Resolver& r) {
  if (p.clip.empty()) r.error("no clip");
  r(p.clip);
  require_delay(p.reply_delay, "reply delay", r);
}

// Copies the clip id out of the row, so resolve() must have filled it before an instance is built.
SpeakingPicture::SpeakingPicture(const Params& p)
    : speech_{p.clip.id, p.priority, p.growth, p.stop_mode, p.create_depth, p.reply_delay} {}

void SpeakingPicture::on_create(World&) {
  if (speech_.create_depth) depth = *speech_.create_depth;
  dx = xscale;
  dy = yscale;
}

void SpeakingPicture::on_press(World&) {
  xscale += speech_.growth;
  yscale += speech_.growth;
}

void SpeakingPicture::on_release(World& world) {
  stop(world, speech_.stop_mode, speech_.clip);
  restore();
  world.set_timer(*this, 0, speech_.reply_delay);
}

void SpeakingPicture::on_leave(World&) { restore(); }

void SpeakingPicture::on_timer(World& world, int index) {
  if (index == 0) world.play(speech_.clip, speech_.priority);
}

void SpeakingPicture::on_screen_end(World& world) { stop(world, speech_.stop_mode, speech_.clip); }

void SpeakingPicture::describe(Fields& fields) const {
  fields.add("dx", dx);
  fields.add("dy", dy);
}

// Assigns the saved scale instead of subtracting the growth, so a leave followed by a release
// cannot shrink the picture below its size.
void SpeakingPicture::restore() {
  xscale = dx;
  yscale = dy;
}

}  // namespace ts
