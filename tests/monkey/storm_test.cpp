// A storm of pointer events on every screen of the order: downs, ups and moves
// in any order, on the instances, anywhere inside, past the edges, negative,
// huge and fractional. Every run ends with status 0 and no sanitizer report.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <random>
#include <sstream>

#include "platform/headless/headless.h"
#include "support/scenario.h"

namespace ts::test {
namespace {

// A seed from the screen's name, the same on every machine.
std::uint64_t seed_of(const std::string& name) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

class Storm {
 public:
  Storm(const std::vector<Dumped>& instances, std::uint64_t seed) : instances_(instances), rng_(seed) {}

  std::string input(int frames) {
    std::ostringstream in;
    in.precision(17);
    static const char* verbs[] = {"down", "up", "move"};
    for (int f = 1; f < frames; ++f) {
      for (int n = static_cast<int>(rng_() % 4); n > 0; --n) {
        const char* verb = verbs[rng_() % 3];
        const auto [x, y] = point();
        in << f << ' ' << verb << ' ' << x << ' ' << y << '\n';
      }
    }
    return in.str();
  }

 private:
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

  std::pair<double, double> point() {
    switch (rng_() % 6) {
      case 0:  // on an instance, a little off its centre
        if (!instances_.empty()) {
          const Dumped& d = instances_[rng_() % instances_.size()];
          return {d.cx() + uniform(-3, 3), d.cy() + uniform(-3, 3)};
        }
        [[fallthrough]];
      case 1:  // anywhere inside, fractional
        return {uniform(0, 1920), uniform(0, 1080)};
      case 2:  // on and just past the edges
        return {static_cast<double>(rng_() % 3) * 960 - 1 + static_cast<double>(rng_() % 3),
                static_cast<double>(rng_() % 3) * 540 - 1 + static_cast<double>(rng_() % 3)};
      case 3:  // outside, negative
        return {uniform(-5000, 0), uniform(-5000, 6000)};
      case 4:  // huge, either sign
        return {uniform(-1, 1) * std::pow(10.0, uniform(6, 300)), uniform(-1, 1) * std::pow(10.0, uniform(6, 300))};
      default:  // tiny fractions around zero
        return {uniform(-1e-9, 1e-9), uniform(-0.5, 0.5)};
    }
  }

  const std::vector<Dumped>& instances_;
  std::mt19937_64 rng_;
};

TEST(Storm, EveryScreenOfTheOrderRunsThroughAStormOfPointerEvents) {
  const RealContent& r = real();
  const auto& screens = r.content.screens;
  // At least 300,000 frames in all, however many screens there are.
  const int frames = static_cast<int>(300000 / screens.size()) + 1;
  std::int64_t total = 0;
  for (size_t i = 0; i < screens.size(); ++i) {
    SCOPED_TRACE(screens[i].name);
    HeadlessRun run;
    run.start = static_cast<ScreenId>(i);
    run.frames = frames;
    run.seed = seed_of(screens[i].name);
    std::istringstream in(Storm(dump_screen(screens[i].name), *run.seed).input(frames));
    run.input = parse_input(in, "storm");
    ASSERT_EQ(run.input.error, "");
    std::ostringstream out;
    ASSERT_EQ(run_headless(r.content, r.registry, run, out), 0);
    const std::string trace = out.str();
    ASSERT_FALSE(trace.empty());
    // A tap on a close button may end the app before the last frame.
    const auto last = trace.rfind('\n', trace.size() - 2);
    const std::string last_line = trace.substr(last == std::string::npos ? 0 : last + 1);
    total += last_line.find(" end\n") != std::string::npos ? std::stoll(last_line) + 1 : frames;
  }
  std::cout << "storm: " << total << " frames on " << screens.size() << " screens\n";
  EXPECT_GE(total, 100000);
}

}  // namespace
}  // namespace ts::test
