// Numbers as the trace prints them: at most 3 decimals, no trailing zeros.
#pragma once

#include <string>

namespace ts {

std::string format_number(double value);

}  // namespace ts
