#include "platform/sdl/vector_art.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <memory>

namespace ts::sdl {

namespace {

struct GObjectFree {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

std::string take_message(GError* e) {
  std::string text = e && e->message ? e->message : "unknown fault";
  if (e) g_error_free(e);
  return text;
}

}  // namespace

Image render_svg(const std::string& file, int width, int height, std::optional<Colour> ink,
                 std::string& error) {
  if (width < 1 || height < 1) return {};
  GError* e = nullptr;
  std::unique_ptr<RsvgHandle, GObjectFree> handle(rsvg_handle_new_from_file(file.c_str(), &e));
  if (!handle) {
    error = take_message(e);
    return {};
  }
  if (ink) {
    char css[40];
    std::snprintf(css, sizeof css, "svg { color: #%02x%02x%02x; }", ink->r, ink->g, ink->b);
    rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(css),
                               std::char_traits<char>::length(css), nullptr);
  }
  gdouble w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h) || w <= 0 || h <= 0)
    w = h = 1;
  const double s = std::min(width / w, height / h);
  const int out_w = std::max(1, static_cast<int>(w * s + 0.5));
  const int out_h = std::max(1, static_cast<int>(h * s + 0.5));

  std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out_w, out_h));
  std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(out_w), static_cast<double>(out_h)};
  if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &e)) {
    error = take_message(e);
    return {};
  }
  cairo_surface_flush(surface.get());

  // Cairo keeps premultiplied ARGB in native words; the image wants RGBA bytes.
  Image out(out_w, out_h);
  const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < out_h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<size_t>(y) * stride);
    std::uint8_t* d = &out.data()[static_cast<size_t>(y) * out_w * 4];
    for (int x = 0; x < out_w; ++x, d += 4) {
      const std::uint32_t p = row[x];
      d[0] = static_cast<std::uint8_t>(p >> 16);
      d[1] = static_cast<std::uint8_t>(p >> 8);
      d[2] = static_cast<std::uint8_t>(p);
      d[3] = static_cast<std::uint8_t>(p >> 24);
    }
  }
  return out;
}

}  // namespace ts::sdl
