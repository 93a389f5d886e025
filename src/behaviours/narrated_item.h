// An item without press feedback that says its clip by itself a few frames
// after it is created, and says it again from the start after a release.
#pragma once

#include <string>

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

// What a speaker stops when its screen ends.
enum class ScreenEndMode { own_clip, all_clips, nothing };

void stop(World& world, ScreenEndMode mode, ClipId own);

class NarratedItem : public Instance {
 public:
  struct Params {
    ClipRef clip{};
    int delay = 8;  // frames from creation to the first play
    int priority = 0;
    bool press_stops_all = false;    // a press on it stops every clip
    bool release_stops_own = true;   // a release stops its own clip first
    int replay_delay = 4;            // frames from a release to the replay
    ScreenEndMode screen_end = ScreenEndMode::own_clip;
  };
  // The spoken instruction of a tap exercise: first said after 15 frames, a
  // press stops all clips, a release says it again 10 frames later without
  // stopping anything, and it plays on past the end of its screen.
  static Params instruction(std::string clip);

  static void resolve(Params& p, Resolver& r);
  explicit NarratedItem(const Params& p) : p_(p) {}

  void on_create(World& world) override;
  void on_timer(World& world, int index) override;
  void on_press(World& world) override;
  void on_release(World& world) override;
  void on_screen_end(World& world) override;

 private:
  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
