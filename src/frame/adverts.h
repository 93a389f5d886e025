// The advertising controller and the three advert actions placed on screens.
#pragma once

#include "runtime/instance.h"

namespace ts::frame {

// Sets the service up at the start, keeps an interstitial loaded, logs each event.
class AdController : public Instance {
 public:
  void on_create(World& world) override;
  void on_async(World& world, const nlohmann::json& record) override;
  unsigned hooks() const override { return kHookAsync; }
  bool persistent() const override { return true; }
};

class ShowInterstitial : public Instance {
 public:
  void on_create(World& world) override;
};

class LoadBanner : public Instance {
 public:
  static constexpr int kBannerType = 0;
  void on_create(World& world) override;
};

class HideBanner : public Instance {
 public:
  void on_create(World& world) override;
};

}  // namespace ts::frame
