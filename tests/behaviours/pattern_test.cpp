// Pattern puzzles: the builder, the gap and its walls, floating choices, random advancers.
#include <gtest/gtest.h>

#include <set>

#include "behaviours/floating_choice.h"
#include "behaviours/pattern_builder.h"
#include "behaviours/question_mark.h"
#include "behaviours/random_room_advancer.h"
#include "behaviours/speaking_picture.h"
#include "stage.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// The numbered clips are asked for through n("snd_", i), so a search for a name such as "snd_5"
// finds no use of it beyond this list.
const std::vector<std::string> kClips = {"snd_complete_the_pattern", "snd_no", "snd_1", "snd_2",
                                         "snd_3", "snd_4", "snd_5", "snd_6"};

std::string n(const char* prefix, int i) { return prefix + std::to_string(i); }

// Two screens of the number patterns: 1, 2, gap with 3, 4, 5; 2, 3, gap with 4, 5, 6.
void add_patterns(Stage& s) {
  // Six cards cover both screens: the rows show 1, 2 and 3, and the right answers reveal 3 or 4.
  // Priority 1 belongs to a card's own speech; the choices below speak with 10.
  for (int i = 1; i <= 6; ++i)
    s.registry.add_family<SpeakingPicture>(n("obj_main_numbers_", i),
                                           {.clip = n("snd_", i), .priority = 1});
  s.registry.add_plain("obj_wall");
  s.pictures["obj_wall"] = "wall";
  s.registry.add_family<QuestionMark>("obj_maths_questionmark", {});
  // The draw is a number from 1 to series_length put after the prefix, so the names built here are
  // rmpatternmaths1 and rmpatternmaths2.
  s.registry.add_family<RandomRoomAdvancer>("obj_seq_maths_nextroom",
                                            {.name_prefix = "rmpatternmaths", .series_length = 2});
  using Block = FloatingChoice::AnswerBlock;
  // Each block gives a screen, whether the choice is right there, and for a right one the x where
  // its card appears. That 1520 must match the place of the gap, the third in the builder's upper
  // row. A choice can change its role: 4 is wrong on the first screen and right on the second.
  const std::vector<std::vector<Block>> blocks = {
      {{"rmpatternmaths1", true, 1520}},                                  // 3
      {{"rmpatternmaths1", false}, {"rmpatternmaths2", true, 1520}},      // 4
      {{"rmpatternmaths1", false}, {"rmpatternmaths2", false}},           // 5
      {{"rmpatternmaths2", false}},                                       // 6
  };
  // The rows of blocks start at number 3, hence the i - 3; a further choice needs a further row,
  // or the index runs past the end.
  for (int i = 3; i <= 6; ++i)
    s.registry.add_family<FloatingChoice>(
        n("obj_dummy_numbers_", i),
        {.answer_blocks = blocks[i - 3], .card = n("obj_main_numbers_", i),
         .clip = {n("snd_", i), 10}, .gap = "obj_maths_questionmark",
         .advancer = "obj_seq_maths_nextroom"});
  PatternBuilder::Params builder;
  // Each row holds a screen, the three kinds of the upper line and the three choices below. Both
  // lines are set out at x 400, 960 and 1520, the upper at y 250 and the choices at y 750.
  builder.table = {
      {"rmpatternmaths1",
       {"obj_main_numbers_1", "obj_main_numbers_2", "obj_maths_questionmark"},
       {"obj_dummy_numbers_3", "obj_dummy_numbers_4", "obj_dummy_numbers_5"}},
      {"rmpatternmaths2",
       {"obj_main_numbers_2", "obj_main_numbers_3", "obj_maths_questionmark"},
       {"obj_dummy_numbers_4", "obj_dummy_numbers_5", "obj_dummy_numbers_6"}},
  };
  s.registry.add_family<PatternBuilder>("obj_maths_seq_ctrl_01", builder);
}

std::vector<ScreenSpec> pattern_screens() {
  // The order counts: a test below starts rm_unlisted by its index, 2.
  return {{"rmpatternmaths1", {{"obj_maths_seq_ctrl_01", 10, 10}}},
          {"rmpatternmaths2", {{"obj_maths_seq_ctrl_01", 10, 10}}},
          {"rm_unlisted", {{"obj_maths_seq_ctrl_01", 10, 10}}}};
}

// A plain copy of what a test compares, so that a whole screen can be checked with one equality
// and a mismatch in order, place or depth fails it.
struct Seen {
  std::string kind;
  double x, y;
  int depth;
  bool operator==(const Seen&) const = default;
};

std::vector<Seen> seen(Stage& s) {
  std::vector<Seen> out;
  // Instances that are no longer alive can still be in the world's list, so they are skipped. The
  // order of the list is kept, which makes the expected order below part of the test.
  for (const auto& inst : s.world().instances())
    if (inst->alive())
      out.push_back({s.registry.name(inst->kind()), inst->x, inst->y, inst->depth});
  return out;
}

