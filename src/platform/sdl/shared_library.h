// A shared library loaded when first needed rather than with the program, and
// the functions looked up in it (with the libraries it needs itself).
#pragma once

#include <SDL_loadso.h>

#include <string>

namespace ts::sdl {

class SharedLibrary {
 public:
  explicit SharedLibrary(const char* file) : handle_(SDL_LoadObject(file)) {
    if (!handle_) fault_ = std::string("cannot load ") + file + ": " + SDL_GetError();
  }
  // Sets `f` to the function `name`, or remembers what is missing.
  template <class F>
  void find(const char* name, F& f) {
    f = handle_ ? reinterpret_cast<F>(SDL_LoadFunction(handle_, name)) : nullptr;
    if (!f && fault_.empty()) fault_ = std::string("no ") + name + " in a loaded library";
  }
  // Why a function is missing, or empty when all were found.
  const std::string& fault() const { return fault_; }

 private:
  void* handle_;  // kept loaded until the program ends
  std::string fault_;
};

}  // namespace ts::sdl
