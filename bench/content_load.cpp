// Start-up: registering every kind, loading and checking the whole real content.
#include <benchmark/benchmark.h>

#include "app/register_all.h"
#include "content/loader.h"

namespace {

void BM_ContentLoad(benchmark::State& state) {
  for (auto _ : state) {
    ts::Registry registry;
    ts::register_all(registry);
    ts::LoadResult r = ts::load_content(TS_CONTENT_DIR, registry);
    if (!r.content) {
      state.SkipWithError("the real content does not load");
      break;
    }
    benchmark::DoNotOptimize(r.content->screens.data());
  }
}
BENCHMARK(BM_ContentLoad)->Unit(benchmark::kMillisecond);

}  // namespace
