// Start-up: registering every kind, loading and checking the whole real content
// (or reading the pack the build writes of it); and a generated screen of 200,000 placements, to keep the loader linear in
// the length of one array.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/register_all.h"
#include "content/loader.h"
#include "content/packed.h"

namespace {

namespace fs = std::filesystem;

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

void BM_PackedContentLoad(benchmark::State& state) {
  for (auto _ : state) {
    ts::Registry registry;
    ts::register_all(registry);
    ts::LoadResult r = ts::load_packed_content(TS_CONTENT_PACK, registry);
    if (!r.content) {
      state.SkipWithError("the packed content does not load");
      break;
    }
    benchmark::DoNotOptimize(r.content->screens.data());
  }
}
BENCHMARK(BM_PackedContentLoad)->Unit(benchmark::kMillisecond);

void BM_RegisterKinds(benchmark::State& state) {
  for (auto _ : state) {
    ts::Registry registry;
    ts::register_all(registry);
    benchmark::DoNotOptimize(registry.size());
  }
}
BENCHMARK(BM_RegisterKinds)->Unit(benchmark::kMillisecond);

// A content folder of one screen holding `count` placements of obj_dot.
fs::path long_screen(int count) {
  const fs::path dir = fs::temp_directory_path() / ("ts_bench_long_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "content.json") << R"({"files": ["a.json"]})";
  std::ofstream a(dir / "a.json");
  a << R"({"screens": [{"name": "rm_long", "instances": [)";
  for (int i = 0; i < count; ++i)
    a << (i ? "," : "") << R"({"kind": "obj_dot", "x": )" << i % 1920 << R"(, "y": )" << i % 1080 << "}";
  a << "]}]}";
  return dir;
}

void BM_ContentLoadLongArray(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const fs::path dir = long_screen(count);
  for (auto _ : state) {
    ts::Registry registry;
    registry.add_plain("obj_dot");
    ts::LoadResult r = ts::load_content(dir, registry);
    if (!r.content || r.content->screens[0].instances.size() != static_cast<size_t>(count)) {
      state.SkipWithError("the generated content does not load");
      break;
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_ContentLoadLongArray)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
