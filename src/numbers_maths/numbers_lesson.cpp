// The narrator of the numbers series: rm_tracing_N says snd_N.
#include <string>

#include "behaviours/room_narrator.h"
#include "numbers_maths/tables.h"
#include "runtime/registry.h"

namespace ts::numbers_maths {

void register_numbers_lesson(Registry& registry) {
  RoomNarrator::Params narrator{.delay = 15};
  for (int n = 1; n <= 100; ++n)
    narrator.table.push_back({"rm_tracing_" + std::to_string(n), "snd_" + std::to_string(n)});
  registry.add_family<RoomNarrator>("obj_numbers_dummy", std::move(narrator));
}

}  // namespace ts::numbers_maths
