/*
 * Carries the composed screen to the window in one of two ways behind the same interface.
 * SurfaceOutput composes in memory at one pixel a unit and scales the result into the window's
 * surface on the CPU; TargetOutput composes into a texture at the window's scale and copies it
 * over unscaled. A frame runs from begin, through drawing with the composer, to present, which
 * takes the changed rects or the whole screen. After release the composed pixels are gone until
 * the next begin, which reports this through `fresh`.
 */
#include "platform/sdl/window_output.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <thread>

#include "platform/sdl/damage.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/pixel_pages.h"
#include "platform/sdl/scaling.h"

namespace ts::sdl {

namespace {

constexpr SDL_Color kBars{0, 0, 0, 255};
constexpr int kBandRows = 64;
// A part this large is scaled by up to kThreads threads, in bands of at
// least kBandRows rows.
constexpr long kParallelPixels = 256 * 1024;
constexpr int kThreads = 8;

// The window pixels the letterboxed screen covers, as big as the composed
// screen drawn at the letterbox's scale.
PixelRect screen_area(const Letterbox& box) {
  return {static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
          static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height))};
}

// The window's pixels around the screen's area.
std::vector<PixelRect> bars(PixelRect area, int w, int h) {
  // The top and bottom strips take the full width and the side strips only the area's rows, so
  // none overlap. An area of 800x480 at y 60 in an 800x600 window leaves two strips of 60 rows;
  // the empty side strips are dropped.
  std::vector<PixelRect> out;
  for (const PixelRect& b : {PixelRect{0, 0, w, area.y}, PixelRect{0, area.y + area.h, w, h - area.y - area.h},
                             PixelRect{0, area.y, area.x, area.h},
                             PixelRect{area.x + area.w, area.y, w - area.x - area.w, area.h}})
    if (!b.empty()) out.push_back(b);
  return out;
}

// Owns the composer, the composed surface and the pages under it. The window's surface belongs to
// SDL and is asked for again at each present, as a resize replaces it.
class SurfaceOutput : public WindowOutput {
 public:
  SurfaceOutput(SDL_Window* window, std::unique_ptr<PixelPages> pages, SDL_Surface* composed,
                SDL_Renderer* composer)
      : window_(window), pages_(std::move(pages)), composed_(composed), composer_(composer) {
    // The window's fresh shared pixels fault in page by page when first
    // written: they are touched here while the first frame is composed.
    if (SDL_Surface* shown = SDL_GetWindowSurface(window); shown && !SDL_MUSTLOCK(shown))
      toucher_ = std::thread([pixels = static_cast<const volatile char*>(shown->pixels),
                              bytes = static_cast<size_t>(shown->h) * shown->pitch] {
        // One read per 4096 bytes is enough to bring a page in, and volatile keeps the compiler
        // from dropping reads whose result is unused.
        for (size_t i = 0; i < bytes; i += 4096) static_cast<void>(pixels[i]);
      });
  }
  // The thread still reads the window's pixels, so it is joined first. The renderer goes before
  // the surface it draws into, and pages_, a member, is freed after this body, so the surface's
  // memory outlives it.
  ~SurfaceOutput() override {
    if (toucher_.joinable()) toucher_.join();
    SDL_DestroyRenderer(composer_);
    SDL_FreeSurface(composed_);
    SDL_FreeSurface(staging_);
  }

  SDL_Renderer* composer() override { return composer_; }
  SDL_Surface* pixels() override { return composed_; }

  double begin(int screen_w, int screen_h, bool& fresh) override {
    // Compared before w_ and h_ take the new size.
    fresh = released_ || screen_w != w_ || screen_h != h_;
    // released_ starts out true, so w_ tells a real release from the very first begin, where there
    // is nothing to bring back.
    if (released_ && w_ > 0) pages_->fault_in();
    released_ = false;
    w_ = std::min(screen_w, composed_->w);
    h_ = std::min(screen_h, composed_->h);
    // Always composed at one pixel a unit; present does the scaling.
    return 1;
  }

