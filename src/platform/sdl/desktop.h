// The desktop front end: a window, sound and the pointer, on SDL2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/content_model.h"
#include "runtime/registry.h"

namespace ts {

struct DesktopRun {
  ScreenId start = 0;
  std::optional<std::int64_t> frames;  // with screenshot: render frame N-1
  std::optional<std::uint64_t> seed;
  std::string screenshot;              // a PNG path, or empty
  std::filesystem::path build_dir;     // where the generated clips are
};

// Returns the exit status.
int run_desktop(const Content& content, const Registry& registry, const DesktopRun& run);

}  // namespace ts
