// Road, air and water transport and the good habits: each vehicle or habit
// picture says its clip by itself as its screen opens and again when tapped;
// its label only when tapped.
#include "awareness/lesson_groups.h"
#include "behaviours/narrated_item.h"
#include "behaviours/speaking_label.h"
#include "runtime/registry.h"

namespace ts::awareness {
namespace {

struct Row {
  const char* picture;  // nullptr: the clip has only its label
  const char* label;
  const char* clip;
};

constexpr Row kRows[] = {
    // road
    {"obj_road_cycle", "obj_bicycle_text", "snd_bicycle"},
    {"obj_road_bike", "obj_bike_text2", "snd_bike"},
    {"obj_road_bus", "obj_bus_text2", "snd_bus"},
    {nullptr, "obj_car_text2", "snd_car"},
    {"obj_road_truck", "obj_truck_text", "snd_truck"},
    {"obj_road_van", "obj_van_text", "snd_van"},
    // air
    {"obj_air_aeroplane", "obj_aeroplane_text", "snd_aeroplane"},
    {"obj_air_helicopter", "obj_air_helicopter2", "snd_helicopter"},
    {"obj_air_parachute", "obj_parachute_text", "snd_parachute"},
    // water
    {"obj_water_boat", "obj_boat_text", "snd_boat"},
    {"obj_water_ship", "obj_ship_text", "snd_ship"},
    // good habits
    {"obj_geh_1", "obj_geh_text", "snd_wash_your_hands_before_and"},
    {"obj_geh_2", "obj_geh_goto", "snd_go_to_bed_early"},
    {"obj_geh_3", "obj_geh_brush", "snd_brush_your_teeth"},
    {"obj_geh_4", "obj_geh_play", "snd_play_games"},
    {"obj_geh_5", "obj_geh_usedustbin", "snd_use_dustbin_for_garbbage"},
    {"obj_geh_6", "obj_geh_eatfruits", "snd_eat_fruits"},
    {"obj_geh__7", "obj_geh_dont", "snd_dont_eat_junk"},
    {"obj_geh_8", "obj_geh_eatveg", "snd_eat_veg"},
    {"obj_geh_9", "obj_geh_finish", "snd_finish_your_work"},
};

}  // namespace

void register_transport_habits(Registry& registry) {
  for (const Row& row : kRows) {
    if (row.picture) registry.add_family<NarratedItem>(row.picture, {.clip = row.clip});
    registry.add_family<SpeakingLabel>(row.label, {.clip = row.clip});
  }
}

}  // namespace ts::awareness
