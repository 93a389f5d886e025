/*
 * Prints a double with three decimals, then trims it; infinities and NaN get fixed words.
 */
#include "runtime/format.h"

#include <cmath>
#include <cstdio>

namespace ts {

std::string format_number(double value) {
  if (!std::isfinite(value)) return value != value ? "nan" : (value > 0 ? "inf" : "-inf");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", value);
  std::string s(buf);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // -0.0001 prints as "-0.000" and is trimmed to "-0".
  if (s == "-0") s = "0";
  return s;
}

}  // namespace ts
