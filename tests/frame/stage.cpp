/*
 * Runs a world on the real content one frame at a time and collects its trace as text. The
 * constructor connects the world to the tracing services, starts the named screen and runs frame
 * 0, so the next frame run is frame 1. Unknown screen and kind names throw, which ends the test
 * that used them.
 */
#include "stage.h"

#include <stdexcept>

#include "support/scenario.h"

namespace ts::test {
namespace {

class NoPainter : public Painter {
 public:
  void picture(PictureId, int, double, double, double, double) override {}
  void canvas(CanvasId, const Canvas&, double, double) override {}
};

}  // namespace

Stage::Stage(const std::string& screen)
    : audio_(trace_out_, real().content), observer_(trace_out_, real().content, ads_) {
  const RealContent& r = real();
  world_ = std::make_unique<World>(r.content, r.registry,
                                   Services{&audio_, &device_, &ads_, &log_, &observer_}, 1);
  // Attached before the start and the first frame, which already write trace lines.
  trace_out_.attach(world_.get());
  const ScreenId id = r.content.screen_id(screen);
  if (id == kNone) throw std::runtime_error("no screen " + screen);
  world_->start(id);
  frame();
}

Instance& Stage::place(const std::string& kind, double x, double y) {
  const KindId id = real().registry.find(kind);
  if (id == kNone) throw std::runtime_error("no kind " + kind);
  return world_->create(id, x, y);
}

void Stage::frame(std::vector<PointerEvent> events) {
  // Queued before the frame runs, so that this very frame handles them.
  for (const auto& e : events) world_->queue_pointer(e);
  NoPainter painter;
  world_->run_frame(painter);
}

void Stage::frames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

std::string Stage::screen() const { return real().content.screens[world_->screen()].name; }

std::vector<std::string> Stage::trace() const {
  std::vector<std::string> lines;
  std::istringstream split(out_.str());
  for (std::string l; std::getline(split, l);) lines.push_back(l);
  return lines;
}

}  // namespace ts::test
