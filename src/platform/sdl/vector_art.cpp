#include "platform/sdl/vector_art.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <memory>

#include "platform/sdl/shared_library.h"

namespace ts::sdl {

namespace {

// librsvg, with the cairo and GLib calls made along with it, is loaded with
// the first icon drawn (on the thread that makes the first screen's pictures,
// while the window opens) instead of with the program: it and its libraries
// take longer to load than SDL takes to open the display.
struct Rsvg {
  decltype(&rsvg_handle_new_from_file) new_from_file = nullptr;
  decltype(&rsvg_handle_set_stylesheet) set_stylesheet = nullptr;
  decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsic_size = nullptr;
  decltype(&rsvg_handle_render_document) render_document = nullptr;
  decltype(&g_object_unref) object_unref = nullptr;
  decltype(&g_error_free) error_free = nullptr;
  decltype(&cairo_image_surface_create) surface_create = nullptr;
  decltype(&cairo_image_surface_get_data) surface_data = nullptr;
  decltype(&cairo_image_surface_get_stride) surface_stride = nullptr;
  decltype(&cairo_surface_flush) surface_flush = nullptr;
  decltype(&cairo_surface_destroy) surface_destroy = nullptr;
  decltype(&cairo_create) create = nullptr;
  decltype(&cairo_destroy) destroy = nullptr;
  std::string fault;  // why it could not be loaded, or empty
};

const Rsvg& rsvg() {
  static const Rsvg loaded = [] {
    Rsvg r;
    // cairo and GLib are found through librsvg, which needs them itself.
    SharedLibrary library("librsvg-2.so.2");
    library.find("rsvg_handle_new_from_file", r.new_from_file);
    library.find("rsvg_handle_set_stylesheet", r.set_stylesheet);
    library.find("rsvg_handle_get_intrinsic_size_in_pixels", r.intrinsic_size);
    library.find("rsvg_handle_render_document", r.render_document);
    library.find("g_object_unref", r.object_unref);
    library.find("g_error_free", r.error_free);
    library.find("cairo_image_surface_create", r.surface_create);
    library.find("cairo_image_surface_get_data", r.surface_data);
    library.find("cairo_image_surface_get_stride", r.surface_stride);
    library.find("cairo_surface_flush", r.surface_flush);
    library.find("cairo_surface_destroy", r.surface_destroy);
    library.find("cairo_create", r.create);
    library.find("cairo_destroy", r.destroy);
    r.fault = library.fault();
    return r;
  }();
  return loaded;
}

struct GObjectFree {
  void operator()(RsvgHandle* h) const { rsvg().object_unref(h); }
};
struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { rsvg().surface_destroy(s); }
};
struct ContextFree {
  void operator()(cairo_t* c) const { rsvg().destroy(c); }
};

std::string take_message(GError* e) {
  std::string text = e && e->message ? e->message : "unknown fault";
  if (e) rsvg().error_free(e);
  return text;
}

}  // namespace

Image render_svg(const std::string& file, int width, int height, std::optional<Colour> ink,
                 std::string& error) {
  if (width < 1 || height < 1) return {};
  const Rsvg& r = rsvg();
  if (!r.fault.empty()) {
    error = r.fault;
    return {};
  }
  GError* e = nullptr;
  std::unique_ptr<RsvgHandle, GObjectFree> handle(r.new_from_file(file.c_str(), &e));
  if (!handle) {
    error = take_message(e);
    return {};
  }
  if (ink) {
    char css[40];
    std::snprintf(css, sizeof css, "svg { color: #%02x%02x%02x; }", ink->r, ink->g, ink->b);
    r.set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(css),
                               std::char_traits<char>::length(css), nullptr);
  }
  gdouble w = 0, h = 0;
  if (!r.intrinsic_size(handle.get(), &w, &h) || w <= 0 || h <= 0)
    w = h = 1;
  const double s = std::min(width / w, height / h);
  const int out_w = std::max(1, static_cast<int>(w * s + 0.5));
  const int out_h = std::max(1, static_cast<int>(h * s + 0.5));

  std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
      r.surface_create(CAIRO_FORMAT_ARGB32, out_w, out_h));
  std::unique_ptr<cairo_t, ContextFree> cr(r.create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(out_w), static_cast<double>(out_h)};
  if (!r.render_document(handle.get(), cr.get(), &viewport, &e)) {
    error = take_message(e);
    return {};
  }
  r.surface_flush(surface.get());

  // Cairo keeps premultiplied ARGB in native words; the image wants RGBA bytes.
  Image out(out_w, out_h);
  const unsigned char* pixels = r.surface_data(surface.get());
  const int stride = r.surface_stride(surface.get());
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
