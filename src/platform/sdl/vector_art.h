// SVG drawings rasterised with librsvg at the size they are shown.
#pragma once

#include <optional>
#include <string>

#include "platform/sdl/image.h"

namespace ts::sdl {

// The SVG file drawn as large as fits within width x height, keeping its
// aspect, centred; `ink` is the colour of parts drawn in "currentColor".
// An empty image, with the reason in `error`, when the file cannot be drawn.
Image render_svg(const std::string& file, int width, int height, std::optional<Colour> ink,
                 std::string& error);

}  // namespace ts::sdl
