// SVG drawings rasterised with SDL_image's SVG loader at the size they are shown.
#pragma once

#include <optional>
#include <string>

#include "platform/sdl/image.h"

namespace ts::sdl {

// The SVG file drawn as large as fits within width x height, keeping its
// aspect; `ink` is the colour of parts drawn in "currentColor" (black without
// one). The file is one SVG document, or layers (see tools/svg_layers.mjs).
// An empty image, with the reason in `error`, when the file cannot be drawn.
Image render_svg(const std::string& file, int width, int height, std::optional<Colour> ink,
                 std::string& error);

}  // namespace ts::sdl
