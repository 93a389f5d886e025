// The Hindi numbers narrator: rm_tracing_hindi_numbers_N says snd_hind_numb_N.
// It leaves its number playing into the next screen.
#include <string>

#include "behaviours/room_narrator.h"
#include "hindi/tables.h"
#include "runtime/registry.h"

namespace ts::hindi {

void register_numbers(Registry& registry) {
  RoomNarrator::Params narrator{.delay = 15, .priority = 0, .screen_end = RoomNarrator::ScreenEnd::nothing};
  for (int n = 1; n <= 20; ++n)
    narrator.table.push_back(
        {"rm_tracing_hindi_numbers_" + std::to_string(n), "snd_hind_numb_" + std::to_string(n)});
  registry.add_family<RoomNarrator>("obj_hindi_numbers_audio_ctrl", std::move(narrator));
}

}  // namespace ts::hindi
