// The navigation button: grows while pressed, clicks on release, acts a few frames later.
#pragma once

#include <optional>
#include <string>

#include "runtime/instance.h"
#include "runtime/registry.h"
#include "runtime/types.h"

namespace ts::frame {

enum class ButtonAction { go_to, next, previous, end, share, open };
enum class ButtonTiming { delayed, immediate };

class TapButton : public Instance {
 public:
  struct Params {
    ButtonAction action = ButtonAction::go_to;
    ScreenRef target;              // go_to only
    std::string text;              // the shared text or the opened address
    int delay = 4;                 // frames from release to action
    double growth = 0.3;
    ClipRef click = "snd_button";  // empty: no click
    bool stop_all_on_press = false;
    std::optional<int> depth;      // set at creation; none keeps the layout's
    ButtonTiming timing = ButtonTiming::delayed;
  };
  static constexpr int kClickPriority = 0;

  explicit TapButton(const Params& params) : params_(params) {}
  static void resolve(Params& params, Resolver& resolve);

  void on_create(World& world) override;
  void on_press(World& world) override;
  void on_release(World& world) override;
  void on_leave(World& world) override;
  void on_timer(World& world, int index) override;
  unsigned hooks() const override { return kHookLeave; }
  void describe(Fields& fields) const override;

 private:
  void restore();
  void act(World& world);

  const Params& params_;  // the registry's row, which outlives every instance
  double dx_ = 1, dy_ = 1;
};

}  // namespace ts::frame
