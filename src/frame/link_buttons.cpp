/*
 * Builds the table of buttons that leave the app and registers each row as a TapButton family. The
 * addresses are joined from the store base and an app or developer identifier when the table is
 * first needed, and both the span and the registration read that same table.
 */
#include "frame/link_buttons.h"

#include <array>

#include "frame/settings.h"

namespace ts::frame {
namespace {

constexpr std::string_view kThisApp = "com.vintrellstudio.tinyscholar";
constexpr std::string_view kNumbersApp = "com.vintrellstudio.countingbrook";

std::string store(std::string_view path_and_query) {
  return std::string(settings::kStoreBase) + std::string(path_and_query);
}

std::string details(std::string_view app) {
  return store("/store/apps/details?id=") + std::string(app);
}

// The rows hold std::string values joined at run time, so the table is a function-local static:
// built once on the first call, then alive until the program ends, which keeps the returned span
// valid.
const std::array<LinkButtonRow, 5>& rows() {
  static const std::array<LinkButtonRow, 5> table = {
      LinkButtonRow{"obj_btn_close", ButtonAction::end, "", false},
      LinkButtonRow{"obj_btn_share", ButtonAction::share, details(kThisApp), false},
      LinkButtonRow{"obj_btn_rate", ButtonAction::open, details(kThisApp) + "&hl=en", false},
      LinkButtonRow{"obj_download", ButtonAction::open, details(kNumbersApp) + "&hl=en", true},
      LinkButtonRow{"obj_no_ads", ButtonAction::open,
                    store("/store/apps/dev?id=") + std::string(settings::kDeveloperId) + "&hl=en",
                    true},
  };
  return table;
}

}  // namespace

std::span<const LinkButtonRow> link_buttons() { return rows(); }

void register_link_buttons(Registry& registry) {
  for (const auto& row : rows()) {
    TapButton::Params params;
    params.action = row.action;
    params.text = row.text;
    params.stop_all_on_press = row.clicks;
    // An empty ClipRef replaces the default snd_button; TapButton then neither resolves nor plays
    // a click.
    if (!row.clicks) params.click = ClipRef{};
    registry.add_family<TapButton>(row.kind, std::move(params));
  }
}

}  // namespace ts::frame
