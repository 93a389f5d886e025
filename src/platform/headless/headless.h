// Runs the app frame by frame without a window, printing the trace.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "platform/headless/input.h"
#include "runtime/content_model.h"
#include "runtime/registry.h"

namespace ts {

struct HeadlessRun {
  ScreenId start = 0;
  std::optional<std::int64_t> frames;  // run frames 0 to N-1
  std::optional<std::uint64_t> seed;
  InputScript input;
  // Count idle frames up to the next input line instead of running them, as
  // the desktop does while it sleeps; the trace stays the same.
  bool skip_idle = false;
  std::int64_t* frames_skipped = nullptr;  // when set, how many were counted
};

// Returns the exit status.
int run_headless(const Content& content, const Registry& registry, const HeadlessRun& run,
                 std::ostream& out);

}  // namespace ts