// The choices stay at 750 from the build in 5 through frame 17 and take their first step of one
// pixel in 18. The nine instances in frame 5 are the builder itself, three in the upper row, two
// walls and three choices.
TEST(PatternBuilder, PromptAtZeroBuildAtFiveRiseAtEighteen) {
  Stage s;
  add_patterns(s);
  s.build(pattern_screens(), kClips);
  s.run_to(4);
  EXPECT_EQ(s.trace(), (Lines{"0 screen rmpatternmaths1", "0 play snd_complete_the_pattern 1"}));
  EXPECT_EQ(seen(s).size(), 1u);
  s.run_to(5);
  EXPECT_EQ(seen(s), (std::vector<Seen>{{"obj_maths_seq_ctrl_01", 10, 10, 0},
                                        {"obj_main_numbers_1", 400, 250, 0},
                                        {"obj_main_numbers_2", 960, 250, 0},
                                        {"obj_maths_questionmark", 1520, 250, 0},
                                        {"obj_wall", 960, 576, 0},
                                        {"obj_wall", 960, 896, 0},
                                        {"obj_dummy_numbers_3", 400, 750, 0},
                                        {"obj_dummy_numbers_4", 960, 750, 0},
                                        {"obj_dummy_numbers_5", 1520, 750, 0}}));
  s.run_to(17);
  EXPECT_EQ(s.first("obj_dummy_numbers_4")->y, 750);
  s.run_to(18);
  EXPECT_EQ(s.first("obj_dummy_numbers_4")->y, 749);
  EXPECT_EQ(s.first("obj_dummy_numbers_4")->vspeed, -1);
}

// Frame 30 is well past 5, when a listed screen would have been built, so the builder being the
// one instance left shows that no row was used.
TEST(PatternBuilder, AnUnlistedScreenGetsOnlyThePrompt) {
  Stage s;
  add_patterns(s);
  s.build(pattern_screens(), kClips);
  s.world().start(2);
  s.run_to(30);
  EXPECT_EQ(seen(s).size(), 1u);
  EXPECT_EQ(s.verb("play"), Lines{"0 play snd_complete_the_pattern 1"});
}

TEST(FloatingChoice, ChoicesBounceBetweenTheWallsAndNeverLeave) {
  Stage s;
  add_patterns(s);
  s.build(pattern_screens(), kClips);
  double top = 750, bottom = 750;
  bool sank = false;
  // Starts at 6 because the choices exist from frame 5. Going frame by frame catches the turning
  // points, which larger steps could jump over.
  for (int f = 6; f < 900; ++f) {
    s.run_to(f);
    const Instance* c = s.first("obj_dummy_numbers_3");
    top = std::min(top, c->y);
    bottom = std::max(bottom, c->y);
    sank = sank || c->vspeed > 0;
  }
  EXPECT_TRUE(sank);
  // The first two limits are the y of the walls and would also hold for a choice that stood still;
  // the next two, 700 and 800, prove that it travelled both ways from 750.
  EXPECT_GT(top, 576);
  EXPECT_LT(bottom, 896);
  EXPECT_LT(top, 700) << "it reached the upper wall";
  EXPECT_GT(bottom, 800) << "and the lower one";
}

// Tapping at x 400, 960 or 1520 picks choice 3, 4 or 5 on rmpatternmaths1, where 3 is right. A tap
// in 8 comes before the rise in 18 and one in 40 after it, so both states of the choice are
// covered.
TEST(FloatingChoice, AnswersByTheBlockOfTheCurrentScreen) {
  struct Case {
    const char* name;
    double tap_x;
    std::int64_t tap_at;
    Lines plays;
    bool solved;
  };
  const Case cases[] = {
      {"right, before rising", 400, 8, {"9 play snd_3 10"}, true},
      {"right, while floating", 400, 40, {"41 play snd_3 10"}, true},
      {"wrong", 960, 8, {"9 play snd_no 10"}, false},
      {"wrong", 1520, 40, {"41 play snd_no 10"}, false},
  };
  for (const Case& c : cases) {
    Stage s;
    add_patterns(s);
    s.build(pattern_screens(), kClips);
    s.run_to(c.tap_at - 1);
    // Read one frame before the down, since the choice may be moving. The height of choice 3 also
    // serves for taps on 4 and 5, which relies on the choices floating level with each other.
    const double y = s.first("obj_dummy_numbers_3")->y;
    s.tap(c.tap_at, c.tap_x, y);
    s.run_to(c.tap_at + 1);
    Lines plays = s.verb("play");
    plays.erase(plays.begin());  // the prompt
    EXPECT_EQ(plays, c.plays) << c.name;
    EXPECT_EQ(s.count("obj_maths_questionmark"), c.solved ? 0 : 1) << c.name;
    EXPECT_EQ(s.count("obj_seq_maths_nextroom"), c.solved ? 1 : 0) << c.name;
    EXPECT_EQ(s.count("obj_wall"), 2) << c.name << ": the walls outlive the gap";
    // The remaining checks apply to a solved puzzle. On this screen the upper row holds cards 1
    // and 2, so a card 3 can come from nothing but the reveal.
    if (!c.solved) continue;
    EXPECT_EQ(s.count("obj_dummy_numbers_3"), 0);
    const Instance* card = s.first("obj_main_numbers_3");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->x, 1520);
    EXPECT_EQ(card->y, 250);
    EXPECT_EQ(s.first("obj_seq_maths_nextroom")->x, 10);
  }
}

