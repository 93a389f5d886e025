// Small helpers for the English exercise scenarios.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace ts::test {

using Lines = std::vector<std::string>;

// Like run(), on the real content with one more instance placed on a screen.
struct Extra {
  std::string screen, kind;
  double x = 0, y = 0;
};
Lines run_with(const Extra& extra, const std::string& input, const RunOptions& options);

}  // namespace ts::test
