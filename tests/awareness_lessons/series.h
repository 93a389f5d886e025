// The awareness lesson series: where each is entered, its back button and the
// kinds that stand on its screens.
#pragma once

#include <string>
#include <vector>

namespace ts::test {

struct Series {
  std::string entry;  // the screen its menu button leads to
  std::string back;   // the back button on each of its screens
  std::vector<std::string> kinds;
};

const std::vector<Series>& lesson_series();

// The names of a series' screens: the entry and the screens after it in the
// screen order, while they hold kinds of the series.
std::vector<std::string> screens_of(const Series& series);

}  // namespace ts::test
