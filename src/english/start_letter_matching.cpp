// Start letter matching: rm_matchthestartletter to rm_matchthestartletter5, letter
// tokens dragged onto the pictures whose names begin with them.
#include <string>
#include <vector>

#include "behaviours/drag_token.h"
#include "behaviours/placed_copy.h"
#include "behaviours/series_advancer.h"
#include "english/exercise_groups.h"
#include "runtime/registry.h"

namespace ts::english {
namespace {

constexpr const char* kFirstScreen = "rm_matchthestartletter";
constexpr const char* kLastScreen = "rm_matchthestartletter5";
constexpr const char* kAdvancer = "obj_match_letter_next_room";
// One height serves all screens; only the x position varies by box.
constexpr double kCopyY = 444;

struct Box {
  char letter;  // the letter its token carries
  double copy_x;
};

struct Screen {
  const char* name;
  // The position in the list picks the box: on the first screen b stands third, so its token
  // targets obj_matching_btn_grey3.
  std::vector<Box> boxes;  // obj_matching_btn_grey1, grey2, ...
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The boxes are vectors because the last screen has six and the others five.
const std::vector<Screen>& screens() {
  static const std::vector<Screen> table{
      {"rm_matchthestartletter", {{'a', 320}, {'c', 640}, {'b', 960}, {'e', 1280}, {'d', 1600}}},
      {"rm_matchthestartletter2", {{'g', 320}, {'h', 640}, {'i', 960}, {'f', 1280}, {'j', 1600}}},
      {"rm_matchthestartletter3", {{'o', 320}, {'l', 640}, {'k', 960}, {'m', 1280}, {'n', 1600}}},
      {"rm_matchthestartletter4", {{'p', 320}, {'q', 640}, {'t', 960}, {'s', 1280}, {'r', 1600}}},
      {"rm_matchthestartletter5",
       {{'x', 205}, {'u', 505}, {'v', 815}, {'y', 1117}, {'w', 1421}, {'z', 1718}}},
  };
  return table;
}

std::string token(char l) { return std::string("obj_match_letter_") + l; }
std::string copy(char l) { return std::string("obj_match_letter_dummy_") + l; }
std::string box(int index) { return "obj_matching_btn_grey" + std::to_string(index + 1); }

}  // namespace

void register_start_letter_matching(Registry& registry) {
  // Six covers the longest screen; a screen with more boxes needs a higher bound here, or its
  // tokens would target a kind this loop never registers.
  for (int b = 0; b < 6; ++b) registry.add_plain(box(b));
  for (const Screen& screen : screens()) {
    // Collected before any token is registered, because each one carries the screen's full set.
    std::vector<KindRef> tokens;
    for (const Box& b : screen.boxes) tokens.emplace_back(token(b.letter));
    for (int b = 0; b < static_cast<int>(screen.boxes.size()); ++b) {
      const char l = screen.boxes[b].letter;
      // Box kinds are reused between screens: a, g, o, p and x all target obj_matching_btn_grey1,
      // and screen_gate names the screen each token belongs to. Every letter stands in the table
      // exactly once, so no token kind is registered twice.
      registry.add_family<DragToken>(token(l), {.depth = -5,
                                                .target_kind = box(b),
                                                .screen_gate = screen.name,
                                                .copy_maker = DragToken::CopyMaker::token,
                                                .copy = copy(l),
                                                .copy_x = screen.boxes[b].copy_x,
                                                .copy_y = kCopyY,
                                                .completion_set = tokens,
                                                .completion = {.advancer = kAdvancer}});
    }
  }
  // The 26 letters here match those spread over the five screens, so every copy a token names has
  // a kind.
  for (char l = 'a'; l <= 'z'; ++l)
    registry.add_family<PlacedCopy>(copy(l), {.clip = {letter_clip(l), 0}, .delay = 10});
  // Praise is configured here, not in the tokens' completion, which names only the advancer. Its
  // delay of 20 is well below the move delay of 100; keep that order when changing either.
  registry.add_family<SeriesAdvancer>(kAdvancer, {.move_delay = 100,
                                                  .last_screen = kLastScreen,
                                                  .first_screen = kFirstScreen,
                                                  .praise = SeriesAdvancer::Praise::on_timer,
                                                  .praise_delay = 20,
                                                  .praise_clip = {"snd_yeah", 1}});
}

}  // namespace ts::english
