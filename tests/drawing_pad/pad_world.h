// A world on a content folder, driven one frame per pointer event, for the
// drawing pad's tests. Each world has its own registry, so its remembered tools
// start unset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawing_pad/notepad.h"
#include "runtime/world.h"

namespace ts::test {

inline const char* const kPadFixture = TS_PAD_DATA;

class PadWorld : public AudioPlayer, public Painter {
 public:
  // `all_sections`: register every section (for the real content), else the pad's only.
  PadWorld(const std::string& dir, const std::string& start, bool all_sections = false);
  ~PadWorld() override;

  // Each runs one frame (the event first).
  void frame();
  void down(double x, double y);
  void up(double x, double y);
  void move(double x, double y);
  void tap(double x, double y) {
    down(x, y);
    up(x, y);
  }
  // The screen changes now; the next frame starts it.
  void go(const std::string& screen);

  World& world() { return *world_; }
  drawing_pad::Notepad& pad();
  Canvas& canvas();
  // The canvas pixel under a screen point.
  Rgba under(double x, double y) { return canvas().at(static_cast<int>(x) - 192, static_cast<int>(y)); }
  int clicks() const;

  struct Drawn {
    std::string picture;
    int frame;
    double x, y, scale;
  };
  std::vector<Drawn> drawn;  // the pictures of the last frame, in order
  std::vector<std::string> plays;

  // AudioPlayer, Painter.
  void play(ClipId clip, int priority) override;
  void stop(ClipId) override {}
  void stop_all() override {}
  void picture(PictureId picture, int frame, double x, double y, double xscale, double) override;
  void canvas(CanvasId, const Canvas&, double, double) override { ++canvas_draws; }
  int canvas_draws = 0;

 private:
  struct Loaded;
  std::unique_ptr<Loaded> loaded_;
  std::unique_ptr<World> world_;
};

}  // namespace ts::test
