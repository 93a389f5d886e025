// The rhyme screens: a title that sings its rhyme after the screen opens and
// again when tapped, and the verse, which shows the line being sung large with
// the next one smaller under it.
#pragma once

#include <cstdint>

#include "behaviours/narrated_picture.h"
#include "runtime/instance.h"
#include "runtime/types.h"

namespace ts {
class Registry;
struct Song;
}

namespace ts::frame {

class SungTitle : public NarratedPicture {
 public:
  using NarratedPicture::NarratedPicture;
  void on_release(World& world) override;
  void on_timer(World& world, int index) override;
  // Seconds since the song began, or a negative number while it does not play.
  double sung_for(const World& world) const;

 private:
  std::int64_t started_ = -1;
};

class Verse : public Instance {
 public:
  struct Params {
    KindRef title{};      // the SungTitle whose song this verse follows
    ClipRef clip{};       // that song
    PictureRef lines{};   // one frame a line, each showing the line's text
    double next_scale = 0.6;
  };
  static void resolve(Params& p, Resolver& r);
  explicit Verse(const Params& p) : p_(p) {}

  void on_draw(World& world, Painter& painter) override;
  bool resting(const World& world) const override;
  unsigned hooks() const override { return kHookDraw; }

 private:
  // The line to show large: the one sung, else the first.
  int line(const World& world) const;
  const Params& p_;
};

void register_rhymes(Registry& registry);

}  // namespace ts::frame
