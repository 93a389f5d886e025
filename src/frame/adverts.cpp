/*
 * Drives adverts from two sides: a persistent controller configures the service and answers its
 * asynchronous events, while the other objects act once, as they are created. They keep no state
 * of their own, so whether an interstitial is ready is asked of the service.
 */
#include "frame/adverts.h"

#include <string>

#include <nlohmann/json.hpp>

#include "frame/settings.h"
#include "runtime/world.h"

namespace ts::frame {

void AdController::on_create(World& world) {
  // The unit identifiers are given to the service on Android only.
  std::string banner, interstitial;
  if (world.device().os_kind() == OsKind::android) {
    banner = settings::kBannerUnitId;
    interstitial = settings::kInterstitialUnitId;
  }
  AdsService& ads = world.ads();
  ads.init();
  ads.setup_banner(banner);
  ads.setup_interstitial(interstitial);
  ads.set_child_directed(true);
}

void AdController::on_async(World& world, const nlohmann::json& record) {
  if (!record.is_object()) return;
  const auto type = record.find("type");
  if (type == record.end()) return;
  // Replacing invalid UTF-8 keeps dump from throwing. Logging before the string check also records
  // events whose type is not text.
  world.log().log("AdMob: " + record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (!type->is_string()) return;
  const std::string& kind = type->get_ref<const std::string&>();
  // A dismissal or a failed show requests another interstitial, so that one can be ready for a
  // later ShowInterstitial.
  if (kind == "ads_initialized" || kind == "interstitial_show_failed" ||
      kind == "interstitial_dismissed")
    world.ads().load_interstitial();
}

void ShowInterstitial::on_create(World& world) {
  // With nothing loaded, this creation shows no advert and starts a load instead.
  AdsService& ads = world.ads();
  if (ads.is_interstitial_loaded())
    ads.show_interstitial();
  else
    ads.load_interstitial();
}

void LoadBanner::on_create(World& world) { world.ads().create_banner(kBannerType, true); }

void HideBanner::on_create(World& world) { world.ads().hide_banner(); }

}  // namespace ts::frame
