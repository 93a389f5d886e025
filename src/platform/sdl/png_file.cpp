/*
 * Saves a surface through SDL_image's IMG_SavePNG, turning a failed load or save into a message in
 * `error`.
 */
#include "platform/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/shared_library.h"

namespace ts::sdl {

bool write_png(SDL_Surface* surface, const std::string& file, std::string& error) {
  // Looked up once, failure included; SharedLibrary does not unload, so the pointer outlives
  // `library`.
  static const auto loaded = [] {
    std::pair<decltype(&IMG_SavePNG), std::string> save;
    SharedLibrary library("libSDL2_image-2.0.so.0");
    library.find("IMG_SavePNG", save.first);
    save.second = library.fault();
    return save;
  }();
  const auto& [save_png, fault] = loaded;
  if (!fault.empty()) {
    error = "cannot write " + file + ": " + fault;
    return false;
  }
  if (save_png(surface, file.c_str()) != 0) {
    error = "cannot write " + file + ": " + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace ts::sdl
