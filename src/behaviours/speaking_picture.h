// A picture that swells while pressed and says its word a few frames after a release.
#pragma once

#include <optional>

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class SpeakingPicture : public Instance {
 public:
  struct Params {
    ClipRef clip{};
    int priority = 0;
    double growth = 0.3;
    StopMode stop_mode = StopMode::own_clip;
    std::optional<int> create_depth{};
    int reply_delay = 4;
  };
  static void resolve(Params& p, Resolver& r);
  explicit SpeakingPicture(const Params& p);

  void on_create(World& world) override;
  void on_press(World& world) override;
  void on_release(World& world) override;
  void on_leave(World& world) override;
  void on_timer(World& world, int index) override;
  void on_screen_end(World& world) override;
  unsigned hooks() const override { return kHookLeave; }
  void describe(Fields& fields) const override;

  double dx = 1, dy = 1;

 protected:
  // The row's values, resolved; shared with the self-speaking variant.
  struct Speech {
    ClipId clip = kNone;
    int priority = 0;
    double growth = 0.3;
    StopMode stop_mode = StopMode::own_clip;
    std::optional<int> create_depth{};
    int reply_delay = 4;
  };
  explicit SpeakingPicture(const Speech& speech) : speech_(speech) {}
  void restore();

  Speech speech_;
};

}  // namespace ts
