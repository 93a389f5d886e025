/*
 * Turns a frame's draw calls into pixels, repainting only the rects that differ from the frame
 * before. Stage::draw first places every call, which fetches or makes its texture and adds newly
 * painted canvas parts to the damage. It then compares the calls with the last ones, settles the
 * damage and repaints each damaged rect from the paper colour up. Picture textures outlive the
 * frame under a key of picture, frame and detail, and a byte budget decides when the oldest go. A
 * canvas entry lasts only while its canvas is drawn.
 */
#include "platform/sdl/stage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <set>


namespace ts::sdl {

namespace {

constexpr SDL_Color kPaper{0xff, 0xfd, 0xf7, 255};

// The colours already carry their alpha, so the source is added as it is and only the destination
// is weighted: out = src + dst * (1 - src alpha).
SDL_BlendMode premultiplied_blend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

// A scale of 1.2 gives ceil(2.4) = 3, a frame made at 1.5 pixels a unit; 0.3 gives 1 and is raised
// to 2. The small subtraction keeps rounding noise just above a step, such as 1.0000001, from
// costing the next finer one.
int detail_for(double scale) {
  return std::clamp(static_cast<int>(std::ceil(std::abs(scale) * 2 - 1e-6)), kPlainDetail, 8);
}

// The picture takes the bits from 32 up, the frame those from 4 and the detail the lowest four,
// where its largest value, 8, still fits. Picture 3, frame 2, detail 4 gives 3 in the upper half
// and 0x24 in the lower.
std::uint64_t picture_key(PictureId picture, int frame, int detail) {
  return (static_cast<std::uint64_t>(picture) << 32) |
         (static_cast<std::uint32_t>(frame) << 4 | static_cast<std::uint32_t>(detail));
}

MadeFrames make_placed_pictures(PictureMaker& maker, const Content& content, ScreenId screen) {
  MadeFrames made;
  if (screen < 0 || screen >= static_cast<ScreenId>(content.screens.size())) return made;
  for (const Placement& p : content.screens[screen].instances) {
    // A placement without a picture of its own shows its kind's; an id that is still outside the
    // list is skipped.
    PictureId id = p.picture;
    if (id == kNone && p.kind >= 0 && p.kind < static_cast<KindId>(content.kind_picture.size()))
      id = content.kind_picture[p.kind];
    if (id < 0 || id >= static_cast<PictureId>(content.pictures.size())) continue;
    const Picture& picture = content.pictures[id];
    // Uses the placement's own scale only. A draw at another screen scale may ask for another
    // detail, and then finds no frame made ahead under its key.
    const int detail = detail_for(std::max(std::abs(p.xscale), std::abs(p.yscale)));
    if (picture.frames.empty() || made.count(picture_key(id, 0, detail))) continue;
    made.emplace(picture_key(id, 0, detail), maker.make(picture, picture.frames[0], detail / 2.0));
  }
  return made;
}

Stage::Stage(SDL_Renderer* renderer, const Content& content, std::size_t picture_bytes,
             std::unique_ptr<PictureMaker> maker, MadeFrames made, SDL_Surface* target)
    : renderer_(renderer),
      target_(target),
      content_(content),
      budget_(picture_bytes),
      maker_(maker ? std::move(maker) : std::make_unique<PictureMaker>()),
      made_ahead_(std::move(made)) {
  SDL_RendererInfo info{};
  // If the renderer cannot be queried it is treated like the software one, which costs some extra
  // drawing but not correctness.
  clips_exactly_ = SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
}

Stage::~Stage() { drop_textures(); }

void Stage::drop_textures() {
  // The next draw must paint everything, since the calls in drawn_ no longer have textures behind
  // them.
  whole_ = true;
  for (auto& [key, kept] : pictures_) SDL_DestroyTexture(kept.texture);
  pictures_.clear();
  picture_bytes_ = 0;
  for (auto& [id, c] : canvases_) free_canvas(c);
  canvases_.clear();
}

// The surface only wraps the canvas's memory, so freeing it leaves the pixels alone. The reset
// also sets `fresh` again, so a texture made later is uploaded whole.
void Stage::free_canvas(CanvasTexture& c) {
  if (c.texture) SDL_DestroyTexture(c.texture);
  SDL_FreeSurface(c.pixels);
  c = {};
}

SDL_Surface* Stage::canvas_pixels(CanvasId id, Canvas& canvas) {
  CanvasTexture& c = canvases_[id];
  void* data = const_cast<Rgba*>(canvas.pixels().data());
  // The surface points straight into the canvas's storage, so it is wrapped anew when that storage
  // moves or changes size. An entry left from drawing through a texture has no surface and is
  // replaced here too.
  if (!c.pixels || c.pixels->pixels != data || c.w != canvas.width() || c.h != canvas.height()) {
    free_canvas(c);
    if (canvas.width() <= 0 || canvas.height() <= 0) return nullptr;
    c.pixels = SDL_CreateRGBSurfaceWithFormatFrom(data, canvas.width(), canvas.height(), 32,
                                                  canvas.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!c.pixels) return nullptr;
    SDL_SetSurfaceBlendMode(c.pixels, SDL_BLENDMODE_BLEND);
    c.w = canvas.width();
    c.h = canvas.height();
  }
  // Nothing needs uploading, but the painted area has to be taken, or place() would damage it
  // again on every draw.
  canvas.take_dirty();
  return c.pixels;
}

SDL_Texture* Stage::picture_texture(PictureId id, int frame, int detail) {
  if (id < 0 || id >= static_cast<PictureId>(content_.pictures.size())) return nullptr;
  const Picture& picture = content_.pictures[id];
  if (picture.frames.empty()) return nullptr;
  const int n = static_cast<int>(picture.frames.size());
  // Wraps any frame number into range, negative ones too: of 4 frames, -1 becomes 3 and 5 becomes
  // 1. The key is built afterwards, so equal frames share one texture.
  frame = ((frame % n) + n) % n;
  const std::uint64_t key = picture_key(id, frame, detail);
  auto it = pictures_.find(key);
  if (it != pictures_.end()) {
    // Marks the texture as used by this draw, which keeps trim() from dropping it.
    it->second.used = tick_;
    return it->second.texture;
  }
  Image image;
  if (auto ahead = made_ahead_.find(key); ahead != made_ahead_.end()) {
    image = std::move(ahead->second);
    made_ahead_.erase(ahead);
  } else {
    image = maker_->make(picture, picture.frames[frame], detail / 2.0);
  }
  ++made_;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     image.width(), image.height());
  if (!t) return nullptr;
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // Premultiplied edges scale without dark fringes; not every renderer blends them.
  if (premultiplied_ok_ && SDL_SetTextureBlendMode(t, premultiplied_blend()) != 0)
    premultiplied_ok_ = false;
  // One refusal of the blend mode switches this and all later textures to straight alpha. The
  // pixels must match the mode: SDL_BLENDMODE_BLEND multiplies by alpha itself, so premultiplied
  // colours would be darkened twice.
  if (premultiplied_ok_) {
    SDL_UpdateTexture(t, nullptr, image.data().data(), image.width() * 4);
  } else {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    image.unpremultiply();
    SDL_UpdateTexture(t, nullptr, image.data().data(), image.width() * 4);
  }
  const std::size_t bytes = static_cast<std::size_t>(image.width()) * image.height() * 4;
  pictures_[key] = {t, bytes, tick_};
  picture_bytes_ += bytes;
  return t;
}

SDL_Texture* Stage::canvas_texture(CanvasId id, Canvas& canvas) {
  CanvasTexture& c = canvases_[id];
  if (!c.texture || c.w != canvas.width() || c.h != canvas.height()) {
    free_canvas(c);
    if (canvas.width() <= 0 || canvas.height() <= 0) return nullptr;
    c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                  canvas.width(), canvas.height());
    if (!c.texture) return nullptr;
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    c.w = canvas.width();
    c.h = canvas.height();
    c.fresh = true;
  }
  PixelRect d = canvas.take_dirty();
  // A new texture has no defined contents, so the canvas's dirty rect is not enough the first
  // time.
  if (c.fresh) d = {0, 0, c.w, c.h};
  c.fresh = false;
  if (!d.empty()) {
    const SDL_Rect r{d.x, d.y, d.w, d.h};
    // The upload starts at the rect's first pixel and steps by whole canvas rows: in a canvas 100
    // wide, a rect at (5, 2) starts at pixel 205.
    const Rgba* first = canvas.pixels().data() + static_cast<size_t>(d.y) * c.w + d.x;
    SDL_UpdateTexture(c.texture, &r, first, c.w * 4);
  }
  return c.texture;
}

