// Small pieces that the behaviour families share: a clip with its priority,
// stop modes, and tests over lists of kinds.
#pragma once

#include <utility>
#include <vector>

#include "runtime/registry.h"
#include "runtime/types.h"

namespace ts {

class World;

// A clip and the priority it is played with; an empty clip plays nothing.
struct Sound {
  ClipRef clip{};
  int priority = 0;

  // Rows spell a sound {clip, priority}. A constructor rather than aggregate
  // initialisation: GCC 12 at -O3 takes the aggregate's string for uninitialised.
  Sound() = default;
  Sound(ClipRef c, int p = 0) : clip(std::move(c)), priority(p) {}  // NOLINT

  bool empty() const { return clip.empty(); }
};

// What a release and a screen end stop: the kind's own clip or every clip.
enum class StopMode { own_clip, all_clips };

void resolve(Sound& sound, Resolver& r);
void resolve_each(std::vector<KindRef>& kinds, Resolver& r);
void resolve_each(std::vector<ScreenRef>& screens, Resolver& r);

// A delay that a timer counts must be at least one frame.
void require_delay(int frames, const char* what, Resolver& r);

void play(World& world, const Sound& sound);
void stop(World& world, StopMode mode, ClipId own);

// True when no instance of any of the kinds exists.
bool none_left(const World& world, const std::vector<KindRef>& kinds);

}  // namespace ts