  // Until the next begin, present and read do nothing with the composed pixels. A second call
  // returns at once.
  void release() override {
    if (released_) return;
    pages_->give_back();
    released_ = true;
  }

  void window_pixels(int& w, int& h) const override { SDL_GetWindowSizeInPixels(window_, &w, &h); }

  void present(const std::vector<PixelRect>& rects, bool whole, int screen_w, int screen_h) override {
    // Joined before asking for the surface, since after a resize SDL may free the pixels the
    // thread is reading.
    if (toucher_.joinable()) toucher_.join();
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown || released_) return;
    // The software renderer queues its drawing; without a flush the last calls could be missing
    // from composed_.
    SDL_RenderFlush(composer_);
    // A window of another pixel layout gets its pixels through a copy of ours.
    SDL_Surface* out = shown;
    if (shown->format->format != composed_->format->format) {
      // The copy has the window's size and is kept between frames, so it is made again only after
      // a resize.
      if (!staging_ || staging_->w != shown->w || staging_->h != shown->h) {
        SDL_FreeSurface(staging_);
        staging_ = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, composed_->format->format);
        if (!staging_) return;
      }
      out = staging_;
    }
    const Letterbox box = fit_screen(out->w, out->h, screen_w, screen_h);
    if (box.scale <= 0) return;
    // Rounding can carry the area past the window's edge, so it is cut to the surface before rows
    // are written.
    const PixelRect area = intersect(screen_area(box), {0, 0, out->w, out->h});
    // Both views count their pitch in 32-bit pixels, not bytes, hence the division by 4.
    const Pixels32 from{static_cast<std::uint32_t*>(composed_->pixels), std::min(screen_w, composed_->w),
                        std::min(screen_h, composed_->h), composed_->pitch / 4};
    std::vector<SDL_Rect> changed;
    SDL_LockSurface(out);
    const Pixels32 to{static_cast<std::uint32_t*>(out->pixels), out->w, out->h, out->pitch / 4};
    // A large part is scaled in bands of rows on several threads.
    auto show = [&](PixelRect part) {
      if (part.empty()) return;
      const long pixels = static_cast<long>(part.w) * part.h;
      // A part of 1920x1080 has 2073600 pixels, above the limit of 262144; its rows would allow
      // 1080 / 64 = 16 bands, so with 8 threads it is cut into 8 of 135 rows.
      const int n = pixels >= kParallelPixels ? std::min(threads_, std::max(1, part.h / kBandRows)) : 1;
      std::vector<std::jthread> others;
      for (int k = 1; k < n; ++k) {
        // Each band ends where the next one's formula starts, so rounding leaves neither gap nor
        // overlap: 500 rows in 7 bands split at 71, 142, 214 and so on.
        const int y0 = part.y + part.h * k / n, y1 = part.y + part.h * (k + 1) / n;
        // `from` and `box` are captured by reference, which holds only because the threads are
        // joined before show returns.
        others.emplace_back([&from, &box, to, band = PixelRect{part.x, y0, part.w, y1 - y0}] {
          scale_part(from, box, to, band);
        });
      }
      scale_part(from, box, to, {part.x, part.y, part.w, part.h / n});
      // Destroying a jthread joins it, so the part is finished before it is listed as changed and
      // before the surface is unlocked.
      others.clear();
      changed.push_back({part.x, part.y, part.w, part.h});
    };
    if (whole) {
      show(area);
    } else {
      for (const PixelRect& r : rects) show(intersect(window_rect(box, r, out->w, out->h), area));
    }
    // SDL does not blit locked surfaces, so the lock ends before the copy to the window below.
    SDL_UnlockSurface(out);
    if (whole) {
      fill_bars(out, area);
      // The bars were painted as well, so the full window replaces the list of parts.
      changed = {{0, 0, out->w, out->h}};
    }
    if (out != shown)
      for (SDL_Rect r : changed) SDL_BlitSurface(staging_, &r, shown, &r);
    if (!changed.empty()) SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
  }

  // Converts to the format of `into` and copies only the size both surfaces share; fails while the
  // pixels are released.
  bool read(SDL_Surface* into) override {
    if (released_) return false;
    SDL_RenderFlush(composer_);
    const SDL_Rect r{0, 0, std::min(into->w, composed_->w), std::min(into->h, composed_->h)};
    return SDL_ConvertPixels(r.w, r.h, composed_->format->format, composed_->pixels, composed_->pitch,
                             into->format->format, into->pixels, into->pitch) == 0;
  }

 private:
  static void fill_bars(SDL_Surface* out, PixelRect area) {
    const Uint32 black = SDL_MapRGBA(out->format, kBars.r, kBars.g, kBars.b, kBars.a);
    for (const PixelRect& b : bars(area, out->w, out->h)) {
      const SDL_Rect r{b.x, b.y, b.w, b.h};
      SDL_FillRect(out, &r, black);
    }
  }

  SDL_Window* window_;
  std::unique_ptr<PixelPages> pages_;
  SDL_Surface* composed_;   // the largest screen, on pages_
  SDL_Renderer* composer_;  // draws into composed_
  int w_ = 0, h_ = 0;       // the screen it holds
  bool released_ = true;    // its pixels were given back (or never drawn)
  SDL_Surface* staging_ = nullptr;
  std::thread toucher_;
  // hardware_concurrency may return 0 when the count is unknown, so at least one thread is
  // assumed.
  const int threads_ = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kThreads);
};

