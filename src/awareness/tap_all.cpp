// Tap all of a kind: rm_click_living and rm_click_nonliving; the road, water and
// air transport screens rm_click_*_trasnport.
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "awareness/exercise_tables.h"
#include "behaviours/narrated_item.h"
#include "behaviours/narration_chain.h"
#include "behaviours/series_advancer.h"
#include "behaviours/tap_to_vanish.h"
#include "runtime/registry.h"

namespace ts::awareness {
namespace {

// What the pictures of one screen share: the kinds that count towards finishing it and the
// advancer kind they name. Keeping it here gives every picture of a screen the same set.
struct TapScreen {
  const char* screen;
  // Shared by the screens of one series, and registered as a SeriesAdvancer in register_tap_all.
  const char* advancer;
  std::vector<KindRef> completion_set;
};

// The table is a function-local static, built on the first call and kept until the program ends,
// so register_tap_all can hold pointers to its rows.
const std::vector<TapScreen>& tap_screens() {
  static const std::vector<TapScreen> screens = {
      {"rm_click_living", "obj_LN_next_room",
       {"obj_living_boy1", "obj_living_butterfly1", "obj_living_cow1", "obj_living_dog1", "obj_living_fish1",
        "obj_living_tree1"}},
      {"rm_click_nonliving", "obj_LN_next_room",
       {"obj_nonliv_chair11", "obj_nonliv_tv11", "obj_nonliv_toy11", "obj_nonliv_car11"}},
      {"rm_click_road_trasnport", "obj_transport_next_room", {"obj_road_car1", "obj_road_truck1", "obj_road_bike1"}},
      {"rm_click_water_trasnport", "obj_transport_next_room", {"obj_water_ship1", "obj_water_boat1"}},
      {"rm_click_air_trasnport", "obj_transport_next_room",
       {"obj_air_parachute1", "obj_air_aeroplane1", "obj_air_helicopter1"}},
  };
  return screens;
}

// A picture vanishes on its own screen (none: it only says no) and says no on its wrong ones.
struct TapPicture {
  const char* kind;
  // When set, it must match a screen in tap_screens, as register_tap_all looks it up with at(),
  // which throws std::out_of_range for an unknown name.
  const char* own;
  std::vector<ScreenRef> wrong;
};

// The kinds of a completion set with no answer of their own vanish on their set's screen
// like its other pictures, so a screen that shows them can still be finished.
const std::vector<TapPicture>& tap_pictures() {
  // Every kind in a completion set has a row here whose own screen is that set's screen; a kind
  // added to a set needs one too. The desk, the bus and the cycle have no own screen and stand in
  // no set. The truck shows both answers: it vanishes on the road screen and says no on the air
  // one.
  static const std::vector<TapPicture> pictures = {
      {"obj_living_boy1", "rm_click_living", {"rm_click_nonliving"}},
      {"obj_living_fish1", "rm_click_living", {}},
      {"obj_living_butterfly1", "rm_click_living", {}},
      {"obj_living_cow1", "rm_click_living", {}},
      {"obj_living_dog1", "rm_click_living", {}},
      {"obj_living_tree1", "rm_click_living", {}},
      {"obj_nonliv_car11", "rm_click_nonliving", {}},
      {"obj_nonliv_chair11", "rm_click_nonliving", {"rm_click_living"}},
      {"obj_nonliv_tv11", "rm_click_nonliving", {}},
      {"obj_nonliv_toy11", "rm_click_nonliving", {}},
      {"obj_nonliv_desk11", nullptr, {"rm_click_living"}},
      {"obj_road_bike1", "rm_click_road_trasnport", {}},
      {"obj_road_truck1", "rm_click_road_trasnport", {"rm_click_air_trasnport"}},
      {"obj_road_car1", "rm_click_road_trasnport", {}},
      {"obj_road_bus1", nullptr, {"rm_click_water_trasnport"}},
      {"obj_road_cycle1", nullptr, {"rm_click_air_trasnport"}},
      {"obj_water_boat1", "rm_click_water_trasnport", {"rm_click_road_trasnport"}},
      {"obj_water_ship1", "rm_click_water_trasnport", {"rm_click_air_trasnport"}},
      {"obj_air_aeroplane1", "rm_click_air_trasnport", {"rm_click_road_trasnport"}},
      {"obj_air_helicopter1", "rm_click_air_trasnport", {"rm_click_water_trasnport"}},
      {"obj_air_parachute1", "rm_click_air_trasnport", {}},
  };
  return pictures;
}

}  // namespace

// Joins the two tables by screen name to build one row per picture, then registers the advancers
// those rows name and the spoken instructions of the five screens.
void register_tap_all(Registry& registry) {
  // The key is a std::string so that the lookup compares text; const char* keys would compare
  // addresses, which need not agree for equal literals.
  std::map<std::string, const TapScreen*> by_screen;
  for (const TapScreen& s : tap_screens()) by_screen[s.screen] = &s;

  for (const TapPicture& p : tap_pictures()) {
    // The gate is created for every picture, with or without an own screen, which is what lets own
    // be set through screen_gate-> further down.
    TapToVanish::Params params{.screen_gate = TapToVanish::ScreenGate{.wrong = p.wrong}};
    // A picture without an own screen, such as obj_road_bus1, keeps the default completion set and
    // advancer and carries only its wrong screens. obj_water_boat1 instead takes the set of ship
    // and boat, and obj_transport_next_room.
    if (p.own) {
      const TapScreen& own = *by_screen.at(p.own);
      params.completion_set = own.completion_set;
      params.advancer = own.advancer;
      params.screen_gate->own = p.own;
    }
    registry.add_family<TapToVanish>(p.kind, std::move(params));
  }

  // Each tuple gives the last screen before the first, so mind the order when editing. Living and
  // non-living form one series; road, water and air form the other.
  for (const auto& [kind, last, first] :
       {std::tuple{"obj_LN_next_room", "rm_click_nonliving", "rm_click_living"},
        std::tuple{"obj_transport_next_room", "rm_click_air_trasnport", "rm_click_road_trasnport"}})
    registry.add_family<SeriesAdvancer>(kind, {.move_delay = 50,
                                               .last_screen = last,
                                               .first_screen = first,
                                               .praise = SeriesAdvancer::Praise::at_creation,
                                               .praise_clip = {"snd_yeah", 0}});

  registry.add_family<NarratedItem>("obj_tap_living", NarratedItem::instruction("snd_lets_tap_the_living_things"));
  registry.add_family<NarratedItem>("obj_tap_non_living",
                                    NarratedItem::instruction("snd_lets_tap_the_non_living_things"));
  // Unlike the two instructions above, these are chains of a single step, which sets its own
  // timer, delay and priority.
  for (const auto& [kind, clip] : {std::pair{"obj_tap_road_transport", "snd_lets_tap_the_road_transport"},
                                   std::pair{"obj_tap_water_transport", "snd_lets_tap_the_water_transport"},
                                   std::pair{"obj_tap_air_transport", "snd_lets_tap_the_air_transport"}})
    registry.add_family<NarrationChain>(kind, {.steps = {{.timer = 1, .delay = 5, .clip = clip, .priority = 1}}});
}

}  // namespace ts::awareness
