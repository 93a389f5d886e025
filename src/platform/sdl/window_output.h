// The composed screen, kept from frame to frame so that a frame draws only
// what changed, and how those parts reach the window, scaled once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/pixel_pages.h"
#include "runtime/canvas.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace ts::sdl {

class WindowOutput {
 public:
  virtual ~WindowOutput() = default;
  // Draws into the composed screen.
  virtual SDL_Renderer* composer() = 0;
  // The composed screen's pixels where the composer draws into memory, or null.
  virtual SDL_Surface* pixels() { return nullptr; }
  // Readies the composed screen for a screen of this size in the window as
  // it is now; returns its pixels per screen unit. `fresh`: its pixels are new.
  virtual double begin(int screen_w, int screen_h, bool& fresh) = 0;
  // The window's size in pixels.
  virtual void window_pixels(int& w, int& h) const = 0;
  // Shows these rects of the composed screen, or all of it and the bars.
  virtual void present(const std::vector<PixelRect>& rects, bool whole, int screen_w, int screen_h) = 0;
  // The composed screen's top left as ARGB8888, into a surface of that size
  // (its pixels at the scale begin() gave).
  virtual bool read(SDL_Surface* into) = 0;
  // After the renderer lost its textures; false when the composed screen
  // cannot be made again.
  virtual bool restore() { return true; }
  // Gives the composed screen's memory back while nothing changes; the next
  // begin() makes it again, fresh.
  virtual void release() = 0;
};

// The window's own pixels: a software renderer composes at one pixel a unit
// (its clipped scaled copies would not match) into pixels of its own, big
// enough for the largest screen, and the changed rects are scaled into the
// window and shown alone.
// `pages`: pixels made ahead for it, used when they are the right size.
std::unique_ptr<WindowOutput> surface_output(SDL_Window* window, int max_w, int max_h,
                                             std::unique_ptr<PixelPages> pages, std::string& error);
// An accelerated renderer composing into a target texture at the window's
// scale, copied into the window whole or, where the window keeps what it
// showed, by the changed rects.
std::unique_ptr<WindowOutput> target_output(SDL_Renderer* renderer, int max_w, int max_h,
                                            std::string& error);

}  // namespace ts::sdl
