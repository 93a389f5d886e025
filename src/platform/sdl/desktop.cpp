#include "platform/sdl/desktop.h"

#include <iostream>

namespace ts {

int run_desktop(const Content&, const Registry&, const DesktopRun&) {
  std::cerr << "tinyscholar: the desktop front end is not built yet; use --headless\n";
  return 2;
}

}  // namespace ts
