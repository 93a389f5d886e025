// A small world for family tests: screens, clips and kinds made in code,
// pointer input by frame, and a trace of screens and clips.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/registry.h"
#include "runtime/world.h"

namespace ts::test {

struct Place {
  std::string kind;
  double x = 0, y = 0;
  int depth = 0;
  double scale = 1;
};

struct ScreenSpec {
  std::string name;
  std::vector<Place> placed;
};

// Records "F play CLIP P", "F stop CLIP", "F stopall" and "F screen NAME".
class Recorder : public AudioPlayer, public WorldObserver {
 public:
  void play(ClipId clip, int priority) override;
  void stop(ClipId clip) override;
  void stop_all() override;
  void screen_started(ScreenId screen) override;

  const Content* content = nullptr;
  const World* world = nullptr;
  std::vector<std::string> lines;

 private:
  std::string frame() const;
};

class Stage {
 public:
  Registry registry;
  // Pictures by kind name; every other kind shows a 100 x 100 box centred on its origin.
  // "wall" is 1400 x 20, centred.
  std::map<std::string, std::string> pictures;

  // Binds the registry (failing the test on a missing name) and starts the first screen.
  void build(const std::vector<ScreenSpec>& screens, const std::vector<std::string>& clips,
             std::uint64_t seed = 1);
  // The messages of binding these rows, for tests of bad rows.
  std::vector<std::string> bind_errors(const std::vector<ScreenSpec>& screens,
                                       const std::vector<std::string>& clips);

  void down(std::int64_t frame, double x, double y);
  void up(std::int64_t frame, double x, double y);
  void move(std::int64_t frame, double x, double y);
  // Down in `frame`, up in the next, at one point.
  void tap(std::int64_t frame, double x, double y);

  // Runs frames until frame `last` has run.
  void run_to(std::int64_t last);

  World& world() { return *world_; }
  Instance* first(const std::string& kind) const;
  int count(const std::string& kind) const;
  const std::vector<std::string>& trace() const { return recorder_.lines; }
  // The trace lines of one frame.
  std::vector<std::string> at(std::int64_t frame) const;
  // The trace lines with this verb ("play", "screen", ...).
  std::vector<std::string> verb(const std::string& v) const;
  std::string screen_name() const;

 private:
  void make_content(const std::vector<ScreenSpec>& screens, const std::vector<std::string>& clips);

  Content content_;
  Recorder recorder_;
  std::unique_ptr<World> world_;
  std::multimap<std::int64_t, PointerEvent> input_;
};

}  // namespace ts::test