// Works out where a call lands in composed pixels and gets what it draws with. A call with nothing
// to draw returns with neither texture nor canvas, yet still takes its slot, so that placed[i]
// belongs to calls[i].
Stage::Placed Stage::place(const DrawCall& call, World& world, double scale) {
  Placed p;
  double left = 0, top = 0, w = 0, h = 0;
  if (call.what == DrawCall::What::picture) {
    if (call.id < 0 || call.id >= static_cast<int>(content_.pictures.size())) return p;
    const Picture& pic = content_.pictures[call.id];
    // Made at the size it is shown, so that it is never blown up.
    const double shown = std::max(std::abs(call.xscale), std::abs(call.yscale)) * scale;
    p.texture = picture_texture(call.id, call.frame, detail_for(shown));
    left = call.x - pic.origin_x * call.xscale;
    top = call.y - pic.origin_y * call.yscale;
    w = pic.width * call.xscale;
    h = pic.height * call.yscale;
  } else {
    Canvas* canvas = world.canvas(call.id);
    if (!canvas) return p;
    left = call.x;
    top = call.y;
    w = canvas->width();
    h = canvas->height();
    // What was painted since the last draw shows again (with the filter's
    // reach of a pixel), then the texture takes it.
    const PixelRect& d = canvas->dirty();
    // This must come before the canvas is fetched below, because that takes the dirty rect.
    // Example: left 10, a rect from 0 to 4 and scale 2 give x from floor(9 * 2) - 1 = 17 to
    // ceil(15 * 2) + 1 = 31.
    if (!d.empty()) {
      const int x0 = static_cast<int>(std::floor((left + d.x - 1) * scale)) - 1;
      const int y0 = static_cast<int>(std::floor((top + d.y - 1) * scale)) - 1;
      damage_.add({x0, y0, static_cast<int>(std::ceil((left + d.x + d.w + 1) * scale)) + 1 - x0,
                   static_cast<int>(std::ceil((top + d.y + d.h + 1) * scale)) + 1 - y0});
    }
    if (target_ && scale == 1) {
      p.canvas = canvas_pixels(call.id, *canvas);
    } else {
      p.texture = canvas_texture(call.id, *canvas);
    }
  }
  if ((!p.texture && !p.canvas) || w == 0 || h == 0) {
    p.texture = nullptr;
    p.canvas = nullptr;
    return p;
  }
  // A negative scale mirrors about the origin, while SDL wants a positive size and a flip flag.
  // With x 100, origin 10, width 40 and xscale -1, left is 110 and w is -40, which become 70 and
  // 40, flipped.
  if (w < 0) {
    left += w;
    w = -w;
    p.flip |= SDL_FLIP_HORIZONTAL;
  }
  if (h < 0) {
    top += h;
    h = -h;
    p.flip |= SDL_FLIP_VERTICAL;
  }
  p.x = static_cast<float>(left * scale);
  p.y = static_cast<float>(top * scale);
  p.w = static_cast<float>(w * scale);
  p.h = static_cast<float>(h * scale);
  int tw = 0, th = 0;
  if (p.canvas) {
    tw = p.canvas->w;
    th = p.canvas->h;
  } else {
    SDL_QueryTexture(p.texture, nullptr, nullptr, &tw, &th);
  }
  p.exact = p.flip == SDL_FLIP_NONE && p.w == static_cast<float>(tw) && p.h == static_cast<float>(th);
  // One pixel is added on each side for what filtering may touch: x 10.5 and width 4 reach from 9
  // to 16.
  const int x0 = static_cast<int>(std::floor(p.x)) - 1, y0 = static_cast<int>(std::floor(p.y)) - 1;
  p.reach = {x0, y0, static_cast<int>(std::ceil(p.x + p.w)) + 1 - x0,
             static_cast<int>(std::ceil(p.y + p.h)) + 1 - y0};
  return p;
}

