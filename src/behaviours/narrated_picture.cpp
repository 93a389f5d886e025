/*
 * Adds one timed play at creation to SpeakingPicture, using the base's timer 0 and on_timer, so
 * the first play and the replies share clip and priority.
 */
#include "behaviours/narrated_picture.h"

#include "runtime/world.h"

namespace ts {

void NarratedPicture::resolve(Params& p, Resolver& r) {
  if (p.clip.empty()) r.error("no clip");
  r(p.clip);
  require_delay(p.reply_delay, "reply delay", r);
  require_delay(p.self_speech_delay, "self-speech delay", r);
}

// The empty braces leave create_depth unset, so on_create keeps the placed depth.
NarratedPicture::NarratedPicture(const Params& p)
    : SpeakingPicture(Speech{p.clip.id, p.priority, p.growth, p.stop_mode, {}, p.reply_delay}),
      self_speech_delay_(p.self_speech_delay) {}

void NarratedPicture::on_create(World& world) {
  SpeakingPicture::on_create(world);
  world.set_timer(*this, 0, self_speech_delay_);
}

}  // namespace ts
