// Each shape names itself; its everyday example says its word when tapped.
#include <string>

#include "behaviours/narrated_picture.h"
#include "behaviours/speaking_label.h"
#include "numbers_maths/tables.h"
#include "runtime/registry.h"

namespace ts::numbers_maths {
namespace {

struct Row {
  // The stem of three names: circle gives the kinds obj_circle_1 and obj_circle_2 and the clip
  // snd_circle.
  const char* shape;
  // A whole clip name, since the example is another thing than the shape: for the rhombus it is
  // snd_kite.
  const char* example_clip;
};

constexpr Row kShapes[] = {
    {"circle", "snd_clock"},     {"rectangle", "snd_bus"}, {"square", "snd_gift_box"},
    {"triangle", "snd_sandwitch"}, {"heart", "snd_balloon"}, {"oval", "snd_egg"},
    {"rhombus", "snd_kite"},     {"star", "snd_Starfish"},
};

}  // namespace

void register_shapes(Registry& registry) {
  for (const Row& row : kShapes) {
    // Made a std::string first, because "obj_" + row.shape would add two pointers, which doesn't
    // compile.
    const std::string shape = row.shape;
    registry.add_family<NarratedPicture>("obj_" + shape + "_1", {.clip = "snd_" + shape});
    registry.add_family<SpeakingLabel>("obj_" + shape + "_2", {.clip = row.example_clip});
  }
}

}  // namespace ts::numbers_maths
