// The matra pairs: obj_hindi_matras_N says snd_hindi_matra_(N+1) by itself and
// on a tap, obj_hindi_matras_N_N only on a tap. Both stop every clip.
#include <string>

#include "behaviours/narrated_picture.h"
#include "behaviours/speaking_picture.h"
#include "hindi/tables.h"
#include "runtime/registry.h"

namespace ts::hindi {

void register_matras(Registry& registry) {
  for (int n = 1; n <= 11; ++n) {
    const std::string number = std::to_string(n);
    const std::string clip = "snd_hindi_matra_" + std::to_string(n + 1);
    const std::string self_speaking = (n == 6 ? "ob_hindi_matras_" : "obj_hindi_matras_") + number;
    registry.add_family<NarratedPicture>(self_speaking, {.clip = clip,
                                                         .priority = 1,
                                                         .stop_mode = StopMode::all_clips,
                                                         .self_speech_delay = 15});
    registry.add_family<SpeakingPicture>(
        "obj_hindi_matras_" + number + "_" + number,
        {.clip = clip, .priority = 1, .stop_mode = StopMode::all_clips});
  }
}

}  // namespace ts::hindi
