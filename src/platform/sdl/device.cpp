/*
 * Passes links, shared text and the platform's name between the runtime and SDL, and reports
 * failures on stderr.
 */
#include "platform/sdl/device.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

namespace ts::sdl {

// Searching backwards from position 0 tests only the start of the text, and in lower case only.
// Bytes are taken as unsigned so that those of UTF-8 letters do not turn negative and count as
// control characters.
bool is_web_address(const std::string& url) {
  const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  const bool plain = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
  return scheme && plain;
}

void SdlDevice::open_url(const std::string& url) {
  if (!is_web_address(url)) {
    std::cerr << "tinyscholar: not a web address, not opened: " << url << '\n';
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0)
    std::cerr << "tinyscholar: cannot open " << url << ": " << SDL_GetError() << '\n';
}

void SdlDevice::share_text(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    std::cerr << "tinyscholar: cannot share: " << SDL_GetError() << '\n';
    return;
  }
  std::cerr << "tinyscholar: copied to the clipboard to share: " << text << '\n';
}

// Compares with the exact names that SDL_GetPlatform gives; any other name is other.
OsKind os_kind_of(const std::string& platform) {
  if (platform == "Linux") return OsKind::linux_desktop;
  if (platform == "Android") return OsKind::android;
  return OsKind::other;
}

OsKind SdlDevice::os_kind() const { return os_kind_of(SDL_GetPlatform()); }

void StderrLog::log(const std::string& line) { std::cerr << line << '\n'; }

}  // namespace ts::sdl
