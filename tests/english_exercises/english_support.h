// Small helpers for the English exercise scenarios.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace ts::test {

using Lines = std::vector<std::string>;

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
Lines from_frame(const Lines& trace, std::int64_t frame, const std::string& verb);

// Like run(), on the real content with one more instance placed on a screen.
struct Extra {
  std::string screen, kind;
  double x = 0, y = 0;
};
Lines run_with(const Extra& extra, const std::string& input, const RunOptions& options);

}  // namespace ts::test
