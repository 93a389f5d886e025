// The buttons that lead out of the app: close, share, rate, download, developer page.
#pragma once

#include <span>
#include <string>

#include "frame/tap_button.h"

namespace ts {
class Registry;
}

namespace ts::frame {

struct LinkButtonRow {
  const char* kind;
  ButtonAction action;  // end, share or open
  std::string text;     // the shared text or the opened address
  bool clicks;          // plays snd_button on release and stops all clips on press
};

std::span<const LinkButtonRow> link_buttons();
void register_link_buttons(Registry& registry);

}  // namespace ts::frame
