// The letters a to z: rm_tracing_a and the screens after it.
#include <string>

#include "behaviours/auto_speaker.h"
#include "english/lesson_tables.h"
#include "runtime/registry.h"

namespace ts::english {

void register_letters(Registry& registry) {
  for (char l = 'a'; l <= 'z'; ++l) {
    const std::string letter(1, l);
    registry.add_family<AutoSpeaker>("obj_tracing_" + letter, {.clip = "snd_" + letter});
  }
}

}  // namespace ts::english
