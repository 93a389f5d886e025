// Writes an RGBA image as a PNG file, without any image library.
#pragma once

#include <string>

#include "runtime/canvas.h"

namespace ts {

// False when the file cannot be written.
bool write_png(const std::string& path, const Canvas& canvas);

}  // namespace ts
