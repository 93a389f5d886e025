// Headless frames per second on a screen of 30 instances built in code: 20
// idle pictures, 5 that step and 5 whose timers re-arm every 10 frames.
#include <benchmark/benchmark.h>

#include "runtime/world.h"

namespace {

class Stepper : public ts::Instance {
 public:
  void on_step(ts::World&) override { x += 0.5; }
  unsigned hooks() const override { return ts::kHookStep; }
};

// Its timer is set for 10 frames at creation and set again by its own handler, which keeps it
// going. Each firing flips xscale between 1 and 1.3.
class Ticker : public ts::Instance {
 public:
  void on_create(ts::World& w) override { w.set_timer(*this, 0, 10); }
  void on_timer(ts::World& w, int) override {
    xscale = xscale > 1 ? 1 : 1.3;
    w.set_timer(*this, 0, 10);
  }
};

class Button : public ts::Instance {
 public:
  void on_leave(ts::World&) override { xscale = yscale = 1; }
  unsigned hooks() const override { return ts::kHookLeave; }
};

// Counting the calls gives the loop a result that can be handed to DoNotOptimize, at almost no
// cost per picture.
class NullPainter : public ts::Painter {
 public:
  void picture(ts::PictureId, int, double, double, double, double) override { ++drawn; }
  void canvas(ts::CanvasId, const ts::Canvas&, double, double) override {}
  long drawn = 0;
};

struct Scene {
  ts::Registry registry;
  ts::Content content;

  // The order matters: kinds are registered first because place() looks them up by name and
  // kind_picture is sized from the registry. The registry is bound last, once the content is
  // filled and indexed.
  Scene() {
    registry.add_plain("obj_picture");
    registry.add_kind<Stepper>("obj_stepper");
    registry.add_kind<Ticker>("obj_ticker");
    registry.add_kind<Button>("obj_button");
    content.pictures.push_back({"spr_box", 100, 100, 50, 50, {ts::Drawing{}}});
    ts::Screen s;
    s.name = "rm_busy";
    auto place = [&](const char* kind, int n) {
      for (int i = 0; i < n; ++i) {
        ts::Placement p;
        p.kind = registry.find(kind);
        // x goes by the instances placed so far over all calls, y and depth by the index within
        // this call. The first button is the 19th instance, so it stands at x = 60 * 18 = 1080, y
        // = 0, depth 0.
        p.x = 60.0 * static_cast<double>(s.instances.size());
        p.y = 100.0 * (i % 7);
        p.depth = i % 3;
        s.instances.push_back(p);
      }
    };
    // The 18 plain pictures and 2 buttons are the 20 idle instances. The buttons have only a leave
    // handler, so they do nothing by themselves.
    place("obj_picture", 18);
    place("obj_button", 2);
    place("obj_stepper", 5);
    place("obj_ticker", 5);
    content.screens.push_back(s);
    // Gives each registered kind picture 0, spr_box. A kind added after this line would have no
    // entry.
    content.kind_picture.assign(registry.size(), 0);
    content.index();
    registry.bind(content);
  }
};

void BM_HeadlessFrames(benchmark::State& state) {
  Scene scene;
  ts::World world(scene.content, scene.registry, {}, 1);
  NullPainter painter;
  world.start(0);
  // Run once before timing, to keep the screen's first frame out of the figures.
  world.run_frame(painter);
  std::int64_t frames = 0;
  for (auto _ : state) {
    // A pointer move now and then, as a child's finger would.
    if ((frames & 63) == 0) world.queue_pointer({ts::PointerEvent::Type::move, 30.0 * (frames & 7), 100});
    world.run_frame(painter);
    ++frames;
  }
  state.SetItemsProcessed(frames);
  benchmark::DoNotOptimize(painter.drawn);
}
BENCHMARK(BM_HeadlessFrames);

}  // namespace
