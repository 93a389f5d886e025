// The desktop app visiting every screen of the real content: the time of a
// visit and the resident memory once all were seen (pictures made, clips played).
// Run under a display (Xvfb) with LIBGL_ALWAYS_SOFTWARE=1 for the usual figures.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <unistd.h>

#include "app/register_all.h"
#include "content/loader.h"
#include "platform/sdl/app.h"

namespace {

double resident_mb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_VisitEveryScreen(benchmark::State& state) {
  ts::Registry registry;
  ts::register_all(registry);
  auto loaded = ts::load_content(TS_CONTENT_DIR, registry);
  if (!loaded.content) {
    state.SkipWithError("the content does not load");
    return;
  }
  const ts::Content& content = *loaded.content;
  ts::sdl::DesktopOptions options;
  options.clips_dir = std::string(TS_BUILD_DIR) + "/clips";
  options.picture_bytes = static_cast<std::size_t>(state.range(1)) << 20;
  ts::sdl::DesktopApp app(content, registry, options);
  if (!app.error().empty()) {
    state.SkipWithError(app.error().c_str());
    return;
  }
  const double at_start = resident_mb();
  const int frames_per_screen = static_cast<int>(state.range(0));
  std::int64_t visits = 0;
  std::size_t most_pictures = 0;  // with no room to keep any: the most one screen draws
  for (auto _ : state) {
    for (ts::ScreenId s = 0; s < static_cast<ts::ScreenId>(content.screens.size()); ++s) {
      app.world().goto_screen(s);
      for (int f = 0; f < frames_per_screen; ++f) app.step();
      most_pictures = std::max(most_pictures, app.stage().picture_bytes());
      ++visits;
    }
  }
  state.counters["screens"] = static_cast<double>(content.screens.size());
  state.counters["rss_start_mb"] = at_start;
  state.counters["rss_after_all_mb"] = resident_mb();
  malloc_trim(0);  // what the allocator still holds but no longer uses
  state.counters["rss_trimmed_mb"] = resident_mb();
  state.counters["pictures_kept"] = app.stage().pictures_kept();
  state.counters["picture_mb"] = app.stage().picture_bytes() / (1024.0 * 1024.0);
  state.counters["picture_mb_most"] = most_pictures / (1024.0 * 1024.0);
  if (app.audio()) state.counters["clip_mb"] = app.audio()->cached_bytes() / (1024.0 * 1024.0);
  state.SetItemsProcessed(visits);
}
// Frames per screen, and the picture cache in MB (12: the app's own; 0 keeps
// only what a frame draws, so picture_mb_most is the most a screen needs).
BENCHMARK(BM_VisitEveryScreen)->Args({20, 0})->Args({20, 12})->Args({20, 32})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
