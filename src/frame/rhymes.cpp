#include "frame/rhymes.h"

#include "behaviours/narrated_picture.h"
#include "runtime/registry.h"

namespace ts::frame {

namespace {

struct Rhyme {
  const char* kind;
  const char* clip;
};

constexpr Rhyme kRhymes[] = {
    {"obj_rhyme_johny", "snd_rhyme_johny"},     {"obj_rhyme_ding", "snd_rhyme_ding"},
    {"obj_rhyme_jack", "snd_rhyme_jack"},       {"obj_rhyme_ringa", "snd_rhyme_ringa"},
    {"obj_rhyme_twinkle", "snd_rhyme_twinkle"},
};

}  // namespace

void register_rhymes(Registry& registry) {
  for (const Rhyme& r : kRhymes)
    registry.add_family<NarratedPicture>(r.kind, {.clip = r.clip, .self_speech_delay = 15});
}

}  // namespace ts::frame
