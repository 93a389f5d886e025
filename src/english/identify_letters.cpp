// Identify the capital and the small letters: rm_identify_capital to
// rm_identify_capital4, rm_identify_small to rm_identify_small4, and the
// instruction narrator of the letter exercises.
#include <string>
#include <vector>

#include "behaviours/room_narrator.h"
#include "behaviours/series_advancer.h"
#include "behaviours/tap_to_vanish.h"
#include "english/exercise_groups.h"
#include "runtime/registry.h"

namespace ts::english {
namespace {

struct LetterSeries {
  const char* kind_prefix;  // obj_identify_cap_ + letter + suffix
  const char* kind_suffix;
  // Used twice by register_series: as the name the items refer to and as the kind registered for
  // the advancer itself.
  const char* advancer;
  const char* first_screen;
  const char* last_screen;
};

constexpr LetterSeries kSeries[] = {
    {"obj_identify_cap_", "1", "obj_iden_cap_next_room", "rm_identify_capital",
     "rm_identify_capital4"},
    {"obj_identify_small_", "11", "obj_iden_small_next_room", "rm_identify_small",
     "rm_identify_small4"},
};

// The letter b gives obj_identify_cap_b1 in the first series and obj_identify_small_b11 in the
// second. The letter is made a string first, because adding a char to a const char* would move the
// pointer instead of appending.
std::string item(const LetterSeries& s, char letter) {
  return s.kind_prefix + std::string(1, letter) + s.kind_suffix;
}

void register_series(Registry& registry, const LetterSeries& series) {
  // Built in full before the first item is registered, since each of the 26 items carries the
  // whole series, itself included, as its completion set.
  std::vector<KindRef> all;
  for (char l = 'a'; l <= 'z'; ++l) all.emplace_back(item(series, l));
  for (char l = 'a'; l <= 'z'; ++l)
    registry.add_family<TapToVanish>(item(series, l),
                                     {.completion_set = all,
                                      .advancer = series.advancer,
                                      .spoken_clip = {letter_clip(l), 0},
                                      .wrong_clip = {}});  // no wrong answers here
  // One advancer serves the whole series, with its first and last screens as bounds.
  registry.add_family<SeriesAdvancer>(series.advancer, {.move_delay = 60,
                                                        .last_screen = series.last_screen,
                                                        .first_screen = series.first_screen});
}

RoomNarrator::Params instruction_narrator() {
  RoomNarrator::Params p{.delay = 10, .priority = 0, .screen_end = RoomNarrator::ScreenEnd::stop_all};
  const std::pair<const char*, const char*> series[] = {
      {"rm_identify_capital", "snd_identify_the_capital_letters"},
      {"rm_identify_small", "snd_identify_the_small_letters"},
  };
  // Gives every screen of a series the same clip: suffix 3 yields rm_identify_small3 with
  // snd_identify_the_small_letters.
  for (const auto& [screen, clip] : series)
    for (const char* suffix : {"", "2", "3", "4"}) p.table.push_back({std::string(screen) + suffix, clip});
  // The start letter screens share this narrator although their tokens are registered elsewhere,
  // so a screen added to that series needs a suffix here too.
  for (const char* suffix : {"", "2", "3", "4", "5"})
    p.table.push_back({std::string("rm_matchthestartletter") + suffix, "snd_match_the_objects"});
  return p;
}

}  // namespace

void register_identify_letters(Registry& registry) {
  for (const LetterSeries& s : kSeries) register_series(registry, s);
  registry.add_family<RoomNarrator>("obj_english_audio", instruction_narrator());
}

}  // namespace ts::english
