/*
 * Merges the rows of several series into one ChoiceTile entry per tile name, then answers a tap by
 * comparing the current screen with those the entry lists. add_choice_tiles fills in screen names,
 * resolve passes them to the Resolver and checks the praise clips, and on_release compares only
 * ids, so it relies on resolve having run first.
 */
#include "awareness/choice_tile.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "runtime/registry.h"
#include "runtime/world.h"

namespace ts {

void ChoiceTile::resolve(Params& p, Resolver& r) {
  r(p.right);
  r(p.leads_to);
  resolve_each(p.wrong, r);
  ts::resolve(p.wrong_clip, r);
  // Places count from 0, so 393 + 5 = 398 clips is the least that passes; with 397 the last praise
  // place, 397, would lie past the end.
  const auto clips = static_cast<int>(r.content().clips.size());
  if (clips < kFirstPraise + kPraiseCount)
    r.error("the praise clips need places " + std::to_string(kFirstPraise) + " to " +
            std::to_string(kFirstPraise + kPraiseCount - 1) + " but the clip list holds only " +
            std::to_string(clips));
}

void ChoiceTile::on_release(World& world) {
  const ScreenId here = world.screen();
  if (p_.right.resolved() && p_.right.id == here) {
    // The offsets 0 to 4 give clips 393 to 397. They are spelled out here, so a change to
    // kPraiseCount needs the same change in this list.
    world.play(kFirstPraise + world.random().choose({0, 1, 2, 3, 4}), p_.praise_priority);
    if (p_.leads_to.resolved()) world.goto_screen(p_.leads_to.id);
    else world.goto_next();
    return;
  }
  if (std::any_of(p_.wrong.begin(), p_.wrong.end(), [&](const ScreenRef& s) { return s.id == here; }))
    play(world, p_.wrong_clip);
}

namespace awareness {

void add_choice_tiles(Registry& registry, const std::vector<MatchingSeries>& series) {
  // Keyed by tile name, because a tile can appear on many screens and in more than one series.
  // obj_match_apple, for example, ends up right on one screen and wrong on four.
  std::map<std::string, ChoiceTile::Params> tiles;
  auto named_once = [](const ChoiceTile::Params& p, const std::string& screen) {
    return p.right.name != screen &&
           std::none_of(p.wrong.begin(), p.wrong.end(), [&](const ScreenRef& s) { return s.name == screen; });
  };
  for (const MatchingSeries& s : series) {
    for (const MatchingScreen& m : s) {
      ChoiceTile::Params& right = tiles[m.right];
      if (!right.right.empty()) throw std::logic_error(m.right + " is right on two screens");
      if (!named_once(right, m.screen)) throw std::logic_error(m.right + " twice on " + m.screen);
      right.right = m.screen;
      // Compares addresses to spot the series' last screen, so m must stay a reference into s.
      // Other tiles keep leads_to empty and go to the next screen.
      if (&m == &s.back()) right.leads_to = s.front().screen;
      for (const std::string& w : m.wrong) {
        ChoiceTile::Params& wrong = tiles[w];
        if (!named_once(wrong, m.screen)) throw std::logic_error(w + " twice on " + m.screen);
        wrong.wrong.emplace_back(m.screen);
      }
    }
  }
  // Registration waits until every series has been read, so a repeated name throws before any tile
  // is registered.
  for (auto& [kind, params] : tiles) registry.add_family<ChoiceTile>(kind, std::move(params));
}

}  // namespace awareness
}  // namespace ts
