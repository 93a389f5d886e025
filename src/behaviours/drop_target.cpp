/*
 * Creates one instance for each resolved kind in its list when it is destroyed, skipping
 * unresolved entries.
 */
#include "behaviours/drop_target.h"

#include "runtime/world.h"

namespace ts {

void DropTarget::resolve(Params& p, Resolver& r) { resolve_each(p.creates, r); }

void DropTarget::on_destroy(World& world) {
  for (const auto& k : p_.creates)
    if (k.resolved()) world.create(k.id, x, y, p_.depth);
}

}  // namespace ts
