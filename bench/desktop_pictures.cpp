// The first frames of every picture placed on a screen, made from their
// drawings as the app makes them ahead of a screen: the first screen, the
// main menu, a screen of body parts and the screen with the most icons.
#include <benchmark/benchmark.h>

#include "app/register_all.h"
#include "content/loader.h"
#include "platform/sdl/stage.h"

namespace {

const ts::Content& content() {
  static const auto loaded = [] {
    ts::Registry registry;
    ts::register_all(registry);
    return ts::load_content(TS_CONTENT_DIR, registry);
  }();
  return *loaded.content;
}

// The screen with the most placed pictures drawn from icons.
ts::ScreenId most_icons(const ts::Content& c) {
  ts::ScreenId best = 0;
  std::size_t best_n = 0;
  for (ts::ScreenId s = 0; s < static_cast<ts::ScreenId>(c.screens.size()); ++s) {
    std::size_t n = 0;
    for (const ts::Placement& p : c.screens[s].instances) {
      const ts::PictureId id = p.picture != ts::kNone ? p.picture
                               : p.kind >= 0 ? c.kind_picture[p.kind] : ts::kNone;
      if (id != ts::kNone && !c.pictures[id].frames.empty() && !c.pictures[id].frames[0].icon.empty()) ++n;
    }
    if (n > best_n) best = s, best_n = n;
  }
  return best;
}

void BM_MakePlacedPictures(benchmark::State& state, const char* name) {
  const ts::Content& c = content();
  const ts::ScreenId screen = name ? c.screen_id(name) : most_icons(c);
  if (screen == ts::kNone) {
    state.SkipWithError("no such screen");
    return;
  }
  ts::sdl::PictureMaker maker;
  std::size_t frames = 0;
  for (auto _ : state) {
    const ts::sdl::MadeFrames made = ts::sdl::make_placed_pictures(maker, c, screen);
    frames = made.size();
    benchmark::DoNotOptimize(made);
  }
  state.SetLabel(c.screens[screen].name + ", " + std::to_string(frames) + " frames");
}
BENCHMARK_CAPTURE(BM_MakePlacedPictures, splash, "rm_splash")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakePlacedPictures, main_menu, "rm_menu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakePlacedPictures, body_parts, "rm_matching_hbp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakePlacedPictures, most_icons, nullptr)->Unit(benchmark::kMillisecond);

}  // namespace
