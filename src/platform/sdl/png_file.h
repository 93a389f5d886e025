// Writes a surface to a PNG file with SDL_image, which is loaded on the first
// write instead of with the program.
#pragma once

#include <string>

struct SDL_Surface;

namespace ts::sdl {

// False, with the reason in `error`, when the file cannot be written.
bool write_png(SDL_Surface* surface, const std::string& file, std::string& error);

}  // namespace ts::sdl
