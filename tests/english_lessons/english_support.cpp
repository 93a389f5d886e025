/*
 * Builds timed press and release lines for a scenario's input, and picks lines and dumped
 * instances out of the trace that a run returns.
 */
#include "english_support.h"

#include <gtest/gtest.h>

namespace ts::test {

std::string down_at(double x, double y, std::int64_t frame) {
  return std::to_string(frame) + " down " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::string up_at(double x, double y, std::int64_t frame) {
  return std::to_string(frame) + " up " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::string hold(const std::string& screen, const std::string& kind, std::int64_t frame,
                 std::int64_t up) {
  auto [x, y] = centre_of(screen, kind);
  // The dump shares the press's frame, so it shows the pressed state.
  return down_at(x, y, frame) + std::to_string(frame) + " dump\n" + up_at(x, y, up);
}

Lines plays(const Lines& trace) { return with_verb(trace, "play"); }

Lines lines_naming(const Lines& trace, const std::string& word) {
  Lines out;
  for (const auto& l : trace) {
    const auto at = l.find(" " + word);
    // Matches whole words: snd_a is found before a space or at the line's end, but not inside
    // snd_apple.
    if (at != std::string::npos &&
        (at + 1 + word.size() == l.size() || l[at + 1 + word.size()] == ' '))
      out.push_back(l);
  }
  return out;
}

Dumped dumped(const Lines& trace, std::int64_t frame, const std::string& kind) {
  for (const auto& d : parse_dump(lines_at(trace, frame)))
    if (d.kind == kind) return d;
  // Records a failure without ending the test; the caller goes on with an empty Dumped.
  ADD_FAILURE() << "no " << kind << " in the dump of frame " << frame;
  return {};
}

}  // namespace ts::test
