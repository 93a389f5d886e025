/*
 * Composes a picture in layers on a clear image: the card with its shadow first, then an icon, a
 * shape or text in the area that is left, and a caption last. Text takes one path: font() opens a
 * face on first use, text() measures and renders to fit a box, from_surface() turns the SDL
 * surface into premultiplied pixels, and place_fitted() scales and centres them. A failed step
 * yields an empty image, which place_fitted() skips, so the other layers are still drawn.
 */
#include "platform/sdl/pictures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/sdl/shapes.h"
#include "platform/sdl/vector_art.h"

namespace ts::sdl {

namespace {

constexpr int kMeasureSize = 100;
constexpr Colour kDefaultText{0x3a, 0x3a, 0x6a};
constexpr Colour kDefaultShape{0x4a, 0x90, 0xd9};

// The caller still owns `s`; only the converted copy is freed here. A null surface gives an empty
// image, so a failed render can be passed straight in.
Image from_surface(SDL_Surface* s) {
  if (!s) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return {};
  Image out(argb->w, argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // The pitch counts bytes and may be more than four per pixel of width, so the row is found in
    // bytes before the cast.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                      static_cast<size_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const Uint32 p = row[x];
      const unsigned a = p >> 24;
      if (a == 0) continue;  // the image starts clear
      std::uint8_t* d = &out.data()[(static_cast<size_t>(y) * out.width() + x) * 4];
      // SDL's alpha is straight, while Image holds premultiplied colour: 200 at alpha 128 is
      // stored as 200 * 128 / 255 = 100.
      d[0] = static_cast<std::uint8_t>(((p >> 16) & 0xff) * a / 255);
      d[1] = static_cast<std::uint8_t>(((p >> 8) & 0xff) * a / 255);
      d[2] = static_cast<std::uint8_t>((p & 0xff) * a / 255);
      d[3] = static_cast<std::uint8_t>(a);
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return out;
}

// Scales an image to fit within the area, keeping its aspect, and draws it centred.
void place_fitted(Image& target, const Image& src, Area area) {
  if (src.empty() || area.w < 1 || area.h < 1) return;
  // The scale may also enlarge. A 200x50 image in a 100x100 area gets min(0.5, 2) = 0.5, so it is
  // drawn at 100x25, centred in height.
  const double s = std::min(area.w / src.width(), area.h / src.height());
  const int w = std::max(1, static_cast<int>(std::lround(src.width() * s)));
  const int h = std::max(1, static_cast<int>(std::lround(src.height() * s)));
  const Image fitted = (w == src.width() && h == src.height()) ? src : src.scaled(w, h);
  target.draw(fitted, static_cast<int>(std::lround(area.x + (area.w - w) / 2)),
              static_cast<int>(std::lround(area.y + (area.h - h) / 2)));
}

Colour darker(Colour c, double f) {
  return {static_cast<std::uint8_t>(c.r * f), static_cast<std::uint8_t>(c.g * f),
          static_cast<std::uint8_t>(c.b * f)};
}

}  // namespace

PictureMaker::PictureMaker(FontFiles files) : files_(std::move(files)) {
  ttf_ok_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ttf_ok_) std::cerr << "tinyscholar: no text in pictures: " << TTF_GetError() << '\n';
}

PictureMaker::~PictureMaker() {
  // The fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit().
  for (TTF_Font* f : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttf_ok_) TTF_Quit();
}

void PictureMaker::warn_once(const std::string& key, const std::string& message) {
  if (warned_.insert(key).second) std::cerr << "tinyscholar: " << message << '\n';
}

TTF_Font* PictureMaker::font(Face face) {
  if (!ttf_ok_) return nullptr;
  if (tried_[face]) return fonts_[face];
  // Marked before the attempt, so a font that fails to open is not tried again for each text;
  // later calls return the null kept in fonts_.
  tried_[face] = true;
  const std::string& path = face == latin ? files_.latin : files_.deva;
  TTF_Font* f = TTF_OpenFont(path.c_str(), kMeasureSize);
  if (!f) {
    warn_once(path, "cannot open the font " + path + ": " + TTF_GetError());
    return nullptr;
  }
  // Devanagari is shaped correctly only with its script set.
  if (face == deva) TTF_SetFontScriptName(f, "Deva");
  fonts_[face] = f;
  return f;
}

Image PictureMaker::text(const std::string& text, Face face, Colour colour, double max_w,
                         double max_h) {
  TTF_Font* f = font(face);
  if (!f || text.empty() || max_w < 1 || max_h < 1) return {};
  const SDL_Color fg{colour.r, colour.g, colour.b, 255};
  int w = 0, h = 0;
  // The cached font keeps the size of the last text drawn with it, and the sum below holds only
  // for a measure taken at kMeasureSize.
  TTF_SetFontSize(f, kMeasureSize);
  if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0 || w <= 0) return {};
  h = std::max(h, TTF_FontHeight(f));
  // Text measuring 250x120 at size 100, for a box of 100x60, gets 100 * min(0.4, 0.5) = 40. The
  // lower clamp can leave text larger than a tiny box; place_fitted() then shrinks it.
  int size = static_cast<int>(kMeasureSize * std::min(max_w / w, max_h / h));
  size = std::clamp(size, 4, 1000);
  TTF_SetFontSize(f, size);
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), fg);
  Image out = from_surface(s);
  SDL_FreeSurface(s);
  if (out.empty()) warn_once("text " + text, "cannot draw the text \"" + text + "\": " + TTF_GetError());
  return out;
}

