// The menu buttons: each stands on one menu and leads to one screen.
#pragma once

#include <span>

namespace ts {
class Registry;
}

namespace ts::frame {

struct MenuButtonRow {
  const char* kind;
  const char* menu;  // the menu screen it stands on
  const char* target;
};

// The one menu button that changes the screen at the release itself.
inline constexpr const char* kImmediateMenuButton = "obj_btn_eng_vb";

std::span<const MenuButtonRow> menu_buttons();
void register_menu_buttons(Registry& registry);

}  // namespace ts::frame
