// A frame of the busiest real screen (the one with the most placed instances),
// without a trace: the runtime's own cost per frame.
#include <benchmark/benchmark.h>

#include "app/register_all.h"
#include "content/loader.h"
#include "runtime/world.h"

namespace {

class NullPainter : public ts::Painter {
 public:
  void picture(ts::PictureId, int, double, double, double, double) override {}
  void canvas(ts::CanvasId, const ts::Canvas&, double, double) override {}
};

void BM_BusiestRealScreen(benchmark::State& state) {
  ts::Registry registry;
  ts::register_all(registry);
  ts::LoadResult loaded = ts::load_content(TS_CONTENT_DIR, registry);
  if (!loaded.content) {
    state.SkipWithError("the real content does not load");
    return;
  }
  const ts::Content& content = *loaded.content;
  ts::ScreenId busiest = 0;
  for (ts::ScreenId s = 0; s < static_cast<ts::ScreenId>(content.screens.size()); ++s)
    if (content.screens[s].instances.size() > content.screens[busiest].instances.size()) busiest = s;
  state.SetLabel(content.screens[busiest].name + ", " +
                 std::to_string(content.screens[busiest].instances.size()) + " instances");

  ts::World world(content, registry, {}, 1);
  NullPainter painter;
  world.start(busiest);
  std::int64_t frames = 0;
  for (auto _ : state) {
    world.run_frame(painter);
    ++frames;
    if (world.ended()) {
      state.SkipWithError("the screen ends the app");
      break;
    }
    // A screen that moves on by itself is started again, to keep measuring it.
    if (world.screen() != busiest) {
      state.PauseTiming();
      world.goto_screen(busiest);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_BusiestRealScreen);

}  // namespace
