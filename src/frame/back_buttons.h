// The back buttons that lead to a menu and the page buttons that step through the order.
#pragma once

#include <optional>
#include <span>

namespace ts {
class Registry;
}

namespace ts::frame {

struct BackButtonRow {
  const char* kind;
  const char* target;
  int delay;
  std::optional<int> depth;
};

struct PageButtonRow {
  const char* kind;
  bool next;  // else previous
  std::optional<int> depth;
};

std::span<const BackButtonRow> back_buttons();
std::span<const PageButtonRow> page_buttons();
void register_back_and_page_buttons(Registry& registry);

}  // namespace ts::frame