// The row has no answer blocks, so no screen can match. The flag decides between silence and
// snd_no, which comes with the release in 4 at priority 10.
TEST(FloatingChoice, WithoutABlockNothingUnlessItIsWrongEverywhere) {
  for (bool wrong_elsewhere : {false, true}) {
    Stage s;
    s.registry.add_plain("obj_wall");
    s.registry.add_family<FloatingChoice>("obj_pattern_dummy_f",
                                          {.wrong_elsewhere = wrong_elsewhere});
    s.build({{"rmpattern1", {{"obj_pattern_dummy_f", 500, 500}}}}, kClips);
    s.tap(3, 500, 500);
    s.run_to(6);
    EXPECT_EQ(s.verb("play"), wrong_elsewhere ? Lines{"4 play snd_no 10"} : Lines{});
  }
}

TEST(PatternPuzzle, TheRevealedCardStopsTheAnnouncementAtScreenEnd) {
  Stage s;
  add_patterns(s);
  s.build(pattern_screens(), kClips);
  s.tap(8, 400, 750);
  s.run_to(80);
  // Solved in 9; the advancer draws in 9 + 65 and the next screen starts a frame later.
  // Every card stops its own number, the revealed one the announcement with it.
  EXPECT_EQ(s.at(74), (Lines{"74 stop snd_1", "74 stop snd_2", "74 stop snd_3"}));
  // Frame 75 holds the screen line and the prompt. The screen's name is left unchecked because the
  // draw may pick either of the two screens.
  ASSERT_EQ(s.at(75).size(), 2u);
  EXPECT_EQ(s.at(75)[1], "75 play snd_complete_the_pattern 1");
}

// Each stay lasts 66 frames, 65 until the draw and one until the next screen starts, so 66 * 300
// frames give 300 moves and, with the first screen, 301 lines. A draw that found no screen would
// end the chain and leave fewer.
TEST(RandomRoomAdvancer, DrawsStayInTheSeriesAndRepeatWithASeed) {
  auto visits = [](std::uint64_t seed) {
    Stage s;
    s.registry.add_family<RandomRoomAdvancer>("obj_seq_maths_nextroom",
                                              {.name_prefix = "rmpatternmaths", .series_length = 40});
    std::vector<ScreenSpec> screens;
    // Numbers 0 and 41 lie just outside the series of 40. They exist so that a draw one too low or
    // too high would show up as a visit. Starting at 0 also makes index and number equal, so
    // start(1) opens rmpatternmaths1.
    for (int i = 0; i <= 41; ++i)
      screens.push_back({n("rmpatternmaths", i), {{"obj_seq_maths_nextroom", 10, 10}}});
    s.build(screens, {}, seed);
    s.world().start(1);
    s.run_to(66 * 300);
    return s.verb("screen");
  };
  const Lines a = visits(7);
  ASSERT_EQ(a.size(), 301u) << "every draw found its screen";
  std::set<std::string> names;
  for (size_t i = 0; i < a.size(); ++i) {
    const std::string frame = std::to_string(66 * i) + " screen ";
    // rfind with position 0 tests for a prefix. It has to be an ASSERT, since the substr below
    // cuts off the frame text on the strength of it.
    ASSERT_EQ(a[i].rfind(frame, 0), 0u) << a[i];
    names.insert(a[i].substr(frame.size()));
  }
  EXPECT_FALSE(names.count("rmpatternmaths0"));
  EXPECT_FALSE(names.count("rmpatternmaths41"));
  EXPECT_TRUE(names.count("rmpatternmaths40"));
  // With 300 even draws from 40 names, missing even one is rare, so 35 leaves ample room. The
  // fixed seed keeps the outcome the same from run to run.
  EXPECT_GT(names.size(), 35u);
  EXPECT_EQ(visits(7), a);
}

// The first draw comes in 65 and its name matches no screen. The run to 200 shows that the screen
// stays as it is and that nothing is logged.
TEST(RandomRoomAdvancer, AMissingScreenDoesNothing) {
  Stage s;
  s.registry.add_family<RandomRoomAdvancer>("obj_seq_nextroom",
                                            {.name_prefix = "rmnowhere", .series_length = 20});
  s.build({{"rmpattern1", {{"obj_seq_nextroom", 10, 10}}}}, {});
  s.run_to(200);
  EXPECT_EQ(s.trace(), Lines{"0 screen rmpattern1"});
  EXPECT_EQ(s.screen_name(), "rmpattern1");
}

}  // namespace
}  // namespace ts::test
