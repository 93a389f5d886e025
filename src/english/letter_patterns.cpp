// Letter patterns rmpattern1 to rmpattern20: the builder's table, the letter
// cards, the floating choices with their answers, the gap and the advancer.
// The walls are placed by each screen's content.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "behaviours/floating_choice.h"
#include "behaviours/pattern_builder.h"
#include "behaviours/random_room_advancer.h"
#include "behaviours/speaking_picture.h"
#include "english/exercise_groups.h"
#include "runtime/registry.h"

namespace ts::english {
namespace {

constexpr char kGap = '?';
constexpr int kScreens = 20;
constexpr std::array<double, 3> kColumns{400, 960, 1520};
constexpr const char* kGapKind = "obj_seq_questionmark";
constexpr const char* kAdvancer = "obj_seq_nextroom";

// Per screen, left to right: the top row (kGap marks the gap) and the choices.
// The right choice is the letter missing from the run.
struct Pattern {
  std::array<char, 3> top;
  std::array<char, 3> choices;
};

constexpr std::array<Pattern, kScreens> kPatterns{{
    {{'a', 'b', kGap}, {'c', 'd', 'e'}}, {{'b', kGap, 'd'}, {'a', 'c', 'e'}},  // 1, 2
    {{'a', kGap, 'c'}, {'b', 'e', 'g'}}, {{'f', 'g', kGap}, {'h', 'e', 'i'}},  // 3, 4
    {{'i', 'j', kGap}, {'l', 'm', 'k'}}, {{'n', 'o', kGap}, {'p', 'i', 'n'}},  // 5, 6
    {{'t', 'u', kGap}, {'x', 'v', 'w'}}, {{'x', kGap, 'z'}, {'u', 'v', 'y'}},  // 7, 8
    {{'l', kGap, 'n'}, {'m', 'o', 'p'}}, {{'r', kGap, 't'}, {'p', 'q', 's'}},  // 9, 10
    {{kGap, 'q', 'r'}, {'p', 'o', 'm'}}, {{'u', kGap, 'w'}, {'v', 'x', 'n'}},  // 11, 12
    {{'w', 'x', kGap}, {'u', 'y', 'v'}}, {{kGap, 'e', 'f'}, {'d', 'a', 'b'}},  // 13, 14
    {{'g', kGap, 'i'}, {'h', 'o', 'u'}}, {{'j', 'k', kGap}, {'n', 'l', 'o'}},  // 15, 16
    {{'m', kGap, 'o'}, {'n', 'p', 'q'}}, {{'n', 'o', kGap}, {'q', 'p', 'r'}},  // 17, 18
    {{'s', kGap, 'u'}, {'t', 'w', 'x'}}, {{'w', kGap, 'y'}, {'x', 'u', 'v'}},  // 19, 20
}};

std::string screen_name(int index) { return "rmpattern" + std::to_string(index + 1); }
std::string card(char l) { return std::string("obj_pattern_main_") + l; }
std::string choice(char l) { return std::string("obj_pattern_dummy_") + l; }

// The letter missing from a top row and the column of its gap.
std::pair<char, int> missing(const Pattern& p) {
  for (int i = 0; i < 3; ++i)
    if (p.top[i] == kGap) return {static_cast<char>(i == 0 ? p.top[1] - 1 : p.top[i - 1] + 1), i};
  return {kGap, -1};
}

}  // namespace

void register_letter_patterns(Registry& registry) {
  PatternBuilder::Params builder;
  // Every choice a row offers answers there: right where it fills the gap,
  // otherwise wrong with snd_no; elsewhere it says nothing.
  std::map<char, std::vector<FloatingChoice::AnswerBlock>> blocks;
  for (char l = 'a'; l <= 'y'; ++l)
    if (l != 'j') blocks[l];
  for (int s = 0; s < kScreens; ++s) {
    const Pattern& p = kPatterns[s];
    const auto [answer, gap_column] = missing(p);
    PatternBuilder::Row row{.screen = screen_name(s)};
    for (int i = 0; i < 3; ++i) {
      row.top[i] = p.top[i] == kGap ? std::string(kGapKind) : card(p.top[i]);
      row.choices[i] = choice(p.choices[i]);
      const bool right = p.choices[i] == answer;
      blocks[p.choices[i]].push_back(
          {.screen = screen_name(s), .right = right, .gap_x = right ? kColumns[gap_column] : 0});
    }
    builder.table.push_back(std::move(row));
  }
  registry.add_family<PatternBuilder>("obj_seq_ctrl_01", std::move(builder));
  registry.add_plain(kGapKind);
  for (char l = 'a'; l <= 'z'; ++l)
    registry.add_family<SpeakingPicture>(card(l), {.clip = letter_clip(l), .priority = 1});
  for (auto& [l, answers] : blocks) {
    // A choice that no row offers answers wrong wherever it is tapped.
    const bool offered = !answers.empty();
    registry.add_family<FloatingChoice>(choice(l), {.answer_blocks = std::move(answers),
                                                    .card = card(l),
                                                    .clip = {letter_clip(l), 10},
                                                    .gap = kGapKind,
                                                    .advancer = kAdvancer,
                                                    .wrong_elsewhere = !offered});
  }
  registry.add_family<RandomRoomAdvancer>(kAdvancer,
                                          {.name_prefix = "rmpattern", .series_length = kScreens});
}

}  // namespace ts::english