// Between calls the renderer's target stays set to target_, so the composer draws there; present
// and probe switch to the window and back. The renderer is not owned and must outlive this object,
// whose destructor destroys a texture of it.
class TargetOutput : public WindowOutput {
 public:
  explicit TargetOutput(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TargetOutput() override {
    if (target_) SDL_DestroyTexture(target_);
  }

  bool make(int w, int h) {
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target_) return false;
    w_ = w;
    h_ = h;
    // No window size matches 0, so the next present sends everything, as the new texture shares
    // nothing with what was shown.
    shown_w_ = shown_h_ = 0;
    // The copy to the window replaces pixels rather than blending, and being one to one it needs
    // no filtering.
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
    return SDL_SetRenderTarget(renderer_, target_) == 0;
  }

  SDL_Renderer* composer() override { return renderer_; }

  // The window's drawable size: the renderer's output size is the target's while one is set.
  void window_pixels(int& w, int& h) const override {
    SDL_GetWindowSizeInPixels(SDL_RenderGetWindow(renderer_), &w, &h);
  }

  double begin(int screen_w, int screen_h, bool& fresh) override {
    int ow = 0, oh = 0;
    window_pixels(ow, oh);
    const Letterbox box = fit_screen(ow, oh, screen_w, screen_h);
    const PixelRect area = screen_area(box);
    fresh = !target_ || area.w != w_ || area.h != h_;
    // A texture cannot have a side of 0, which a very small window could otherwise ask for.
    if (fresh) make(std::max(1, area.w), std::max(1, area.h));
    return box.scale;
  }

  // Most swaps leave the window's buffer undefined: the whole screen goes
  // each time. Where it keeps what was shown, only the changed rects go.
  void present(const std::vector<PixelRect>& rects, bool whole, int screen_w, int screen_h) override {
    if (!target_) return;
    // The copy has to land in the window, and no clip left from composing may cut it.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int ow = 0, oh = 0;
    window_pixels(ow, oh);
    const PixelRect area = screen_area(fit_screen(ow, oh, screen_w, screen_h));
    // Changed rects alone will do only if the window still holds the last frame at the same size;
    // otherwise the bars and the whole screen are drawn again.
    if (whole || !keeps_buffer_ || ow != shown_w_ || oh != shown_h_) {
      SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
      for (const PixelRect& b : bars(area, ow, oh)) {
        const SDL_Rect r{b.x, b.y, b.w, b.h};
        SDL_RenderFillRect(renderer_, &r);
      }
      copy({0, 0, w_, h_}, area);
    } else {
      for (const PixelRect& r : rects) copy(intersect(r, {0, 0, w_, h_}), area);
    }
    shown_w_ = ow;
    shown_h_ = oh;
    SDL_RenderPresent(renderer_);
    // Back to the texture, so that the next frame is composed there and not in the window.
    SDL_SetRenderTarget(renderer_, target_);
  }

