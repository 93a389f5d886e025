#include "english_support.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/headless/input.h"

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
  return found.empty() ? Dumped{} : found.front();
}

std::string tap_at(double x, double y, std::int64_t frame) {
  std::ostringstream s;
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

std::string in_order(const std::string& input) {
  Lines lines;
  std::istringstream split(input);
  for (std::string l; std::getline(split, l);)
    if (!l.empty()) lines.push_back(l);
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return std::stoll(a) < std::stoll(b); });
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

Lines from_frame(const Lines& trace, std::int64_t frame, const std::string& verb) {
  Lines out;
  for (const auto& l : with_verb(trace, verb))
    if (std::stoll(l) >= frame) out.push_back(l);
  return out;
}

Lines run_with(const Extra& extra, const std::string& input, const RunOptions& options) {
  const RealContent& r = real();
  Content content = r.content;
  const ScreenId screen = content.screen_id(extra.screen);
  const KindId kind = r.registry.find(extra.kind);
  if (screen == kNone || kind == kNone) throw std::runtime_error("no " + extra.screen + " or " + extra.kind);
  content.screens[screen].instances.push_back({.kind = kind, .x = extra.x, .y = extra.y});
  HeadlessRun h;
  h.start = content.screen_id(options.start);
  h.frames = options.frames;
  h.seed = options.seed;
  std::istringstream in(in_order(input));
  h.input = parse_input(in, "scenario");
  std::ostringstream out;
  run_headless(content, r.registry, h, out);
  Lines lines;
  std::istringstream split(out.str());
  for (std::string l; std::getline(split, l);) lines.push_back(l);
  return lines;
}

}  // namespace ts::test
