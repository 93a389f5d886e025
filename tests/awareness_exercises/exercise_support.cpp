/*
 * Builds tap and drag input from a dumped picture's own cx() and cy(), so scenarios need not
 * repeat coordinates.
 */
#include "exercise_support.h"

#include <algorithm>
#include <sstream>

namespace ts::test {

std::string tap_on(const Dumped& d, std::int64_t frame) { return tap_at(d.cx(), d.cy(), frame); }

std::string drag(const Dumped& from, double x, double y, std::int64_t frame) {
  return drag(from.cx(), from.cy(), x, y, frame);
}

}  // namespace ts::test
