// Reads a PNG back for pixel checks.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

namespace ts::sdl {

// Loads a PNG and gives out its pixels as plain RGB. The constructor converts any loaded format to
// ARGB8888, so at() can use fixed shifts. A failed load leaves a null surface, so check ok()
// before asking for sizes or pixels; at() does not check its range.
struct Pixel {
  int r, g, b;
};

class Png {
 public:
  explicit Png(const std::string& path) : s_(IMG_Load(path.c_str())) {
    if (s_) {
      SDL_Surface* c = SDL_ConvertSurfaceFormat(s_, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s_);
      s_ = c;
    }
  }
  ~Png() { SDL_FreeSurface(s_); }
  bool ok() const { return s_ != nullptr; }
  int w() const { return s_->w; }
  int h() const { return s_->h; }
  Pixel at(int x, int y) const {
    // pitch counts bytes, hence the division by 4.
    const Uint32 p = static_cast<const Uint32*>(s_->pixels)[static_cast<size_t>(y) * (s_->pitch / 4) + x];
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
  }

 private:
  SDL_Surface* s_;
};

// The screen's paper colour, where nothing is drawn.
inline bool paper(Pixel p) { return std::abs(p.r - 0xff) + std::abs(p.g - 0xfd) + std::abs(p.b - 0xf7) < 6; }

}  // namespace ts::sdl
