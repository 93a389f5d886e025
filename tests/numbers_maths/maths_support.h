// Small helpers for the numbers and maths scenarios.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace ts::test {

// The instances of `kind` in a dump.
std::vector<Dumped> of_kind(const std::vector<Dumped>& dump, const std::string& kind);
// The single instance of `kind` on `screen` at `frame`; fails the test when not one.
Dumped only(const std::string& screen, const std::string& kind, std::int64_t frame = 0);

// Input lines: a tap at a point; a drag that presses, moves to the target and releases there.
std::string tap_at(double x, double y, std::int64_t frame);
std::string drag(double x0, double y0, double x1, double y1, std::int64_t frame);

// The trace lines of one verb from `frame` on.
std::vector<std::string> from_frame(const std::vector<std::string>& trace, std::int64_t frame,
                                    const std::string& verb);

}  // namespace ts::test
