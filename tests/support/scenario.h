// Scenario runs for tests: the real content, input lines in, trace lines out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/content_model.h"
#include "runtime/registry.h"

namespace ts::test {

// The registry of every section and the real content, loaded once.
struct RealContent {
  Registry registry;
  Content content;
};
const RealContent& real();
// A copy of its own: kinds that remember state between screens start afresh.
std::unique_ptr<RealContent> load_real();

struct RunOptions {
  std::string start;                   // a screen name; empty: the first screen
  std::optional<std::int64_t> frames;  // run frames 0 to N-1
  std::optional<std::uint64_t> seed;
  bool skip_idle = false;                  // count idle frames instead of running them
  std::int64_t* frames_skipped = nullptr;  // adds how many were counted
};

// Runs the headless app on the real content with these input lines.
std::vector<std::string> run(const std::string& input, const RunOptions& options);
std::vector<std::string> run(const RealContent& real, const std::string& input,
                             const RunOptions& options);

// Trace lines of one frame, or those that start with a verb ("play", "screen").
std::vector<std::string> lines_at(const std::vector<std::string>& trace, std::int64_t frame);
std::vector<std::string> with_verb(const std::vector<std::string>& trace, const std::string& verb);
bool contains(const std::vector<std::string>& trace, const std::string& line);

// One instance line of a dump, taken apart.
struct Dumped {
  std::string kind;
  double x = 0, y = 0, xscale = 1, yscale = 1;
  int depth = 0;
  double left = 0, top = 0, right = 0, bottom = 0;
  std::vector<std::pair<std::string, std::string>> fields;
  double cx() const { return (left + right) / 2; }
  double cy() const { return (top + bottom) / 2; }
  std::string field(const std::string& name) const;
};
std::vector<Dumped> parse_dump(const std::vector<std::string>& trace);

// The instances of a screen as it stands after `frames` frames (default: its first).
std::vector<Dumped> dump_screen(const std::string& screen, std::int64_t frame = 0);
// A random point for random input: one time in `stray_one_in` anywhere on the
// 1920x1080 screen, else the centre of one of `instances`.
template <class Rng>
std::pair<double, double> random_point(Rng& rng, const std::vector<Dumped>& instances,
                                       unsigned stray_one_in) {
  if (instances.empty() || rng() % stray_one_in == 0)
    return {static_cast<double>(rng() % 1920), static_cast<double>(rng() % 1080)};
  const Dumped& d = instances[rng() % instances.size()];
  return {d.cx(), d.cy()};
}

// The centre of the first instance of `kind` on `screen` at its first frame.
std::pair<double, double> centre_of(const std::string& screen, const std::string& kind);
// "F down X Y\nF+1 up X Y\n" at the centre of the kind on the screen.
std::string tap(const std::string& screen, const std::string& kind, std::int64_t frame);

// The instances of `kind` in a dump.
std::vector<Dumped> of_kind(const std::vector<Dumped>& dump, const std::string& kind);
// The single instance of `kind` on `screen` at `frame`; fails the test when not one.
Dumped only(const std::string& screen, const std::string& kind, std::int64_t frame = 0);

// Input lines: a tap at a point (down, then up a frame later); a drag that
// presses, moves to the target a frame later and releases there the frame after.
std::string tap_at(double x, double y, std::int64_t frame);
std::string drag(double x0, double y0, double x1, double y1, std::int64_t frame);

// Input lines put in rising frame order (a stable sort, so one frame keeps its order).
std::string in_order(const std::string& input);

// The trace lines of one verb from `frame` on.
std::vector<std::string> from_frame(const std::vector<std::string>& trace, std::int64_t frame,
                                    const std::string& verb);

// Runs the real binary with arguments; its exit status, stdout and stderr.
struct Process {
  int status = -1;
  std::string out, err;
};
Process run_binary(const std::vector<std::string>& args, const std::string& stdin_text = "");

}  // namespace ts::test