  // Two presents of different marks, both all but black so that nobody sees
  // them before the first frame: a swap that copies leaves the second.
  void probe() {
    SDL_SetRenderTarget(renderer_, nullptr);
    for (const SDL_Color c : {SDL_Color{1, 0, 0, 255}, SDL_Color{0, 1, 0, 255}}) {
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderClear(renderer_);
      SDL_RenderPresent(renderer_);
    }
    Uint32 seen = 0;
    const SDL_Rect one{0, 0, 1, 1};
    // A swap that copies leaves the second mark, 0xff000100 in ARGB; one that exchanges buffers
    // may show the first, 0xff010000, or something else. A failed read also counts as not kept,
    // which merely means whole presents.
    keeps_buffer_ = SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &seen, 4) == 0 &&
                    seen == 0xff000100u;
    SDL_SetRenderTarget(renderer_, target_);
  }

  // Reads from the current target, the composed texture, and writes ARGB8888 whatever format
  // `into` has.
  bool read(SDL_Surface* into) override {
    const SDL_Rect r{0, 0, into->w, into->h};
    return target_ && SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, into->pixels, into->pitch) == 0;
  }

  // Brings back the texture at its old size but not its contents, which have to be drawn again.
  bool restore() override { return make(w_, h_); }

  void release() override {
    if (!target_) return;
    // The target is unset before its texture is destroyed; begin then finds target_ null and makes
    // a new one.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target_);
    target_ = nullptr;
  }

 private:
  void copy(PixelRect r, PixelRect area) {
    if (r.empty()) return;
    const SDL_Rect from{r.x, r.y, r.w, r.h};
    const SDL_Rect to{area.x + r.x, area.y + r.y, r.w, r.h};
    SDL_RenderCopy(renderer_, target_, &from, &to);
  }

  SDL_Renderer* renderer_;
  SDL_Texture* target_ = nullptr;
  int w_ = 0, h_ = 0;
  bool keeps_buffer_ = false;
  int shown_w_ = 0, shown_h_ = 0;  // the window's size at the last present
};

}  // namespace

std::unique_ptr<WindowOutput> surface_output(SDL_Window* window, int max_w, int max_h,
                                             std::unique_ptr<PixelPages> pages, std::string& error) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  // Composed in the window's own layout when it has 32-bit pixels, so nothing converts.
  const Uint32 format = shown && shown->format->BytesPerPixel == 4 ? shown->format->format
                                                                    : Uint32{SDL_PIXELFORMAT_ARGB8888};
  const int pitch = max_w * 4;
  const std::size_t bytes = static_cast<std::size_t>(pitch) * max_h;
  // Pages handed in are used only if they match the largest screen exactly; otherwise they are
  // replaced.
  if (!pages || pages->bytes() != bytes) pages = std::make_unique<PixelPages>(bytes);
  SDL_Surface* composed =
      pages->pixels() ? SDL_CreateRGBSurfaceWithFormatFrom(pages->pixels(), max_w, max_h, 32, pitch, format)
                      : nullptr;
  SDL_Renderer* composer = composed ? SDL_CreateSoftwareRenderer(composed) : nullptr;
  if (!shown || !composer) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_FreeSurface(composed);
    return nullptr;
  }
  return std::make_unique<SurfaceOutput>(window, std::move(pages), composed, composer);
}

std::unique_ptr<WindowOutput> target_output(SDL_Renderer* renderer, int max_w, int max_h,
                                            std::string& error) {
  auto out = std::make_unique<TargetOutput>(renderer);
  // Making the largest texture now shows early whether composing off the window works; begin
  // replaces it with one of the size needed.
  if (!SDL_RenderTargetSupported(renderer) || !out->make(max_w, max_h)) {
    error = std::string("cannot compose off the window: ") + SDL_GetError();
    return nullptr;
  }
  // Runs before the first frame because it presents to the window itself.
  out->probe();
  return out;
}

}  // namespace ts::sdl
