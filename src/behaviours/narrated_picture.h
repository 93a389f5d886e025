// A speaking picture that also says its word once by itself after its creation.
#pragma once

#include "behaviours/speaking_picture.h"

namespace ts {

class NarratedPicture : public SpeakingPicture {
 public:
  struct Params {
    ClipRef clip{};
    int priority = 1;
    double growth = 0.3;
    StopMode stop_mode = StopMode::own_clip;
    int self_speech_delay = 8;
    int reply_delay = 4;
  };
  static void resolve(Params& p, Resolver& r);
  explicit NarratedPicture(const Params& p);

  void on_create(World& world) override;

 private:
  int self_speech_delay_;
};

}  // namespace ts
