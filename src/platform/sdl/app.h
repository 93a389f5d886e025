// The desktop app: a window, its frame loop, the pointer, sound and device.
#pragma once

#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/audio.h"
#include "platform/sdl/device.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/stage.h"
#include "platform/sdl/window_output.h"
#include "runtime/world.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct SDL_Surface;

namespace ts::sdl {

// What is made ahead, while the display opens: a screen's pictures (by this
// maker) and the pixels to compose the largest screen in.
struct PicturesAhead {
  ScreenId screen = kNone;
  std::unique_ptr<PictureMaker> maker;
  MadeFrames made;
  std::unique_ptr<PixelPages> composed;
};

// The bytes that the largest screen takes at one pixel a unit.
std::size_t composed_bytes(const Content& content);
// SDL's software renderer draws the window without trying an accelerated one
// (a renderer named by SDL_RENDER_DRIVER is the user's choice and stays).
bool software_renderer_chosen();

struct DesktopOptions {
  ScreenId start = 0;
  std::optional<std::uint64_t> seed;
  std::filesystem::path clips_dir;
  bool sound = true;
  bool hidden = false;      // no window on the desktop (screenshots)
  bool exact_size = false;  // the window at the screen's own size (screenshots)
  std::size_t picture_bytes = 12u << 20;  // pictures kept ready to draw
  std::shared_ptr<PicturesAhead> ahead;   // else the first screen's are made while the window opens
};

// Opens SDL's video (and the display) while `meanwhile` runs on another
// thread; returns when both are done. The window opens later on this thread;
// a display that could not be opened is reported then.
void open_video_while(const std::function<void()>& meanwhile);

class DesktopApp {
 public:
  DesktopApp(const Content& content, const Registry& registry, DesktopOptions options);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Set when no window could be made; nothing else works then.
  const std::string& error() const { return error_; }

  // Handles waiting events, runs one frame and, with `present`, shows it when
  // it differs from what is shown. False once the window closed or the app ended.
  bool step(bool present = true);
  // Sleeps until the next frame is due, at the current screen's frame rate.
  // While no frame could change anything, sleeps until input comes or work
  // falls due, and counts the frames it slept (at most `most` of them).
  void wait_for_next_frame(std::int64_t most = INT64_MAX);
  // Draws the latest whole frame and writes it as a PNG; false with a message.
  bool save_screenshot(const std::string& file, std::string& message);

  // For checks: the composed screen as ARGB8888 pixels, drawn again whole
  // first with `redraw` (with every texture made again with `fresh`).
  std::vector<std::uint32_t> screen_pixels(bool redraw = false, bool fresh = false);
  // For checks: the window's pixels where the app draws them itself (the
  // software path; empty otherwise), after showing it whole with `whole`.
  std::vector<std::uint32_t> window_pixels(bool whole = false);
  SDL_Window* window() const { return window_; }

  // The SDL renderer drawing the window ("software", "opengl", ...).
  std::string renderer_name() const;

  World& world() { return *world_; }
  SdlAudio* audio() { return audio_.get(); }
  const Stage& stage() const { return *stage_; }
  std::int64_t presents() const { return presents_; }

  // A window pixel to screen units (the pointer's mapping).
  Point window_to_screen(double wx, double wy) const;

  // Ends the process with `status`: the sound stops cleanly, and the window,
  // its pixels and the display connection go with the process, which the
  // system takes down faster than closing each.
  [[noreturn]] void end_process(int status);

 private:
  void handle(const SDL_Event& event);
  // Draws what changed into the composed screen, readied for the window.
  const Damage& compose();
  SDL_Surface* read_composed(std::string& message);
  void queue(PointerEvent::Type type, Point at);
  void toggle_fullscreen();
  int screen_w() const;
  int screen_h() const;

  const Content& content_;
  DesktopOptions options_;
  std::string error_;
  bool sdl_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // none when the app draws the window's pixels itself
  std::unique_ptr<WindowOutput> output_;
  double scale_ = 1;  // the composed screen's pixels per screen unit
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<SdlAudio> audio_;
  SilentAudio silent_;
  SdlDevice device_;
  NoAds ads_;
  StderrLog log_;
  std::unique_ptr<World> world_;

  FrameRecorder recorder_;
  std::vector<DrawCall> latest_;  // the last whole frame's calls
  bool latest_canvas_changed_ = false;
  bool have_latest_ = false;
  ScreenId heap_screen_ = kNone;  // the screen shown when the heap was last trimmed
  std::vector<DrawCall> shown_;   // what the window shows
  bool redraw_ = true;            // the window needs a full present
  std::int64_t presents_ = 0;
  bool quit_ = false;

  std::vector<PointerEvent> pending_;
  std::optional<std::int64_t> finger_;  // the one finger that is the pointer
  std::chrono::steady_clock::time_point due_{};
  std::chrono::steady_clock::time_point last_shown_{};  // the last present
};

}  // namespace ts::sdl
