// Good manners: rm_clean and the screens after it.
#include "behaviours/narrated_item.h"
#include "english/lesson_tables.h"
#include "runtime/registry.h"

namespace ts::english {
namespace {

struct Row {
  const char* kind;
  const char* clip;
};

// The kind names start with capital OBJ_ and are passed on exactly as spelt here, so content has
// to use the same case.
constexpr Row kManners[] = {
    {"OBJ_clean", "snd_clean_your_surrounding"}, {"OBJ_cover", "snd_cover_your_mouth_while"},
    {"OBJ_dustbins", "snd_use_dustbin"},         {"OBJ_help", "snd_help_others"},
    {"OBJ_share", "snd_lets_share"},             {"OBJ_sorry", "snd_say_sorry_when_you"},
    {"OBJ_thankyou", "snd_say_thank_you"},
};

}  // namespace

// Registers one NarratedItem per row with only its clip set; the other parameters keep their
// defaults.
void register_good_manners(Registry& registry) {
  for (const Row& r : kManners) registry.add_family<NarratedItem>(r.kind, {.clip = r.clip});
}

}  // namespace ts::english
