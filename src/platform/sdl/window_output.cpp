#include "platform/sdl/window_output.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <initializer_list>

#include "platform/sdl/damage.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/scaling.h"

namespace ts::sdl {

namespace {

constexpr SDL_Color kBars{0, 0, 0, 255};

// The window pixels the letterboxed screen covers, as big as the composed
// screen drawn at the letterbox's scale.
PixelRect screen_area(const Letterbox& box) {
  return {static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
          static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height))};
}

// The window's pixels around the screen's area.
std::vector<PixelRect> bars(PixelRect area, int w, int h) {
  std::vector<PixelRect> out;
  for (const PixelRect& b : {PixelRect{0, 0, w, area.y}, PixelRect{0, area.y + area.h, w, h - area.y - area.h},
                             PixelRect{0, area.y, area.x, area.h},
                             PixelRect{area.x + area.w, area.y, w - area.x - area.w, area.h}})
    if (!b.empty()) out.push_back(b);
  return out;
}

class SurfaceOutput : public WindowOutput {
 public:
  SurfaceOutput(SDL_Window* window, SDL_Surface* composed, SDL_Renderer* composer)
      : window_(window), composed_(composed), composer_(composer) {}
  ~SurfaceOutput() override {
    SDL_DestroyRenderer(composer_);
    SDL_FreeSurface(composed_);
    SDL_FreeSurface(staging_);
  }

  SDL_Renderer* composer() override { return composer_; }

  double begin(int, int, bool& fresh) override {
    fresh = false;
    return 1;
  }

  void window_pixels(int& w, int& h) const override { SDL_GetWindowSizeInPixels(window_, &w, &h); }

  void present(const std::vector<PixelRect>& rects, bool whole, int screen_w, int screen_h) override {
    SDL_RenderFlush(composer_);
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return;
    // A window of another pixel layout gets its pixels through a copy of ours.
    SDL_Surface* out = shown;
    if (shown->format->format != composed_->format->format) {
      if (!staging_ || staging_->w != shown->w || staging_->h != shown->h) {
        SDL_FreeSurface(staging_);
        staging_ = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, composed_->format->format);
        if (!staging_) return;
      }
      out = staging_;
    }
    const Letterbox box = fit_screen(out->w, out->h, screen_w, screen_h);
    const PixelRect area = intersect(screen_area(box), {0, 0, out->w, out->h});
    std::vector<SDL_Rect> changed;
    SDL_LockSurface(out);
    const Pixels32 from{static_cast<std::uint32_t*>(composed_->pixels), screen_w, screen_h,
                        composed_->pitch / 4};
    const Pixels32 to{static_cast<std::uint32_t*>(out->pixels), out->w, out->h, out->pitch / 4};
    if (whole) {
      scale_part(from, box, to, area);
      changed.push_back({0, 0, out->w, out->h});
    } else {
      for (const PixelRect& r : rects) {
        const PixelRect part = intersect(window_rect(box, r, out->w, out->h), area);
        if (part.empty()) continue;
        scale_part(from, box, to, part);
        changed.push_back({part.x, part.y, part.w, part.h});
      }
    }
    SDL_UnlockSurface(out);
    if (whole) fill_bars(out, area);
    if (out != shown)
      for (SDL_Rect r : changed) SDL_BlitSurface(staging_, &r, shown, &r);
    if (!changed.empty()) SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
  }

  bool read(SDL_Surface* into) override {
    SDL_RenderFlush(composer_);
    const SDL_Rect r{0, 0, into->w, into->h};
    SDL_SetSurfaceBlendMode(composed_, SDL_BLENDMODE_NONE);
    return SDL_BlitSurface(composed_, &r, into, nullptr) == 0;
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
  SDL_Surface* composed_;
  SDL_Renderer* composer_;
  SDL_Surface* staging_ = nullptr;
};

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
    shown_w_ = shown_h_ = 0;
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
    return SDL_SetRenderTarget(renderer_, target_) == 0;
  }

  SDL_Renderer* composer() override { return renderer_; }

  void window_pixels(int& w, int& h) const override { SDL_GetRendererOutputSize(renderer_, &w, &h); }

  double begin(int screen_w, int screen_h, bool& fresh) override {
    int ow = 0, oh = 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const Letterbox box = fit_screen(ow, oh, screen_w, screen_h);
    const PixelRect area = screen_area(box);
    fresh = !target_ || area.w != w_ || area.h != h_;
    if (fresh && !make(std::max(1, area.w), std::max(1, area.h))) return box.scale;
    SDL_SetRenderTarget(renderer_, target_);
    return box.scale;
  }

  // Most swaps leave the window's buffer undefined: the whole screen goes
  // each time. Where it keeps what was shown, only the changed rects go.
  void present(const std::vector<PixelRect>& rects, bool whole, int screen_w, int screen_h) override {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const PixelRect area = screen_area(fit_screen(ow, oh, screen_w, screen_h));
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
    SDL_SetRenderTarget(renderer_, target_);
  }

  // Two presents of different marks: a swap that copies leaves the second.
  void probe() {
    SDL_SetRenderTarget(renderer_, nullptr);
    for (const SDL_Color c : {SDL_Color{255, 0, 0, 255}, SDL_Color{0, 255, 0, 255}}) {
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderClear(renderer_);
      SDL_RenderPresent(renderer_);
    }
    Uint32 seen = 0;
    const SDL_Rect one{0, 0, 1, 1};
    keeps_buffer_ = SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &seen, 4) == 0 &&
                    seen == 0xff00ff00u;
    SDL_SetRenderTarget(renderer_, target_);
  }

  bool read(SDL_Surface* into) override {
    const SDL_Rect r{0, 0, into->w, into->h};
    return SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, into->pixels, into->pitch) == 0;
  }

  bool restore() override { return make(w_, h_); }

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
                                             std::string& error) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  // Composed in the window's own layout when it has 32-bit pixels, so nothing converts.
  const Uint32 format = shown && shown->format->BytesPerPixel == 4 ? shown->format->format
                                                                    : Uint32{SDL_PIXELFORMAT_ARGB8888};
  SDL_Surface* composed = SDL_CreateRGBSurfaceWithFormat(0, max_w, max_h, 32, format);
  SDL_Renderer* composer = composed ? SDL_CreateSoftwareRenderer(composed) : nullptr;
  if (!shown || !composer) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_FreeSurface(composed);
    return nullptr;
  }
  return std::make_unique<SurfaceOutput>(window, composed, composer);
}

std::unique_ptr<WindowOutput> target_output(SDL_Renderer* renderer, int max_w, int max_h,
                                            std::string& error) {
  auto out = std::make_unique<TargetOutput>(renderer);
  if (!SDL_RenderTargetSupported(renderer) || !out->make(max_w, max_h)) {
    error = std::string("cannot compose off the window: ") + SDL_GetError();
    return nullptr;
  }
  out->probe();
  out->probe();
  return out;
}

}  // namespace ts::sdl
