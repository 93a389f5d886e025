// The frame's draw calls, recorded, and drawn with the SDL renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sdl/damage.h"
#include "platform/sdl/pictures.h"
#include "runtime/world.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace ts::sdl {

struct DrawCall {
  enum class What : std::uint8_t { picture, canvas };
  What what = What::picture;
  int id = kNone;  // a PictureId or a CanvasId
  int frame = 0;
  double x = 0, y = 0, xscale = 1, yscale = 1;
  bool operator==(const DrawCall&) const = default;
};

// Records what the World's draw phase asks; nothing is drawn yet.
class FrameRecorder : public Painter {
 public:
  void begin() {
    calls_.clear();
    canvas_changed_ = false;
  }
  void picture(PictureId picture, int frame, double x, double y, double xscale,
               double yscale) override {
    calls_.push_back({DrawCall::What::picture, picture, frame, x, y, xscale, yscale});
  }
  void canvas(CanvasId id, const Canvas& canvas, double x, double y) override {
    calls_.push_back({DrawCall::What::canvas, id, 0, x, y, 1, 1});
    if (!canvas.dirty().empty()) canvas_changed_ = true;
  }
  const std::vector<DrawCall>& calls() const { return calls_; }
  bool canvas_changed() const { return canvas_changed_; }

 private:
  std::vector<DrawCall> calls_;
  bool canvas_changed_ = false;
};

// How finely a frame is made: pixels per screen unit in half steps, from one
// (a picture shown at its own size or smaller) up to four.
int detail_for(double scale);
constexpr int kPlainDetail = 2;
// A picture's frame at a detail, as the picture cache keys it.
std::uint64_t picture_key(PictureId picture, int frame, int detail = kPlainDetail);
using MadeFrames = std::unordered_map<std::uint64_t, Image>;
// The first frame of every picture placed on the screen: what its first frame
// is most likely to draw. Needs no renderer, so it can run while one starts.
MadeFrames make_placed_pictures(PictureMaker& maker, const Content& content, ScreenId screen);

class Stage {
 public:
  // `made` are frames made ahead by `maker`; the first draw uses them and
  // drops the rest.
  // `target`: the renderer's own pixels where it draws into memory (a
  // software renderer); canvases are then drawn from their pixels, not
  // through a texture of their own.
  Stage(SDL_Renderer* renderer, const Content& content, std::size_t picture_bytes,
        std::unique_ptr<PictureMaker> maker = nullptr, MadeFrames made = {},
        SDL_Surface* target = nullptr);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // Draws into the renderer's target, the composed screen at `scale` pixels
  // a unit from its top left, only what differs from the last draw: the
  // reach of the calls that changed and the changed parts of canvases.
  // Returns the rects it drew, in its pixels.
  const Damage& draw(const std::vector<DrawCall>& calls, World& world, int screen_w, int screen_h,
                     double scale = 1);
  // The next draw draws the whole screen.
  void redraw_all() { whole_ = true; }
  // The renderer lost its textures: make them again when next drawn.
  void drop_textures();

  std::size_t picture_bytes() const { return picture_bytes_; }
  int pictures_kept() const { return static_cast<int>(pictures_.size()); }
  std::int64_t pictures_made() const { return made_; }

 private:
  struct Kept {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t used = 0;
  };
  // A canvas as it is drawn: through a texture, or from its own pixels.
  struct CanvasTexture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // the canvas's pixels as a surface
    int w = 0, h = 0;
    bool fresh = true;
  };
  // One call as it lands on the composed screen.
  struct Placed {
    SDL_Texture* texture = nullptr;
    SDL_Surface* canvas = nullptr;  // a canvas's own pixels, drawn with no texture
    float x = 0, y = 0, w = 0, h = 0;
    int flip = 0;
    PixelRect reach;    // the pixels it may touch
    bool exact = true;  // unscaled: a part of it draws those pixels as the whole would
  };
  Placed place(const DrawCall& call, World& world, double scale);
  void add_changes(const std::vector<Placed>& placed, const std::vector<DrawCall>& calls);
  SDL_Texture* picture_texture(PictureId picture, int frame, int detail);
  SDL_Texture* canvas_texture(CanvasId id, Canvas& canvas);
  SDL_Surface* canvas_pixels(CanvasId id, Canvas& canvas);
  static void free_canvas(CanvasTexture& c);
  void trim();
  void draw_canvas(const Placed& p, PixelRect clip);

  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  const Content& content_;
  std::size_t budget_;
  std::unique_ptr<PictureMaker> maker_;
  MadeFrames made_ahead_;
  std::unordered_map<std::uint64_t, Kept> pictures_;
  std::unordered_map<CanvasId, CanvasTexture> canvases_;
  // The calls the composed screen shows, and where they reach.
  std::vector<DrawCall> drawn_;
  std::vector<PixelRect> drawn_reach_;
  int drawn_w_ = 0, drawn_h_ = 0;
  double drawn_scale_ = 0;
  bool whole_ = true;
  bool clips_exactly_ = true;  // a clipped scaled copy draws what the whole copy would
  Damage damage_;
  std::size_t picture_bytes_ = 0;
  std::uint64_t tick_ = 0;
  std::int64_t made_ = 0;
  bool premultiplied_ok_ = true;
};

}  // namespace ts::sdl
