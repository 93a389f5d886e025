#include "platform/sdl/vector_art.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/sdl/shared_library.h"

namespace ts::sdl {

namespace {

using LoadSvg = decltype(&IMG_LoadSizedSVG_RW);
constexpr std::size_t kLargest = 64u << 20;  // bytes of SVG text

// SDL_image, whose SVG loader draws the icons, is loaded with the first icon
// drawn (on the thread that makes the first screen's pictures, while the
// window opens) instead of with the program.
const std::pair<LoadSvg, std::string>& svg_loader() {
  static const auto loaded = [] {
    std::pair<LoadSvg, std::string> load;
    SharedLibrary library("libSDL2_image-2.0.so.0");
    library.find("IMG_LoadSizedSVG_RW", load.first);
    load.second = library.fault();
    return load;
  }();
  return loaded;
}

struct Layer {
  std::string_view text;  // one whole <svg> document
  bool clip = false;      // a clip of the next drawn layer, not drawn itself
};

// The file's <svg> documents in order (see tools/svg_layers.mjs for the
// form), or none with the reason in `error`.
std::vector<Layer> layers_of(std::string_view text, std::string& error) {
  std::vector<Layer> layers;
  for (std::size_t at = text.find("<svg"); at != std::string_view::npos; at = text.find("<svg", at)) {
    const std::size_t tag_end = text.find('>', at);
    std::size_t end = tag_end == std::string_view::npos ? tag_end
                      : text[tag_end - 1] == '/'        ? tag_end + 1
                      : text.find("</svg>", tag_end);
    if (end == std::string_view::npos) {
      error = "the drawing is cut short";
      return {};
    }
    if (text.compare(end, 6, "</svg>") == 0) end += 6;
    const std::string_view tag = text.substr(at, tag_end - at);
    layers.push_back({text.substr(at, end - at), tag.find(" class=\"clip\"") != std::string_view::npos});
    at = end;
  }
  if (layers.empty()) error = "not an SVG drawing";
  return layers;
}

// The value of an attribute of an element's start tag, or nothing.
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    std::size_t p = at + name.size();
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || tag[p] != '=') continue;
    do ++p; while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])));
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
    const std::size_t close = tag.find(tag[p], p + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(tag.substr(p + 1, close - p - 1));
  }
  return std::nullopt;
}

// A length in pixels at 96 per inch, as the loader reads it; 0 when there is
// none or it is relative.
double length_of(const std::optional<std::string>& text) {
  if (!text) return 0;
  char* unit = nullptr;
  const double v = std::strtod(text->c_str(), &unit);
  static constexpr std::pair<const char*, double> kUnits[] = {
      {"", 1}, {"px", 1}, {"pt", 96 / 72.0}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
  std::string_view u(unit);
  while (!u.empty() && std::isspace(static_cast<unsigned char>(u.back()))) u.remove_suffix(1);
  for (const auto& [name, px] : kUnits)
    if (u == name) return v > 0 ? v * px : 0;
  return 0;
}

// The drawing's own size: its width and height, or its view box's.
std::pair<double, double> intrinsic_size(std::string_view svg) {
  const std::string_view tag = svg.substr(0, svg.find('>'));
  double w = length_of(attribute(tag, "width")), h = length_of(attribute(tag, "height"));
  if (w <= 0 || h <= 0) {
    double box[4] = {0, 0, 0, 0};
    if (const auto view = attribute(tag, "viewBox")) {
      std::string numbers = *view;
      std::replace(numbers.begin(), numbers.end(), ',', ' ');
      std::istringstream in(numbers);
      for (double& v : box) in >> v;
    }
    if (w <= 0) w = box[2];
    if (h <= 0) h = box[3];
  }
  if (w <= 0 || h <= 0) w = h = 1;
  return {w, h};
}

// One document drawn into a premultiplied image of width x height; where the
// loader's size differs by its rounding, what lies outside is dropped.
Image rasterise(LoadSvg load, std::string_view svg, int width, int height, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = rw ? load(rw, width, height) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!s) {
    error = SDL_GetError();
    if (error.empty()) error = "not an SVG drawing";
    return {};
  }
  Image out(width, height);
  SDL_Surface* rgba = s->format->format == SDL_PIXELFORMAT_RGBA32
                          ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba) {
    SDL_LockSurface(rgba);
    const int w = std::min(width, rgba->w), h = std::min(height, rgba->h);
    for (int y = 0; y < h; ++y) {
      const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
      std::uint8_t* d = &out.data()[static_cast<size_t>(y) * width * 4];
      for (int x = 0; x < w; ++x, p += 4, d += 4) {
        const unsigned a = p[3];
        for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((p[c] * a + 127) / 255);
        d[3] = static_cast<std::uint8_t>(a);
      }
    }
    SDL_UnlockSurface(rgba);
    if (rgba != s) SDL_FreeSurface(rgba);
  }
  SDL_FreeSurface(s);
  return out;
}

std::string with_ink(std::string text, std::optional<Colour> ink) {
  // Without an ink, parts in the current colour are black.
  const Colour c = ink.value_or(Colour{});
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.r, c.g, c.b);
  static constexpr std::string_view kCurrent = "currentColor";
  for (std::size_t at = text.find(kCurrent); at != std::string::npos; at = text.find(kCurrent, at + std::strlen(hex)))
    text.replace(at, kCurrent.size(), hex);
  return text;
}

}  // namespace

Image render_svg(const std::string& file, int width, int height, std::optional<Colour> ink,
                 std::string& error) {
  if (width < 1 || height < 1) return {};
  const auto& [load, fault] = svg_loader();
  if (!fault.empty()) {
    error = fault;
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream read;
  if (!in || (in.peek() != EOF && !(read << in.rdbuf()))) {
    error = "cannot read the file";
    return {};
  }
  std::string text = std::move(read).str();
  if (text.size() > kLargest) {
    error = "too large a drawing";
    return {};
  }
  text = with_ink(std::move(text), ink);
  const std::vector<Layer> layers = layers_of(text, error);
  if (layers.empty()) return {};
  const auto [w, h] = intrinsic_size(layers.front().text);
  const double s = std::min(width / w, height / h);
  const int out_w = std::max(1, static_cast<int>(w * s + 0.5));
  const int out_h = std::max(1, static_cast<int>(h * s + 0.5));

  if (layers.size() == 1) return rasterise(load, layers.front().text, out_w, out_h, error);
  Image out(out_w, out_h);
  std::vector<std::uint8_t> clip;  // the product of the clips so far, or empty
  for (const Layer& layer : layers) {
    Image drawn = rasterise(load, layer.text, out_w, out_h, error);
    if (drawn.empty()) return {};
    std::vector<std::uint8_t>& px = drawn.data();
    if (layer.clip) {
      if (clip.empty()) clip.assign(px.size() / 4, 255);
      for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = static_cast<std::uint8_t>((clip[i] * px[i * 4 + 3] + 127) / 255);
      continue;
    }
    for (std::size_t i = 0; i < clip.size(); ++i)
      for (int c = 0; c < 4; ++c) px[i * 4 + c] = static_cast<std::uint8_t>((px[i * 4 + c] * clip[i] + 127) / 255);
    clip.clear();
    out.draw(drawn, 0, 0);
  }
  return out;
}

}  // namespace ts::sdl
