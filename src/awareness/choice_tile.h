// A picture to pick among a few: right on one screen, where it praises and
// moves the series on at once, wrong on others, where it says no; silent elsewhere.
#pragma once

#include <string>
#include <vector>

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class ChoiceTile : public Instance {
 public:
  // The praise clips take these places of the clip list.
  static constexpr ClipId kFirstPraise = 393;
  static constexpr int kPraiseCount = 5;

  struct Params {
    ScreenRef right{};     // the screen it answers; empty: wrong answers only
    ScreenRef leads_to{};  // where its right answer goes; empty: the next screen
    std::vector<ScreenRef> wrong{};
    int praise_priority = 1;
    Sound wrong_clip{"snd_no", 0};
  };
  static void resolve(Params& p, Resolver& r);
  explicit ChoiceTile(const Params& p) : p_(p) {}

  void on_release(World& world) override;

 private:
  const Params& p_;  // the registry's row, which outlives every instance
};

namespace awareness {

// One screen of a matching series: the tile it asks for and the tiles that answer no.
struct MatchingScreen {
  std::string screen;
  std::string right;
  std::vector<std::string> wrong;
};
// A series from its first screen to its last; the last one's right tile leads to the first.
using MatchingSeries = std::vector<MatchingScreen>;

// Registers one ChoiceTile per tile named in the series, its entries gathered from all
// of them. Throws std::logic_error on a tile right twice or named twice on one screen.
void add_choice_tiles(Registry& registry, const std::vector<MatchingSeries>& series);

}  // namespace awareness
}  // namespace ts
