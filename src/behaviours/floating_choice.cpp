/*
 * Starts to rise after a delay, reverses at a wall touch, and answers a release by the first block
 * whose screen is the current one. A right answer destroys the choice and the gap kind, then
 * creates the card and the advancer. A wrong one only plays a clip, so the choice can be tapped
 * again.
 */
#include "behaviours/floating_choice.h"

#include "runtime/world.h"

namespace ts {

void FloatingChoice::resolve(Params& p, Resolver& r) {
  bool any_right = false;
  for (auto& b : p.answer_blocks) {
    r(b.screen);
    any_right = any_right || b.right;
  }
  // Checked only when some block is right, since on_release uses these three kinds on that path
  // alone.
  if (any_right && (p.card.empty() || p.gap.empty() || p.advancer.empty()))
    r.error("a right answer needs its card, gap and advancer");
  r(p.card);
  ts::resolve(p.clip, r);
  r(p.gap);
  r(p.advancer);
  ts::resolve(p.wrong_clip, r);
  r(p.wall);
  require_delay(p.rise_delay, "rise delay", r);
}

void FloatingChoice::on_create(World& world) { world.set_timer(*this, 0, p_.rise_delay); }

void FloatingChoice::on_timer(World&, int index) {
  if (index == 0) vspeed = -p_.rise_speed;
}

// Only the sign changes: at a rise speed of 1, vspeed goes from -1 to 1 and back.
void FloatingChoice::on_touch(World&, Instance&) { vspeed = -vspeed; }

void FloatingChoice::on_release(World& world) {
  const AnswerBlock* block = nullptr;
  for (const auto& b : p_.answer_blocks)
    if (b.screen.id == world.screen()) {
      block = &b;
      break;
    }
  if (!block) {
    if (p_.wrong_elsewhere) play(world, p_.wrong_clip);
    return;
  }
  if (!block->right) {
    play(world, p_.wrong_clip);
    return;
  }
  world.destroy(*this);
  world.destroy_kind(p_.gap.id);
  world.create(p_.card.id, block->gap_x, p_.card_y, 0);
  world.create(p_.advancer.id, p_.advancer_x, p_.advancer_y, 0);
  play(world, p_.clip);
}

}  // namespace ts
