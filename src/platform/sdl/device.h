// The device's services on the desktop: a browser, the clipboard, the platform.
#pragma once

#include <string>

#include "runtime/services.h"

namespace ts::sdl {

class SdlDevice : public Device {
 public:
  void open_url(const std::string& url) override;
  // Puts the text on the clipboard and says so on stderr.
  void share_text(const std::string& text) override;
  OsKind os_kind() const override;
};

// Only web addresses are handed to the system's opener.
bool is_web_address(const std::string& url);

OsKind os_kind_of(const std::string& platform);

class StderrLog : public DebugLog {
 public:
  void log(const std::string& line) override;
};

}  // namespace ts::sdl
