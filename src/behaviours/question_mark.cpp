/*
 * Creates a wall of one kind at each listed point, all at the same depth; an empty list creates
 * none.
 */
#include "behaviours/question_mark.h"

#include "runtime/world.h"

namespace ts {

void QuestionMark::resolve(Params& p, Resolver& r) {
  if (p.wall.empty()) r.error("no wall kind");
  r(p.wall);
}

void QuestionMark::on_create(World& world) {
  for (const Point& at : p_.walls) world.create(p_.wall.id, at.x, at.y, p_.depth);
}

}  // namespace ts
