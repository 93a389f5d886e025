// The command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ts {

struct Options {
  bool headless = false;
  bool list_screens = false;
  std::string content_dir;
  std::string start;
  std::optional<std::int64_t> frames;
  std::string input;  // a file, or "-" for standard input
  std::optional<std::uint64_t> seed;
  std::string screenshot;
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line; empty when the command line is good
};

ParsedOptions parse_options(const std::vector<std::string>& args);

}  // namespace ts
