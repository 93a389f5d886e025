/*
 * Runs a headless scenario on a copy of the real content with one extra instance placed on a
 * screen, and returns what the run printed, split into lines.
 */
#include "english_support.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/headless/input.h"

namespace ts::test {

Lines run_with(const Extra& extra, const std::string& input, const RunOptions& options) {
  const RealContent& r = real();
  // The change below is made to this copy, so the shared content keeps its screens as they were
  // for later tests.
  Content content = r.content;
  const ScreenId screen = content.screen_id(extra.screen);
  const KindId kind = r.registry.find(extra.kind);
  // An unknown name stops here, before kNone could be used as an index into screens.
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
