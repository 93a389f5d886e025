/*
 * Connects the program to the SDL front end: one function prepares the first screen's pictures
 * while the display opens, the other runs the app. A run either takes one screenshot and returns,
 * or steps until the window closes or the frame limit is reached.
 */
#include "platform/sdl/desktop.h"

#include <climits>
#include <iostream>

#include "platform/sdl/app.h"

namespace ts {

std::shared_ptr<sdl::PicturesAhead> open_display_while(
    const std::function<std::pair<const Content*, ScreenId>()>& load) {
  auto ahead = std::make_shared<sdl::PicturesAhead>();
  // Only the software renderer composes in pixels of our own.
  const bool software = sdl::software_renderer_chosen();
  // The function captures local variables by reference, and the maker is read right after this
  // call, so the loading must be complete when it returns. Without content the maker stays null,
  // and the caller gets no pictures.
  sdl::open_video_while([&] {
    const auto [content, first] = load();
    if (!content) return;
    if (software) ahead->composed = std::make_unique<sdl::PixelPages>(sdl::composed_bytes(*content));
    ahead->maker = std::make_unique<sdl::PictureMaker>();
    ahead->made = sdl::make_placed_pictures(*ahead->maker, *content, first);
    ahead->screen = first;
  });
  return ahead->maker ? ahead : nullptr;
}

int run_desktop(const Content& content, const Registry& registry, const DesktopRun& run) {
  sdl::DesktopOptions options;
  options.start = run.start;
  options.seed = run.seed;
  options.clips_dir = run.build_dir / "clips";
  options.ahead = run.ahead;
  const bool screenshot = !run.screenshot.empty();
  if (screenshot) {
    // One still picture: no sound, no pacing, the window at the screen's size.
    options.sound = false;
    options.hidden = true;
    options.exact_size = true;
  }
  sdl::DesktopApp app(content, registry, options);
  if (!app.error().empty()) {
    std::cerr << "tinyscholar: " << app.error() << '\n';
    return 2;
  }
  if (screenshot) {
    // A screenshot needs run.frames to be set. N steps are made, fewer if the app stops early, and
    // the picture is taken after the last.
    for (std::int64_t f = 0; f < *run.frames; ++f)
      if (!app.step(false)) break;
    std::string message;
    if (!app.save_screenshot(run.screenshot, message)) {
      std::cerr << "tinyscholar: " << message << '\n';
      return 2;
    }
    return 0;
  }
  while (app.step()) {
    if (run.frames && app.world().frame() + 1 >= *run.frames) break;
    // Frame N-1 runs: the frames before it may be slept.
    app.wait_for_next_frame(run.frames ? *run.frames - 2 - app.world().frame() : INT64_MAX);
  }
  app.end_process(0);
}

}  // namespace ts
