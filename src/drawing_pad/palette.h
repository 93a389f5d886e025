// The pad's paint colours and sizes, and how a stored colour becomes RGB.
#pragma once

#include <array>

#include "runtime/canvas.h"

namespace ts::drawing_pad {

// A colour is a 24-bit integer: red in the low byte, then green, then blue.
using StoredColour = int;

inline constexpr std::array<StoredColour, 9> kPalette = {
    255,       // red
    32768,     // green
    65535,     // yellow
    16711935,  // magenta
    16776960,  // cyan
    4235519,   // orange
    8388736,   // purple
    16711680,  // blue
    0,         // black
};

inline constexpr std::array<double, 3> kBrushSizes = {8, 16, 22};

inline Rgba to_rgba(StoredColour c) {
  return {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
          static_cast<std::uint8_t>((c >> 16) & 0xFF), 255};
}

}  // namespace ts::drawing_pad
