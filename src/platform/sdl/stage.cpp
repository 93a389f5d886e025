#include "platform/sdl/stage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/sdl/letterbox.h"

namespace ts::sdl {

namespace {

constexpr SDL_Color kBars{0, 0, 0, 255};
constexpr SDL_Color kPaper{0xff, 0xfd, 0xf7, 255};

SDL_BlendMode premultiplied_blend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

int detail_for(double scale) {
  return std::clamp(static_cast<int>(std::ceil(std::abs(scale) * 2 - 1e-6)), kPlainDetail, 8);
}

std::uint64_t picture_key(PictureId picture, int frame, int detail) {
  return (static_cast<std::uint64_t>(picture) << 32) |
         (static_cast<std::uint32_t>(frame) << 4 | static_cast<std::uint32_t>(detail));
}

MadeFrames make_placed_pictures(PictureMaker& maker, const Content& content, ScreenId screen) {
  MadeFrames made;
  if (screen < 0 || screen >= static_cast<ScreenId>(content.screens.size())) return made;
  for (const Placement& p : content.screens[screen].instances) {
    PictureId id = p.picture;
    if (id == kNone && p.kind >= 0 && p.kind < static_cast<KindId>(content.kind_picture.size()))
      id = content.kind_picture[p.kind];
    if (id < 0 || id >= static_cast<PictureId>(content.pictures.size())) continue;
    const Picture& picture = content.pictures[id];
    const int detail = detail_for(std::max(std::abs(p.xscale), std::abs(p.yscale)));
    if (picture.frames.empty() || made.count(picture_key(id, 0, detail))) continue;
    made.emplace(picture_key(id, 0, detail), maker.make(picture, picture.frames[0], detail / 2.0));
  }
  return made;
}

Stage::Stage(SDL_Renderer* renderer, const Content& content, std::size_t picture_bytes,
             std::unique_ptr<PictureMaker> maker, MadeFrames made)
    : renderer_(renderer),
      content_(content),
      budget_(picture_bytes),
      maker_(maker ? std::move(maker) : std::make_unique<PictureMaker>()),
      made_ahead_(std::move(made)) {}

Stage::~Stage() { drop_textures(); }

void Stage::drop_textures() {
  for (auto& [key, kept] : pictures_) SDL_DestroyTexture(kept.texture);
  pictures_.clear();
  picture_bytes_ = 0;
  for (auto& [id, c] : canvases_) SDL_DestroyTexture(c.texture);
  canvases_.clear();
}

SDL_Texture* Stage::picture_texture(PictureId id, int frame, int detail) {
  if (id < 0 || id >= static_cast<PictureId>(content_.pictures.size())) return nullptr;
  const Picture& picture = content_.pictures[id];
  if (picture.frames.empty()) return nullptr;
  const int n = static_cast<int>(picture.frames.size());
  frame = ((frame % n) + n) % n;
  const std::uint64_t key = picture_key(id, frame, detail);
  auto it = pictures_.find(key);
  if (it != pictures_.end()) {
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
  if (premultiplied_ok_) {
    SDL_UpdateTexture(t, nullptr, image.data().data(), image.width() * 4);
  } else {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const auto straight = image.straight();
    SDL_UpdateTexture(t, nullptr, straight.data(), image.width() * 4);
  }
  const std::size_t bytes = static_cast<std::size_t>(image.width()) * image.height() * 4;
  pictures_[key] = {t, bytes, tick_};
  picture_bytes_ += bytes;
  return t;
}

SDL_Texture* Stage::canvas_texture(CanvasId id, Canvas& canvas) {
  CanvasTexture& c = canvases_[id];
  if (!c.texture || c.w != canvas.width() || c.h != canvas.height()) {
    if (c.texture) SDL_DestroyTexture(c.texture);
    c = {};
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
  if (c.fresh) d = {0, 0, c.w, c.h};
  c.fresh = false;
  if (!d.empty()) {
    const SDL_Rect r{d.x, d.y, d.w, d.h};
    const Rgba* first = canvas.pixels().data() + static_cast<size_t>(d.y) * c.w + d.x;
    SDL_UpdateTexture(c.texture, &r, first, c.w * 4);
  }
  return c.texture;
}

void Stage::draw(const std::vector<DrawCall>& calls, World& world, int screen_w, int screen_h) {
  ++tick_;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const Letterbox box = fit_screen(ow, oh, screen_w, screen_h);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
  SDL_RenderClear(renderer_);
  const SDL_Rect screen{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                        static_cast<int>(std::lround(box.width)),
                        static_cast<int>(std::lround(box.height))};
  SDL_SetRenderDrawColor(renderer_, kPaper.r, kPaper.g, kPaper.b, kPaper.a);
  SDL_RenderFillRect(renderer_, &screen);
  SDL_RenderSetClipRect(renderer_, &screen);

  std::set<CanvasId> drawn_canvases;
  for (const DrawCall& call : calls) {
    SDL_Texture* t = nullptr;
    double left = 0, top = 0, w = 0, h = 0;
    if (call.what == DrawCall::What::picture) {
      if (call.id < 0 || call.id >= static_cast<int>(content_.pictures.size())) continue;
      const Picture& p = content_.pictures[call.id];
      // Made at the size it is shown, so that it is never blown up.
      const double shown = std::max(std::abs(call.xscale), std::abs(call.yscale)) * box.scale;
      t = picture_texture(call.id, call.frame, detail_for(shown));
      left = call.x - p.origin_x * call.xscale;
      top = call.y - p.origin_y * call.yscale;
      w = p.width * call.xscale;
      h = p.height * call.yscale;
    } else {
      Canvas* canvas = world.canvas(call.id);
      if (!canvas) continue;
      drawn_canvases.insert(call.id);
      t = canvas_texture(call.id, *canvas);
      left = call.x;
      top = call.y;
      w = canvas->width();
      h = canvas->height();
    }
    if (!t || w == 0 || h == 0) continue;
    int flip = SDL_FLIP_NONE;
    if (w < 0) {
      left += w;
      w = -w;
      flip |= SDL_FLIP_HORIZONTAL;
    }
    if (h < 0) {
      top += h;
      h = -h;
      flip |= SDL_FLIP_VERTICAL;
    }
    const SDL_FRect dst{static_cast<float>(box.x + left * box.scale),
                        static_cast<float>(box.y + top * box.scale),
                        static_cast<float>(w * box.scale), static_cast<float>(h * box.scale)};
    if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    else SDL_RenderCopyExF(renderer_, t, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  made_ahead_.clear();

  // A canvas that is gone and no longer drawn gives its texture back.
  for (auto it = canvases_.begin(); it != canvases_.end();) {
    if (!drawn_canvases.count(it->first) && !world.canvas_exists(it->first)) {
      SDL_DestroyTexture(it->second.texture);
      it = canvases_.erase(it);
    } else {
      ++it;
    }
  }
  trim();
}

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
