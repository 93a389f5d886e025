// The desktop front end: a window, sound and the pointer, on SDL2.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <optional>
#include <string>

#include "runtime/content_model.h"
#include "runtime/registry.h"

namespace ts {

namespace sdl {
struct PicturesAhead;
}

struct DesktopRun {
  ScreenId start = 0;
  std::optional<std::int64_t> frames;  // with screenshot: render frame N-1
  std::optional<std::uint64_t> seed;
  std::string screenshot;              // a PNG path, or empty
  std::filesystem::path build_dir;     // where the generated clips are
  std::shared_ptr<sdl::PicturesAhead> ahead;  // from open_display_while, or none
};

// Opens the display while `load` runs on another thread. `load` gives the
// content and its first screen (or no content), and that screen's pictures
// are then made on the same thread, for run_desktop, while the display may
// still be opening. A display that could not be opened is reported by run_desktop.
std::shared_ptr<sdl::PicturesAhead> open_display_while(
    const std::function<std::pair<const Content*, ScreenId>()>& load);

// Returns the exit status; a window closed by the user ends the process.
int run_desktop(const Content& content, const Registry& registry, const DesktopRun& run);

}  // namespace ts
