#include "platform/sdl/app.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/sdl/png_file.h"
#include "platform/sdl/renderer_choice.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ts::sdl {

namespace {

// Opens SDL's video. On X11, SDL opens an input method, and Xlib then parses
// the locale's whole compose table (some 10 ms); the app takes no typed text,
// so Xlib is pointed at an empty table while SDL opens the display, unless the
// user chose one. Nothing started later sees the change; `meanwhile` runs on
// another thread that starts after the change and ends before it is undone.
bool init_video(const std::function<void()>& meanwhile = nullptr) {
  const bool skip_compose = !SDL_getenv("XCOMPOSEFILE");
  if (skip_compose) setenv("XCOMPOSEFILE", "/dev/null", 0);
  std::jthread other;
  if (meanwhile) other = std::jthread(meanwhile);
  const bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (other.joinable()) other.join();
  if (skip_compose) unsetenv("XCOMPOSEFILE");
  return ok;
}

// With no display SDL falls back to a driver that draws nowhere; a window
// nobody sees is no window. Asked for by name, such a driver stays.
bool no_display(bool hidden) {
#ifdef __linux__
  return !hidden && !SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY");
#else
  return false;
#endif
}

std::pair<int, int> largest_screen(const Content& content) {
  int w = content.screens.empty() ? 1920 : 1, h = content.screens.empty() ? 1080 : 1;
  for (const Screen& s : content.screens) {
    w = std::max(w, s.width);
    h = std::max(h, s.height);
  }
  return {w, h};
}

}  // namespace

bool software_renderer_chosen() {
  return !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && gl_is_software(SDL_getenv("LIBGL_ALWAYS_SOFTWARE"));
}

std::size_t composed_bytes(const Content& content) {
  const auto [w, h] = largest_screen(content);
  return static_cast<std::size_t>(w) * 4 * h;
}

void open_video_while(const std::function<void()>& meanwhile) {
  if (no_display(false)) meanwhile();
  else init_video(meanwhile);
}

DesktopApp::DesktopApp(const Content& content, const Registry& registry, DesktopOptions options)
    : content_(content), options_(std::move(options)) {
#ifdef __GLIBC__
  // Pictures and clips are buffers of tens to hundreds of kilobytes, made and
  // dropped in any order: give each back to the system when freed instead of
  // letting the heap keep the holes.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
  const ScreenId first = options_.start >= 0 && options_.start < static_cast<ScreenId>(content.screens.size())
                             ? options_.start
                             : 0;
  // The first screen's pictures, made ahead or else while SDL opens the
  // window; the thread is joined before the stage takes them, or on any early return.
  std::unique_ptr<PictureMaker> maker;
  MadeFrames made;
  std::jthread making;
  std::unique_ptr<PixelPages> composed;
  if (options_.ahead && options_.ahead->maker) {
    composed = std::move(options_.ahead->composed);
    maker = std::move(options_.ahead->maker);
    if (options_.ahead->screen == first) made = std::move(options_.ahead->made);
    options_.ahead.reset();
  } else {
    maker = std::make_unique<PictureMaker>();
    making = std::jthread(
        [&maker, &made, &content, first] { made = make_placed_pictures(*maker, content, first); });
  }

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const bool by_name = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  const char* no_window = "no window could be opened: no display found (is DISPLAY set?)";
  if (no_display(options_.hidden)) {
    error_ = no_window;
    return;
  }
  if (!init_video()) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  sdl_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (invisible && !options_.hidden && !by_name) {
    error_ = no_window;
    return;
  }

  const int sw = content.screens.empty() ? 1920 : content.screens[first].width;
  const int sh = content.screens.empty() ? 1080 : content.screens[first].height;
  Size size{sw, sh};
  if (!options_.exact_size) {
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(0, &usable);
    size = window_size_for(usable.w, usable.h, sw, sh, 0.9);
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow("Tiny Scholar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                             size.h, flags);
  if (!window_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  const bool software = software_renderer_chosen();
  // The composed screen holds the largest screen.
  const auto [max_w, max_h] = largest_screen(content);
  if (!software) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_) output_ = target_output(renderer_, max_w, max_h, error_);
    if (!output_ && renderer_) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
  }
  if (!output_) {
    // The window's pixels straight through shared memory, not a GL test context first.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    output_ = surface_output(window_, max_w, max_h, std::move(composed), error_);
  }
  if (!output_) return;
  error_.clear();
  if (making.joinable()) making.join();
  stage_ = std::make_unique<Stage>(output_->composer(), content, options_.picture_bytes,
                                   std::move(maker), std::move(made), output_->pixels());

  AudioPlayer* audio = &silent_;
  if (options_.sound) {
    audio_ = std::make_unique<SdlAudio>(content, AudioOptions{options_.clips_dir});
    audio = audio_.get();
  }
  world_ = std::make_unique<World>(content, registry,
                                   Services{audio, &device_, &ads_, &log_, nullptr}, options_.seed);
  world_->start(first);
  due_ = std::chrono::steady_clock::now();
}

DesktopApp::~DesktopApp() {
  world_.reset();
  audio_.reset();
  stage_.reset();
  output_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_) SDL_Quit();
}

