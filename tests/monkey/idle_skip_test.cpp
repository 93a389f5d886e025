// Frames that would change nothing are counted instead of run, as the desktop
// does while it sleeps: every screen's trace and dumps stay the same.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <tuple>

#include "support/scenario.h"

namespace ts::test {
namespace {

// Taps, drags and strokes on the screen's instances with long pauses between,
// so timers run out and chains finish, and a dump after each pause.
std::string sparse_input(const std::vector<Dumped>& instances, std::uint64_t seed, int frames) {
  std::mt19937_64 rng(seed);
  std::ostringstream in;
  auto pick = [&](double& x, double& y) { std::tie(x, y) = random_point(rng, instances, 4); };
  for (int f = 1 + static_cast<int>(rng() % 40); f + 12 < frames;) {
    double x, y, tx, ty;
    pick(x, y);
    pick(tx, ty);
    in << f << " down " << x << ' ' << y << '\n';
    const int held = static_cast<int>(rng() % 8);
    for (int k = 1; k <= held; ++k)
      in << f + k << " move " << x + (tx - x) * k / held << ' ' << y + (ty - y) * k / held << '\n';
    in << f + held + 1 << " up " << (held ? tx : x) << ' ' << (held ? ty : y) << '\n';
    f += held + 2 + static_cast<int>(rng() % 150);
    in << f - 1 << " dump\n";
  }
  return in.str();
}

// Two copies of the content, so that what a kind remembers between screens
// grows the same way in both runs.
struct TwoRuns {
  std::unique_ptr<RealContent> all = load_real(), counted = load_real();
};

TEST(IdleSkip, EveryScreenKeepsItsTraceWhenIdleFramesAreCounted) {
  TwoRuns two;
  std::int64_t skipped = 0, frames = 0;
  for (const Screen& s : real().content.screens) {
    SCOPED_TRACE(s.name);
    const std::string input =
        sparse_input(dump_screen(s.name), std::hash<std::string>{}(s.name) ^ 3, 900);
    const auto run_all = run(*two.all, input, {s.name, 900, 11});
    const auto counted = run(*two.counted, input, {s.name, 900, 11, true, &skipped});
    ASSERT_EQ(run_all, counted);
    frames += 900;
  }
  // Most screens rest between taps; the comparison must have had idle frames to count.
  EXPECT_GT(skipped, frames / 4);
}

TEST(IdleSkip, ALongRunAcrossScreensKeepsItsTrace) {
  // No frame limit: the run ends 600 frames after the last line, skipped or not.
  // The menu's buttons but its close button, which would end the run.
  auto buttons = dump_screen("rm_menu");
  std::erase_if(buttons, [](const Dumped& d) { return d.kind == "obj_btn_close"; });
  const std::string input = sparse_input(buttons, 21, 6000);
  TwoRuns two;
  std::int64_t skipped = 0;
  const auto run_all = run(*two.all, input, {"rm_menu", std::nullopt, 4});
  const auto counted = run(*two.counted, input, {"rm_menu", std::nullopt, 4, true, &skipped});
  EXPECT_EQ(run_all, counted);
  EXPECT_GE(with_verb(run_all, "screen").size(), 3u);
  EXPECT_GT(skipped, 1000);
}

}  // namespace
}  // namespace ts::test
