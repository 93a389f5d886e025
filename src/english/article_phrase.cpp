/*
 * Speaks a two-part phrase through a chain of timers. A release arms timer 0, which plays the
 * article and arms timer 1, which plays the word. The scale saved in on_create is the one both
 * release and leave go back to.
 */
#include "english/article_phrase.h"

#include "runtime/world.h"

namespace ts {

void ArticlePhrase::resolve(Params& p, Resolver& r) {
  if (p.article_clip.empty()) r.error("no article clip");
  if (p.word_clip.empty()) r.error("no word clip");
  r(p.article_clip);
  r(p.word_clip);
  require_delay(p.article_gap, "article gap", r);
  require_delay(p.reply_delay, "reply delay", r);
}

void ArticlePhrase::on_create(World&) {
  dx = xscale;
  dy = yscale;
}

void ArticlePhrase::on_press(World& world) {
  xscale += p_.growth;
  yscale += p_.growth;
  world.stop_all();
}

void ArticlePhrase::on_release(World& world) {
  restore();
  world.set_timer(*this, 0, p_.reply_delay);
}

// Undoes the growth without arming a timer, so leaving alone starts no phrase.
void ArticlePhrase::on_leave(World&) { restore(); }

void ArticlePhrase::on_timer(World& world, int index) {
  if (index == 0) {
    world.play(p_.article_clip.id, p_.priority);
    // Counted from the article's start: with the defaults the word comes 4 + 15 = 19 frames after
    // the release.
    world.set_timer(*this, 1, p_.article_gap);
  } else if (index == 1) {
    world.play(p_.word_clip.id, p_.priority);
  }
}

void ArticlePhrase::on_screen_end(World& world) { world.stop_all(); }

void ArticlePhrase::describe(Fields& fields) const {
  fields.add("dx", dx);
  fields.add("dy", dy);
}

void ArticlePhrase::restore() {
  xscale = dx;
  yscale = dy;
}

}  // namespace ts
