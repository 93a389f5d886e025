/*
 * Gives the behaviour families shared helpers, some run while rows are resolved to report or look
 * up names, others during play to act on the resolved ids.
 */
#include "behaviours/common.h"

#include <string>

#include "runtime/world.h"

namespace ts {

void resolve(Sound& sound, Resolver& r) { r(sound.clip); }

void resolve_each(std::vector<KindRef>& kinds, Resolver& r) {
  for (auto& k : kinds) r(k);
}

void resolve_each(std::vector<ScreenRef>& screens, Resolver& r) {
  for (auto& s : screens) r(s);
}

void require_delay(int frames, const char* what, Resolver& r) {
  if (frames < 1) r.error(std::string(what) + " " + std::to_string(frames) + " is below 1");
}

void play(World& world, const Sound& sound) {
  // A sound left empty has no resolved clip and is passed over, so callers need not test for it.
  if (sound.clip.resolved()) world.play(sound.clip.id, sound.priority);
}

// The own id is used only for own_clip; all_clips ignores it.
void stop(World& world, StopMode mode, ClipId own) {
  if (mode == StopMode::all_clips) world.stop_all();
  else world.stop(own);
}

// Unresolved kinds are skipped, so an empty list, or one with nothing resolved, counts as none
// left.
bool none_left(const World& world, const std::vector<KindRef>& kinds) {
  for (const auto& k : kinds)
    if (k.resolved() && world.exists(k.id)) return false;
  return true;
}

}  // namespace ts