Image PictureMaker::make(const Picture& picture, const Drawing& d, double detail) {
  detail = std::max(1.0, detail);
  const int w = std::clamp(static_cast<int>(std::lround(picture.width * detail)), 1, 4096);
  const int h = std::clamp(static_cast<int>(std::lround(picture.height * detail)), 1, 4096);
  Image img(w, h);
  Area area{0, 0, static_cast<double>(w), static_cast<double>(h)};
  // Card measures are shares of the shorter side, so they grow with `detail`. For 200x100 the unit
  // is 100: the pad is 4, the card is 192x90 at (4, 4) and its radius is 14.
  const double unit = std::min(w, h);

  if (auto card = parse_colour(d.card)) {
    // A soft shadow, an edge a little darker than the card, the card.
    const double pad = unit * 0.04;
    // The extra 0.02 off the height leaves room at the bottom for the shadow, which is shifted
    // down.
    Area c{pad, pad, w - 2 * pad, h - 2 * pad - unit * 0.02};
    const double radius = unit * 0.14;
    draw_round_rect(img, {c.x, c.y + unit * 0.025, c.w, c.h}, radius, {0, 0, 0}, 0.18, unit * 0.03);
    draw_round_rect(img, c, radius, darker(*card, 0.86));
    const double edge = std::max(1.5, unit * 0.012);
    draw_round_rect(img, {c.x + edge, c.y + edge, c.w - 2 * edge, c.h - 2 * edge}, radius - edge,
                    *card);
    const double inset = unit * 0.08;
    area = {c.x + inset, c.y + inset, c.w - 2 * inset, c.h - 2 * inset};
  }

  const Face text_face = d.font == "deva" ? deva : latin;
  const Colour colour = parse_colour(d.color).value_or(d.shape.empty() ? kDefaultText : kDefaultShape);
  std::string caption = d.caption;
  const bool art = !d.icon_file.empty();
  // Text beside an icon stands under it, like a caption.
  if (art && !d.text.empty() && caption.empty()) caption = d.text;

  // Stays zero wide unless a caption goes under an icon or a shape; the test of below.w at the end
  // relies on that.
  Area below{};
  if (!caption.empty() && (art || !d.shape.empty())) {
    const double cap_h = area.h * 0.24;
    below = {area.x, area.y + area.h - cap_h, area.w, cap_h};
    // The extra twentieth of the caption's height is the gap between it and the drawing above.
    area.h -= cap_h * 1.05;
  }

  if (!d.icon_file.empty()) {
    const int aw = static_cast<int>(area.w), ah = static_cast<int>(area.h);
    std::string error;
    // Passes the optional colour itself, not `colour`, so the default for shapes or text is not
    // imposed on an icon without one.
    Image icon = render_svg(d.icon_file, aw, ah, parse_colour(d.color), error);
    if (icon.empty() && !error.empty()) warn_once(d.icon_file, "cannot draw " + d.icon_file + ": " + error);
    // Drawn at its own size: resampling would soften it.
    img.draw(icon, static_cast<int>(std::lround(area.x + (area.w - icon.width()) / 2)),
             static_cast<int>(std::lround(area.y + (area.h - icon.height()) / 2)));
  } else if (!d.shape.empty()) {
    draw_shape(img, d.shape, area, colour);
    if (!d.text.empty()) {
      // A word or number on the shape, in a colour that reads on it.
      Area inner{area.x + area.w * 0.2, area.y + area.h * 0.2, area.w * 0.6, area.h * 0.6};
      place_fitted(img, text(d.text, text_face, readable_on(colour), inner.w, inner.h), inner);
    }
  } else if (!d.text.empty()) {
    // On a card the inset already keeps text off the edge, so a margin is added only without one.
    const double m = d.card.empty() ? unit * 0.04 : 0;
    Area t{area.x + m, area.y + m, area.w - 2 * m, area.h - 2 * m};
    place_fitted(img, text(d.text, text_face, colour, t.w, t.h), t);
  }
  if (below.w > 0) {
    const Colour cap = d.card.empty() ? kDefaultText : readable_on(*parse_colour(d.card));
    place_fitted(img, text(caption, text_face, cap, below.w, below.h), below);
  }
  return img;
}

}  // namespace ts::sdl
