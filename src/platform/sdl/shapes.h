// The simple shapes of the pictures, drawn with smooth edges into an Image.
#pragma once

#include <string>

#include "platform/sdl/image.h"

namespace ts::sdl {

struct Area {
  double x = 0, y = 0, w = 0, h = 0;
};

bool known_shape(const std::string& shape);

// Draws the named shape fitted into the area; false for an unknown name.
bool draw_shape(Image& image, const std::string& shape, Area area, Colour colour);

// A rounded rectangle; `softness` widens the edge (1 is a crisp edge), for shadows.
void draw_round_rect(Image& image, Area area, double radius, Colour colour, double opacity = 1,
                     double softness = 1);

}  // namespace ts::sdl
