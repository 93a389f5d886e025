// The tools that pads hand on to the next pad of the run, kept in memory only.
#pragma once

#include <optional>

#include "drawing_pad/palette.h"

namespace ts::drawing_pad {

struct Tools {
  double brushsize = kBrushSizes[1];
  double erasersize = kBrushSizes[1];
  StoredColour brushcolor = kPalette[0];
  bool erase = false;
  bool muted = false;
};

// s_brushsize, s_erasersize, s_brushcolor, s_erase and s_muted: all set or all
// unset, so one optional holds them.
struct RememberedTools {
  std::optional<Tools> tools;
};

}  // namespace ts::drawing_pad
