// Small helpers for the awareness exercise scenarios.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace ts::test {

std::string tap_on(const Dumped& d, std::int64_t frame);
std::string drag(const Dumped& from, double x, double y, std::int64_t frame);

}  // namespace ts::test
