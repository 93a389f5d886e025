// Capital to small matching: rm_matching_capital_small to rm_matching_capital_small5,
// small-letter tokens dragged onto the boxes of their capitals.
#include <array>
#include <string>
#include <vector>

#include "behaviours/drag_token.h"
#include "behaviours/placed_copy.h"
#include "behaviours/series_advancer.h"
#include "english/exercise_groups.h"
#include "runtime/registry.h"

namespace ts::english {
namespace {

constexpr const char* kFirstScreen = "rm_matching_capital_small";
constexpr const char* kLastScreen = "rm_matching_capital_small5";
constexpr const char* kAdvancer = "obj_match_cap_small_next_room";

struct Screen {
  const char* name;
  std::array<char, 5> boxes;  // the letter each box 01 to 05 accepts
  double copy_y;
};

constexpr std::array<Screen, 5> kScreens{{
    {"rm_matching_capital_small", {'a', 'e', 'b', 'd', 'c'}, 500},
    {"rm_matching_capital_small2", {'f', 'h', 'g', 'j', 'i'}, 500},
    {"rm_matching_capital_small3", {'l', 'o', 'm', 'n', 'k'}, 500},
    {"rm_matching_capital_small4", {'t', 'p', 'r', 'q', 's'}, 500},
    {"rm_matching_capital_small5", {'y', 'u', 'v', 'z', 'w'}, 512},
}};

std::string token(char l) { return std::string("obj_ide_small_main_") + l; }
std::string copy(char l) { return std::string("obj_ide_small_dummy_") + l; }
std::string box(int index) { return "obj_mat_cap_small_box_0" + std::to_string(index + 1); }
double copy_x(int index) { return 256 + 352 * index; }

}  // namespace

void register_capital_small_matching(Registry& registry) {
  for (int b = 0; b < 5; ++b) registry.add_plain(box(b));
  for (const Screen& screen : kScreens) {
    std::vector<KindRef> tokens;
    for (char l : screen.boxes) tokens.emplace_back(token(l));
    for (int b = 0; b < 5; ++b) {
      const char l = screen.boxes[b];
      registry.add_family<DragToken>(token(l),
                                     {.target_kind = box(b),
                                      .screen_gate = screen.name,
                                      .copy_maker = DragToken::CopyMaker::token,
                                      .copy = copy(l),
                                      .copy_x = copy_x(b),
                                      .copy_y = screen.copy_y,
                                      .completion_set = tokens,
                                      .completion = {.advancer = kAdvancer, .praise = {"snd_yeah", 1}}});
    }
  }
  // x has a token but no box: it is taken up and let go, and never placed. Its
  // only target is its own kind, which no screen holds twice.
  registry.add_family<DragToken>("obj_ide_small_main_x", {.target_kind = "obj_ide_small_main_x",
                                                          .click = {}});
  for (char l = 'a'; l <= 'z'; ++l) registry.add_family<PlacedCopy>(copy(l), {.clip = {letter_clip(l), 0}});
  registry.add_family<SeriesAdvancer>(kAdvancer, {.move_delay = 60,
                                                  .last_screen = kLastScreen,
                                                  .first_screen = kFirstScreen});
}

}  // namespace ts::english