int DesktopApp::screen_w() const {
  return world_->screen() == kNone ? content_.screens[0].width : world_->screen_width();
}

int DesktopApp::screen_h() const {
  return world_->screen() == kNone ? content_.screens[0].height : world_->screen_height();
}

Point DesktopApp::window_to_screen(double wx, double wy) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  output_->window_pixels(ow, oh);
  const double px = ww > 0 ? wx * ow / ww : wx, py = wh > 0 ? wy * oh / wh : wy;
  return to_screen(fit_screen(ow, oh, screen_w(), screen_h()), px, py);
}

void DesktopApp::queue(PointerEvent::Type type, Point at) {
  // Moves between two other events collapse into the last one.
  if (type == PointerEvent::Type::move && !pending_.empty() &&
      pending_.back().type == PointerEvent::Type::move)
    pending_.pop_back();
  pending_.push_back({type, at.x, at.y});
}

void DesktopApp::toggle_fullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  redraw_ = true;
}

void DesktopApp::handle(const SDL_Event& e) {
  using Type = PointerEvent::Type;
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      else redraw_ = true;  // exposed, resized, shown, restored: show it again
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggle_fullscreen();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches come as finger events; their mouse copies are skipped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      queue(e.type == SDL_MOUSEBUTTONDOWN ? Type::down : Type::up, window_to_screen(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      queue(Type::move, window_to_screen(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // One finger is the pointer; the others are ignored until it lifts.
      const auto id = static_cast<std::int64_t>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        if (finger_) break;
        finger_ = id;
      } else if (!finger_ || *finger_ != id) {
        break;
      }
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      const Point at = window_to_screen(e.tfinger.x * ww, e.tfinger.y * wh);
      if (e.type == SDL_FINGERUP) finger_.reset();
      queue(e.type == SDL_FINGERDOWN ? Type::down : e.type == SDL_FINGERUP ? Type::up : Type::move, at);
      break;
    }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The canvases' pixels are gone with the textures; the pad makes new ones.
      world_->discard_canvases();
      stage_->drop_textures();
      if (!output_->restore()) {
        std::cerr << "tinyscholar: " << SDL_GetError() << '\n';
        quit_ = true;
      }
      redraw_ = true;
      break;
    default:
      break;
  }
}

bool DesktopApp::step(bool present) {
  if (!world_) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  if (quit_) return false;
  for (const PointerEvent& p : pending_) world_->queue_pointer(p);
  pending_.clear();

  recorder_.begin();
  world_->run_frame(recorder_);
  if (audio_) audio_->idle();
  if (!world_->screen_ended()) {
    latest_ = recorder_.calls();
    latest_canvas_changed_ = recorder_.canvas_changed();
    have_latest_ = true;
  }
  if (present && have_latest_ && (redraw_ || latest_canvas_changed_ || latest_ != shown_)) {
    // Only what changed is drawn and shown; the window is shown whole when it asks.
    const Damage& changed = compose();
    if (redraw_ || !changed.empty()) {
      output_->present(changed.rects(), redraw_, screen_w(), screen_h());
      ++presents_;
      last_shown_ = std::chrono::steady_clock::now();
    }
    shown_ = latest_;
    redraw_ = false;
    latest_canvas_changed_ = false;
#ifdef __GLIBC__
    // The first frame of another screen: what the last one freed goes back.
    if (world_->screen() != heap_screen_) {
      if (heap_screen_ != kNone) malloc_trim(0);
      heap_screen_ = world_->screen();
    }
#endif
  }
  return !world_->ended();
}

void DesktopApp::wait_for_next_frame(std::int64_t most) {
  const int fps = world_->screen() == kNone ? content_.screens[0].fps : world_->screen_info().fps;
  const auto period = std::chrono::nanoseconds(1'000'000'000LL / std::max(1, fps));
  const auto now = std::chrono::steady_clock::now();
  due_ += period;
  // Far behind (a stall, a debugger): start afresh instead of rushing to catch up.
  if (now > due_ + 4 * period) due_ = now;
  // Sound that plays, or a device that waits to close, needs every frame.
  const bool may_sleep = !redraw_ && !(audio_ && audio_->device_open());
  const std::int64_t idle =
      may_sleep ? world_->idle_frames(std::min<std::int64_t>(most, 4LL * std::max(1, fps))) : 0;
  if (idle > 0) {
    // Shown a while ago and nothing to show soon: the composed screen's memory goes back.
    if (now - last_shown_ > std::chrono::seconds(1)) output_->release();
    const auto work = due_ + idle * period;  // the first frame that has something to do
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(work - now).count();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp<std::int64_t>(ms, 0, INT_MAX)));
    // The frames whose time passed before input came are counted as run.
    const std::int64_t late = std::chrono::nanoseconds(std::chrono::steady_clock::now() - due_).count();
    const std::int64_t passed = late <= 0 ? 0 : std::min(idle, (late + period.count() - 1) / period.count());
    world_->skip_frames(passed);
    due_ += passed * period;
  }
  std::this_thread::sleep_until(due_);
}

