/*
 * Plays a prompt at creation and, after build_delay, creates the kinds of the table row for the
 * current screen: one line on top and the choices below, in the same columns.
 */
#include "behaviours/pattern_builder.h"

#include "runtime/world.h"

namespace ts {

void PatternBuilder::resolve(Params& p, Resolver& r) {
  ts::resolve(p.prompt, r);
  require_delay(p.build_delay, "build delay", r);
  for (auto& row : p.table) {
    r(row.screen);
    for (auto& k : row.top) r(k);
    for (auto& k : row.choices) r(k);
  }
}

void PatternBuilder::on_create(World& world) {
  play(world, p_.prompt);
  world.set_timer(*this, 0, p_.build_delay);
}

void PatternBuilder::on_timer(World& world, int index) {
  if (index != 0) return;
  for (const Row& row : p_.table) {
    if (row.screen.id != world.screen()) continue;
    // An unresolved slot is skipped without shifting the others: the third kind stays at x 1520
    // with the default columns.
    for (int i = 0; i < 3; ++i)
      if (row.top[i].resolved()) world.create(row.top[i].id, p_.columns[i], p_.top_y, 0);
    for (int i = 0; i < 3; ++i)
      if (row.choices[i].resolved()) world.create(row.choices[i].id, p_.columns[i], p_.choice_y, 0);
    // The first matching row wins; a later row for the same screen is not built.
    return;
  }
}

}  // namespace ts
