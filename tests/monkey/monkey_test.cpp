// A child tapping, dragging and sliding at random on every screen: the app
// keeps running, and one seed gives one trace.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <tuple>

#include "support/scenario.h"

namespace ts::test {
namespace {

// Taps and drags aimed at the screen's instances, with some strays.
std::string random_input(const std::vector<Dumped>& instances, std::uint64_t seed, int frames) {
  std::mt19937_64 rng(seed);
  std::ostringstream in;
  auto pick = [&](double& x, double& y) { std::tie(x, y) = random_point(rng, instances, 5); };
  for (int f = 1; f + 6 < frames; f += 2 + static_cast<int>(rng() % 6)) {
    double x, y, tx, ty;
    pick(x, y);
    pick(tx, ty);
    in << f << " down " << x << ' ' << y << '\n';
    in << f + 1 << " move " << (x + tx) / 2 << ' ' << (y + ty) / 2 << '\n';
    in << f + 2 << " up " << (rng() % 2 ? tx : x) << ' ' << (rng() % 2 ? ty : y) << '\n';
  }
  return in.str();
}

TEST(Monkey, EveryScreenSurvivesRandomTapsAndDrags) {
  for (const Screen& s : real().content.screens) {
    SCOPED_TRACE(s.name);
    const auto instances = dump_screen(s.name);
    const auto trace = run(random_input(instances, std::hash<std::string>{}(s.name), 240),
                           {s.name, 240, 7});
    ASSERT_FALSE(trace.empty());
  }
}

TEST(Monkey, OneSeedGivesOneTraceAcrossScreens) {
  // From the main menu the taps wander through menus, lessons and exercises.
  const auto instances = dump_screen("rm_menu");
  const std::string input = random_input(instances, 99, 3000);
  const auto a = run(input, {"rm_menu", 3000, 5});
  const auto b = run(input, {"rm_menu", 3000, 5});
  EXPECT_EQ(a, b);
  EXPECT_GT(with_verb(a, "screen").size(), 1u);
}

}  // namespace
}  // namespace ts::test
