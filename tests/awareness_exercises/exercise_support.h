// Small helpers for the awareness exercise scenarios.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace ts::test {

std::vector<Dumped> of_kind(const std::vector<Dumped>& dump, const std::string& kind);

// Input lines: a tap at a point; a drag that presses, moves to the target and releases there.
std::string tap_at(double x, double y, std::int64_t frame);
std::string tap_on(const Dumped& d, std::int64_t frame);
std::string drag(const Dumped& from, double x, double y, std::int64_t frame);

// The input lines ordered by frame, keeping the order of lines of one frame.
std::string in_order(const std::string& input);

// The trace lines of one verb from `frame` on.
std::vector<std::string> from_frame(const std::vector<std::string>& trace, std::int64_t frame,
                                    const std::string& verb);

}  // namespace ts::test
