/*
 * Gathers the section's object kinds into one registry call. Objects that need no parameters are
 * added here directly, while the table-driven buttons and rhymes are delegated to their own
 * register functions.
 */
#include "frame/register_kinds.h"

#include "frame/adverts.h"
#include "frame/back_buttons.h"
#include "frame/link_buttons.h"
#include "frame/menu_buttons.h"
#include "frame/rhymes.h"
#include "frame/screen_buttons.h"
#include "runtime/registry.h"

namespace ts::frame {

void register_kinds(Registry& registry) {
  // A plain kind has no behaviour class attached, unlike the kinds below.
  registry.add_plain("obj_title");  // a screen's title picture
  registry.add_kind<SplashTimer>("obj_fade");
  registry.add_kind<RestartButton>("obj_btn_reset");
  register_menu_buttons(registry);
  register_back_and_page_buttons(registry);
  register_link_buttons(registry);
  register_rhymes(registry);
  registry.add_kind<AdController>("admob");
  registry.add_kind<ShowInterstitial>("obj_show_interstitial");
  registry.add_kind<LoadBanner>("obj_load_banner");
  registry.add_kind<HideBanner>("obj_hide_banner");
}

}  // namespace ts::frame