void DesktopApp::end_process(int status) {
  world_.reset();
  audio_.reset();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(status);
}

std::string DesktopApp::renderer_name() const {
  SDL_RendererInfo info{};
  return output_ && SDL_GetRendererInfo(output_->composer(), &info) == 0 ? info.name : "";
}

const Damage& DesktopApp::compose() {
  bool fresh = false;
  scale_ = output_->begin(screen_w(), screen_h(), fresh);
  if (fresh) stage_->redraw_all();
  return stage_->draw(latest_, *world_, screen_w(), screen_h(), scale_);
}

SDL_Surface* DesktopApp::read_composed(std::string& message) {
  const int w = static_cast<int>(std::lround(screen_w() * scale_));
  const int h = static_cast<int>(std::lround(screen_h() * scale_));
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    message = std::string("cannot make the screenshot: ") + SDL_GetError();
    return nullptr;
  }
  if (!output_->read(shot)) {
    message = std::string("cannot read the frame back: ") + SDL_GetError();
    SDL_FreeSurface(shot);
    return nullptr;
  }
  return shot;
}

std::vector<std::uint32_t> DesktopApp::screen_pixels(bool redraw, bool fresh) {
  if (fresh) stage_->drop_textures();
  if (redraw) {
    stage_->redraw_all();
    compose();
  }
  std::string message;
  SDL_Surface* shot = read_composed(message);
  if (!shot) return {};
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < shot->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch);
    pixels.insert(pixels.end(), row, row + shot->w);
  }
  SDL_FreeSurface(shot);
  return pixels;
}

std::vector<std::uint32_t> DesktopApp::window_pixels(bool whole) {
  if (renderer_) return {};
  if (whole) output_->present({}, true, screen_w(), screen_h());
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (!shown || shown->format->BytesPerPixel != 4) return {};
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < shown->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(shown->pixels) + y * shown->pitch);
    pixels.insert(pixels.end(), row, row + shown->w);
  }
  return pixels;
}

bool DesktopApp::save_screenshot(const std::string& file, std::string& message) {
  if (!world_) {
    message = error_;
    return false;
  }
  compose();
  SDL_Surface* shot = read_composed(message);
  if (!shot) return false;
  const bool ok = write_png(shot, file, message);
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace ts::sdl