// A pixel that no changed call reaches, before or now, is drawn by the same
// calls in the same order as before, so only the changed calls' reach is damaged.
void Stage::add_changes(const std::vector<Placed>& placed, const std::vector<DrawCall>& calls) {
  const size_t n = calls.size(), m = drawn_.size();
  // With equal counts, calls are compared slot by slot, so one moved picture damages just its old
  // and new places.
  if (n == m) {
    for (size_t i = 0; i < n; ++i)
      if (!(calls[i] == drawn_[i])) {
        damage_.add(placed[i].reach);
        damage_.add(drawn_reach_[i]);
      }
    return;
  }
  // With calls added or removed, the common start and end are set aside and only the middle is
  // damaged. From A B C D to A C D, front is 1 and back is 2, leaving B's old reach. Bounding back
  // by what front left keeps a call from being counted twice.
  size_t front = 0, back = 0;
  while (front < n && front < m && calls[front] == drawn_[front]) ++front;
  while (back < n - front && back < m - front && calls[n - 1 - back] == drawn_[m - 1 - back]) ++back;
  for (size_t i = front; i < n - back; ++i) damage_.add(placed[i].reach);
  for (size_t i = front; i < m - back; ++i) damage_.add(drawn_reach_[i]);
}

const Damage& Stage::draw(const std::vector<DrawCall>& calls, World& world, int screen_w, int screen_h,
                          double scale) {
  // Advanced before any call is placed, so that `used == tick_` means drawn in this frame.
  ++tick_;
  // Cleared before placing, since place() itself adds the painted parts of canvases.
  damage_.clear();
  std::vector<Placed> placed;
  placed.reserve(calls.size());
  std::set<CanvasId> drawn_canvases;
  for (const DrawCall& call : calls) {
    placed.push_back(place(call, world, scale));
    if (call.what == DrawCall::What::canvas) drawn_canvases.insert(call.id);
  }
  const int w = static_cast<int>(std::lround(screen_w * scale));
  const int h = static_cast<int>(std::lround(screen_h * scale));
  const PixelRect screen{0, 0, w, h};
  // The old reaches are in pixels of the old size and scale, so they are of no use once either
  // changes.
  if (whole_ || w != drawn_w_ || h != drawn_h_ || scale != drawn_scale_) damage_.add(screen);
  else add_changes(placed, calls);
  if (!clips_exactly_) {
    // The software renderer places a clipped scaled copy a little apart from
    // the whole one: such copies are drawn whole or not at all.
    std::vector<PixelRect> whole;
    for (const Placed& p : placed)
      if ((p.texture || p.canvas) && !p.exact) whole.push_back(p.reach);
    damage_.cover(whole);
  }
  damage_.finish(screen);

  for (const PixelRect& r : damage_.rects()) {
    const SDL_Rect clip{r.x, r.y, r.w, r.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    // Each rect is rebuilt from the bottom: opaque paper first, then every call that reaches into
    // it, in call order, clipped to it.
    SDL_SetRenderDrawColor(renderer_, kPaper.r, kPaper.g, kPaper.b, kPaper.a);
    SDL_RenderFillRect(renderer_, &clip);
    for (const Placed& p : placed) {
      if (!overlaps(p.reach, r)) continue;
      if (p.canvas) {
        draw_canvas(p, r);
        continue;
      }
      if (!p.texture) continue;
      const SDL_FRect dst{p.x, p.y, p.w, p.h};
      if (p.flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, p.texture, nullptr, &dst);
      else SDL_RenderCopyExF(renderer_, p.texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(p.flip));
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Frames made ahead serve the first draw only; any it did not take are freed here.
  made_ahead_.clear();
  // What the next draw compares with. drawn_ and drawn_reach_ must stay the same length and in the
  // same order.
  drawn_ = calls;
  drawn_reach_.clear();
  for (const Placed& p : placed) drawn_reach_.push_back(p.reach);
  drawn_w_ = w;
  drawn_h_ = h;
  drawn_scale_ = scale;
  whole_ = false;

  // A canvas no longer drawn gives its texture back (its pixels stay in the
  // world): drawn again, it is uploaded whole.
  for (auto it = canvases_.begin(); it != canvases_.end();) {
    if (!drawn_canvases.count(it->first)) {
      free_canvas(it->second);
      it = canvases_.erase(it);
    } else {
      ++it;
    }
  }
  trim();
  return damage_;
}

// As the software renderer copies an unscaled texture, from the canvas's own
// pixels: what it queued is drawn first, and the copy keeps to the clip.
void Stage::draw_canvas(const Placed& p, PixelRect clip) {
  SDL_RenderFlush(renderer_);
  const SDL_Rect c{clip.x, clip.y, clip.w, clip.h};
  SDL_SetClipRect(target_, &c);
  // The whole canvas is the destination and the clip cuts it down to the damaged rect. SDL writes
  // the clipped rect back into `to`, so it has to be a variable.
  SDL_Rect to{static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.w), static_cast<int>(p.h)};
  SDL_BlitSurface(p.canvas, nullptr, target_, &to);
  SDL_SetClipRect(target_, nullptr);
}

// Drops the least recently used textures until the budget holds. At tick 7, with textures last
// used at 3, 5 and 7, the one from 3 goes first, then 5; the one from 7 stays even if the total is
// still over.
void Stage::trim() {
  while (picture_bytes_ > budget_) {
    auto oldest = pictures_.end();
    for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
      if (it->second.used != tick_ && (oldest == pictures_.end() || it->second.used < oldest->second.used))
        oldest = it;
    if (oldest == pictures_.end()) return;  // everything is on screen now
    SDL_DestroyTexture(oldest->second.texture);
    picture_bytes_ -= oldest->second.bytes;
    pictures_.erase(oldest);
  }
}

}  // namespace ts::sdl
