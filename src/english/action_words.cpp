// Action words: rm_clap and the screens after it.
#include "behaviours/narrated_item.h"
#include "english/lesson_tables.h"
#include "runtime/registry.h"

namespace ts::english {
namespace {

struct Row {
  const char* kind;
  const char* clip;
};

// Each row pairs a kind name with its clip; both are string literals, so the pointers stay valid
// for the whole run.
constexpr Row kActions[] = {
    {"obj_clap", "snd_clapping"},   {"obj_cycling", "snd_cycling"},
    {"obj_dance", "snd_dancing"},   {"obj_dumping", "snd_dumping"},
    {"obj_eating", "snd_eating"},   {"obj_running", "snd_running"},
    {"obj_sitting", "snd_sitting"}, {"obj_walk", "snd_walking"},
};

}  // namespace

// Sets only the clip, so every action keeps NarratedItem's defaults for its other parameters.
void register_action_words(Registry& registry) {
  for (const Row& r : kActions) registry.add_family<NarratedItem>(r.kind, {.clip = r.clip});
}

}  // namespace ts::english
