/*
 * Builds the input text for simulated taps and drags and filters dumps and traces for the tests.
 * Each input line ends in a newline, so the results can be joined with +.
 */
#include "maths_support.h"

#include <sstream>

#include <gtest/gtest.h>

namespace ts::test {

std::vector<Dumped> of_kind(const std::vector<Dumped>& dump, const std::string& kind) {
  std::vector<Dumped> out;
  for (const auto& d : dump)
    if (d.kind == kind) out.push_back(d);
  return out;
}

Dumped only(const std::string& screen, const std::string& kind, std::int64_t frame) {
  auto found = of_kind(dump_screen(screen, frame), kind);
  EXPECT_EQ(found.size(), 1u) << kind << " on " << screen;
  // EXPECT_EQ records a failure but carries on, so an empty result needs a default Dumped here
  // instead of front() on an empty vector.
  return found.empty() ? Dumped{} : found.front();
}

std::string tap_at(double x, double y, std::int64_t frame) {
  std::ostringstream s;
  // The stream writes six significant digits by default, so 1234.567 becomes 1234.57.
  s << frame << " down " << x << ' ' << y << '\n' << frame + 1 << " up " << x << ' ' << y << '\n';
  return s.str();
}

std::string drag(double x0, double y0, double x1, double y1, std::int64_t frame) {
  std::ostringstream s;
  s << frame << " down " << x0 << ' ' << y0 << '\n'
    << frame + 1 << " move " << x1 << ' ' << y1 << '\n'
    << frame + 2 << " up " << x1 << ' ' << y1 << '\n';
  return s.str();
}

std::vector<std::string> from_frame(const std::vector<std::string>& trace, std::int64_t frame,
                                    const std::string& verb) {
  std::vector<std::string> out;
  // stoll reads the leading frame number and stops at the space: "15 play snd_kite 0" gives 15.
  for (const auto& l : with_verb(trace, verb))
    if (std::stoll(l) >= frame) out.push_back(l);
  return out;
}

}  // namespace ts::test
