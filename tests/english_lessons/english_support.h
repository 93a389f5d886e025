// Small helpers for the English lesson scenarios.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace ts::test {

using Lines = std::vector<std::string>;

// Input lines at a point.
std::string down_at(double x, double y, std::int64_t frame);
std::string up_at(double x, double y, std::int64_t frame);
// Presses the kind on the screen in `frame`, dumps in that frame and lets go in `up`.
std::string hold(const std::string& screen, const std::string& kind, std::int64_t frame,
                 std::int64_t up);

// The lines with a verb, optionally only those naming a clip.
Lines plays(const Lines& trace);
Lines lines_naming(const Lines& trace, const std::string& word);

// The first instance of a kind in a dump of a frame.
Dumped dumped(const Lines& trace, std::int64_t frame, const std::string& kind);

}  // namespace ts::test
