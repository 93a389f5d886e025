#include "exercise_support.h"

#include <algorithm>
#include <sstream>

namespace ts::test {

std::vector<Dumped> of_kind(const std::vector<Dumped>& dump, const std::string& kind) {
  std::vector<Dumped> out;
  for (const auto& d : dump)
    if (d.kind == kind) out.push_back(d);
  return out;
}

std::string tap_at(double x, double y, std::int64_t frame) {
  std::ostringstream s;
  s << frame << " down " << x << ' ' << y << '\n' << frame + 1 << " up " << x << ' ' << y << '\n';
  return s.str();
}

std::string tap_on(const Dumped& d, std::int64_t frame) { return tap_at(d.cx(), d.cy(), frame); }

std::string drag(const Dumped& from, double x, double y, std::int64_t frame) {
  std::ostringstream s;
  s << frame << " down " << from.cx() << ' ' << from.cy() << '\n'
    << frame + 1 << " move " << x << ' ' << y << '\n'
    << frame + 2 << " up " << x << ' ' << y << '\n';
  return s.str();
}

std::string in_order(const std::string& input) {
  std::vector<std::string> lines;
  std::istringstream in(input);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return std::stoll(a) < std::stoll(b); });
  std::string out;
  for (const auto& l : lines) out += l + '\n';
  return out;
}

std::vector<std::string> from_frame(const std::vector<std::string>& trace, std::int64_t frame,
                                    const std::string& verb) {
  std::vector<std::string> out;
  for (const auto& l : with_verb(trace, verb))
    if (std::stoll(l) >= frame) out.push_back(l);
  return out;
}

}  // namespace ts::test
