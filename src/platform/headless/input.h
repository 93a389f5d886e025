// The headless input script: `FRAME VERB ARGS` lines, frames in rising order.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ts {

// The last frame an input line or --frames may name, and the longest input line.
inline constexpr std::int64_t kMaxFrame = 1'000'000'000;
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

struct InputLine {
  enum class Verb { down, up, move, ad, dump, canvas };
  std::int64_t frame = 0;
  Verb verb = Verb::dump;
  double x = 0, y = 0;
  nlohmann::json record;  // ad
  std::string file;       // canvas
};

struct InputScript {
  std::vector<InputLine> lines;
  std::string error;  // one line; empty when the script is good
};

InputScript parse_input(std::istream& in, const std::string& name);

}  // namespace ts
