// A world on the real content driven by hand, for buttons that no screen of
// the content is guaranteed to hold: place one, press it, read the trace.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/trace.h"
#include "runtime/world.h"

namespace ts::test {

class Stage {
 public:
  // Starts the screen and runs its first frame (frame 0).
  explicit Stage(const std::string& screen);

  // Creates an instance of the kind on the current screen, outside any handler.
  Instance& place(const std::string& kind, double x, double y);
  // Runs one frame with these pointer events.
  void frame(std::vector<PointerEvent> events = {});
  void frames(int count);
  void down(double x, double y) { frame({{PointerEvent::Type::down, x, y}}); }
  void up(double x, double y) { frame({{PointerEvent::Type::up, x, y}}); }

  World& world() { return *world_; }
  std::string screen() const;
  std::vector<std::string> trace() const;

 private:
  std::ostringstream out_;
  TraceOut trace_out_{out_};
  TraceAudio audio_;
  TraceDevice device_{trace_out_};
  TraceLog log_{trace_out_};
  SimulatedAds ads_{trace_out_};
  TraceObserver observer_;
  std::unique_ptr<World> world_;
};

}  // namespace ts::test
