#include "platform/headless/input.h"

#include <cmath>
#include <sstream>

namespace ts {

namespace {

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// The JSON record of an `ad` line; a `#` inside a string is not a comment.
std::optional<nlohmann::json> ad_record(const std::string& rest) {
  auto whole = nlohmann::json::parse(rest, nullptr, false);
  if (!whole.is_discarded()) return whole;
  for (size_t pos = rest.find('#'); pos != std::string::npos; pos = rest.find('#', pos + 1)) {
    auto part = nlohmann::json::parse(rest.substr(0, pos), nullptr, false);
    if (!part.is_discarded()) return part;
  }
  return std::nullopt;
}

}  // namespace

InputScript parse_input(std::istream& in, const std::string& name) {
  InputScript script;
  std::string raw;
  int number = 0;
  std::int64_t last = -1;
  auto fail = [&](const std::string& why) {
    script.error = name + ":" + std::to_string(number) + ": " + why;
    script.lines.clear();
    return script;
  };
  while (std::getline(in, raw)) {
    ++number;
    std::istringstream words(raw);
    std::string frame_text, verb;
    if (!(words >> frame_text) || frame_text[0] == '#') continue;
    InputLine line;
    try {
      size_t used = 0;
      line.frame = std::stoll(frame_text, &used);
      if (used != frame_text.size() || line.frame < 0) throw std::invalid_argument("frame");
    } catch (const std::exception&) {
      return fail("expected a frame number, found \"" + frame_text + "\"");
    }
    if (line.frame < last) return fail("frame " + frame_text + " comes after frame " + std::to_string(last));
    last = line.frame;
    if (!(words >> verb) || verb[0] == '#') return fail("missing verb");
    std::string rest;
    std::getline(words, rest);
    if (const auto hash = verb.find('#'); hash != std::string::npos) {
      verb.resize(hash);  // "5 dump# note"
      rest.clear();
    }
    if (verb == "ad") {
      auto record = ad_record(trim(rest));
      if (!record) return fail("the ad record is not valid JSON");
      line.verb = InputLine::Verb::ad;
      line.record = std::move(*record);
    } else {
      const auto hash = rest.find('#');
      if (hash != std::string::npos) rest.resize(hash);
      std::istringstream args(rest);
      if (verb == "down" || verb == "up" || verb == "move") {
        line.verb = verb == "down" ? InputLine::Verb::down
                    : verb == "up" ? InputLine::Verb::up
                                   : InputLine::Verb::move;
        std::string extra;
        if (!(args >> line.x >> line.y) || !std::isfinite(line.x) || !std::isfinite(line.y))
          return fail(verb + " needs X and Y");
        if (args >> extra) return fail("unexpected \"" + extra + "\"");
      } else if (verb == "dump") {
        line.verb = InputLine::Verb::dump;
        if (!trim(rest).empty()) return fail("dump takes nothing");
      } else if (verb == "canvas") {
        line.verb = InputLine::Verb::canvas;
        line.file = trim(rest);
        if (line.file.empty()) return fail("canvas needs a file name");
      } else {
        return fail("unknown verb \"" + verb + "\"");
      }
    }
    script.lines.push_back(std::move(line));
  }
  return script;
}

}  // namespace ts
