// The forty number patterns rmpatternmaths1 to rmpatternmaths40: the builder's
// table, the choice kinds with their answers, the gap, the walls and the advancer.
#include <array>
#include <map>
#include <string>

#include "behaviours/floating_choice.h"
#include "behaviours/pattern_builder.h"
#include "behaviours/question_mark.h"
#include "behaviours/random_room_advancer.h"
#include "numbers_maths/tables.h"
#include "runtime/registry.h"

namespace ts::numbers_maths {
namespace {

constexpr int kGap = 0;
constexpr int kScreens = 40;
constexpr std::array<double, 3> kColumns{400, 960, 1520};

// Per screen, left to right: the top row (kGap marks the gap) and the choices.
// The right choice is the number missing from the top row.
struct Pattern {
  std::array<int, 3> top;
  std::array<int, 3> choices;
};

constexpr std::array<Pattern, kScreens> kPatterns{{
    {{1, 2, kGap}, {3, 4, 5}},       {{2, 3, kGap}, {4, 5, 6}},       // 1, 2
    {{5, kGap, 7}, {4, 6, 8}},       {{10, kGap, 12}, {9, 10, 11}},   // 3, 4
    {{15, 16, kGap}, {17, 14, 12}},  {{18, kGap, 20}, {19, 17, 16}},  // 5, 6
    {{20, 21, kGap}, {19, 22, 23}},  {{kGap, 22, 23}, {21, 19, 23}},  // 7, 8
    {{26, 27, kGap}, {19, 28, 18}},  {{32, 33, kGap}, {34, 35, 36}},  // 9, 10
    {{31, kGap, 33}, {34, 32, 35}},  {{29, kGap, 31}, {30, 32, 33}},  // 11, 12
    {{34, 35, kGap}, {36, 37, 38}},  {{36, 37, kGap}, {38, 39, 40}},  // 13, 14
    {{43, 44, kGap}, {42, 45, 46}},  {{52, kGap, 54}, {51, 53, 55}},  // 15, 16
    {{kGap, 51, 52}, {50, 53, 54}},  {{56, 57, kGap}, {58, 59, 60}},  // 17, 18
    {{61, 62, kGap}, {63, 60, 64}},  {{kGap, 59, 60}, {61, 62, 58}},  // 19, 20
    {{65, kGap, 67}, {64, 66, 68}},  {{69, kGap, 71}, {70, 72, 68}},  // 21, 22
    {{72, kGap, 74}, {73, 75, 71}},  {{kGap, 75, 76}, {73, 74, 75}},  // 23, 24
    {{74, kGap, 76}, {75, 73, 72}},  {{kGap, 78, 79}, {67, 77, 57}},  // 25, 26
    {{79, 80, kGap}, {81, 82, 83}},  {{kGap, 81, 82}, {70, 80, 90}},  // 27, 28
    {{81, kGap, 83}, {82, 87, 93}},  {{84, 85, kGap}, {66, 86, 96}},  // 29, 30
    {{88, kGap, 90}, {89, 87, 86}},  {{kGap, 84, 85}, {63, 83, 73}},  // 31, 32
    {{86, kGap, 88}, {85, 87, 89}},  {{91, 92, kGap}, {93, 90, 83}},  // 33, 34
    {{kGap, 95, 96}, {93, 94, 92}},  {{93, kGap, 95}, {84, 94, 91}},  // 35, 36
    {{kGap, 97, 98}, {96, 86, 88}},  {{97, kGap, 99}, {88, 98, 96}},  // 37, 38
    {{kGap, 93, 94}, {91, 92, 90}},  {{96, 97, kGap}, {98, 95, 94}},  // 39, 40
}};

std::string screen_name(int index) { return "rmpatternmaths" + std::to_string(index + 1); }
std::string card(int n) { return "obj_main_numbers_" + std::to_string(n); }
std::string choice(int n) { return "obj_dummy_numbers_" + std::to_string(n); }

// The missing number of a top row and the column of its gap.
std::pair<int, int> missing(const Pattern& p) {
  for (int i = 0; i < 3; ++i)
    if (p.top[i] == kGap) {
      const int known = i == 0 ? p.top[1] - 1 : p.top[i - 1] + 1;
      return {known, i};
    }
  return {kGap, -1};
}

}  // namespace

void register_number_patterns(Registry& registry) {
  PatternBuilder::Params builder;
  // Every choice a row offers answers there: right where it is the missing
  // number, otherwise wrong with snd_no.
  std::map<int, std::vector<FloatingChoice::AnswerBlock>> blocks;
  for (int s = 0; s < kScreens; ++s) {
    const Pattern& p = kPatterns[s];
    const auto [answer, gap_column] = missing(p);
    PatternBuilder::Row row{.screen = screen_name(s)};
    for (int i = 0; i < 3; ++i) {
      row.top[i] = p.top[i] == kGap ? std::string("obj_maths_questionmark") : card(p.top[i]);
      row.choices[i] = choice(p.choices[i]);
      const bool right = p.choices[i] == answer;
      blocks[p.choices[i]].push_back(
          {.screen = screen_name(s), .right = right, .gap_x = right ? kColumns[gap_column] : 0});
    }
    builder.table.push_back(std::move(row));
  }
  registry.add_family<PatternBuilder>("obj_maths_seq_ctrl_01", std::move(builder));
  registry.add_family<QuestionMark>("obj_maths_questionmark", {});
  registry.add_plain("obj_wall");
  for (auto& [n, answers] : blocks)
    registry.add_family<FloatingChoice>(
        choice(n), {.answer_blocks = std::move(answers),
                    .card = card(n),
                    .clip = {"snd_" + std::to_string(n), 10},
                    .gap = "obj_maths_questionmark",
                    .advancer = "obj_seq_maths_nextroom"});
  registry.add_family<RandomRoomAdvancer>(
      "obj_seq_maths_nextroom", {.name_prefix = "rmpatternmaths", .series_length = kScreens});
}

}  // namespace ts::numbers_maths
