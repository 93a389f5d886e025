// Points of the pad's layout on a 1920-wide screen with 160 x 160 icons.
#pragma once

namespace ts::test {

struct At {
  double x, y;
};

inline constexpr At kBrush{96, 296}, kEraser{96, 488}, kMute{96, 680}, kClear{96, 872};
inline constexpr At kCanvasPoint{900, 500};

// Size cell k (0 to 2) of row 0 (brush) or 1 (eraser).
inline constexpr At cell(int row, int k) { return {256.0 + 160 * k, 296.0 + 192 * row}; }
// The centre of palette cell f with the palette scrolled by `scroll`.
inline constexpr At swatch(int f, double scroll = 0) { return {1824, 96.0 + 192 * f + scroll}; }

}  // namespace ts::test
