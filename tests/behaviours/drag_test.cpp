// Drag tokens, drop targets and placed copies.
#include <gtest/gtest.h>

#include "behaviours/drag_token.h"
#include "behaviours/drop_target.h"
#include "behaviours/placed_copy.h"
#include "behaviours/series_advancer.h"
#include "behaviours/speaking_picture.h"
#include "stage.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;
using Token = DragToken::Params;

// Every stage here is built with this one list, which covers the clips the kinds below name.
const std::vector<std::string> kClips = {"snd_button", "snd_yeah", "snd_num_drop", "snd_1",
                                         "snd_2", "snd_4", "snd_a"};

// Press at `from` in `frame`, move to `to` in the next, release there a frame later.
void drag(Stage& s, std::int64_t frame, std::pair<double, double> from, std::pair<double, double> to) {
  // The move gets a frame of its own so that the token has reached `to` before the release tests
  // its target. A drag begun in frame 2 is therefore decided in frame 4, which is why the tests
  // look at the stage two frames after the start.
  s.down(frame, from.first, from.second);
  s.move(frame + 1, to.first, to.second);
  s.up(frame + 2, to.first, to.second);
}

// A worksheet: two boxes of answer 4 and one of answer 2.
void add_worksheet(Stage& s) {
  // Each answer has three parts: a token that looks for its box kind, the box, and the picture
  // that replaces the box together with a plain dummy. A filled box is gone, and that is how
  // completion is noticed.
  s.registry.add_plain("obj_maths_box_dummy");
  s.registry.add_family<SeriesAdvancer>(
      "obj_adi_sub_nextroom", {.move_delay = 60, .last_screen = "ws2", .first_screen = "ws1"});
  // Both tokens share this set. Completion waits until no box of either answer is left, whichever
  // token is dropped last.
  const std::vector<KindRef> boxes{"obj_maths_box2", "obj_maths_box4"};
  for (int n : {2, 4}) {
    const std::string num = std::to_string(n);
    s.registry.add_family<SpeakingPicture>("obj_ase_" + num,
                                           {.clip = "snd_" + num, .create_depth = -3});
    s.registry.add_family<DropTarget>("obj_maths_box" + num,
                                      {.creates = {"obj_ase_" + num, "obj_maths_box_dummy"}});
    s.registry.add_family<DragToken>(
        "obj_ase_ans_" + num,
        {.depth = -5, .target_kind = "obj_maths_box" + num, .completion_set = boxes,
         .completion = {"obj_adi_sub_nextroom", {"snd_yeah", 1}}});
  }
}

// The order of the placed list matters: later tests reach the 2 token as placed[4], and the first
// 4 picture is expected at the first 4 box, (800, 300).
std::vector<ScreenSpec> worksheet_screens() {
  return {{"ws1",
           {{"obj_maths_box4", 800, 300}, {"obj_maths_box4", 800, 600}, {"obj_maths_box2", 1200, 300},
            {"obj_ase_ans_4", 200, 900}, {"obj_ase_ans_2", 500, 900}}},
          {"ws2", {}}};
}

TEST(DragToken, OneDropFillsEveryBoxOfItsAnswerAndTheLastCompletes) {
  Stage s;
  add_worksheet(s);
  s.build(worksheet_screens(), kClips);
  // The drop is 10 below the centre of the upper box. The picture checked below stands at y 300,
  // so it takes the place of the box and not that of the token.
  drag(s, 2, {200, 900}, {800, 310});
  s.run_to(4);
  EXPECT_EQ(s.count("obj_ase_ans_4"), 0);
  EXPECT_EQ(s.count("obj_maths_box4"), 0);
  EXPECT_EQ(s.count("obj_ase_4"), 2);
  EXPECT_EQ(s.count("obj_maths_box_dummy"), 2);
  const Instance* filled = s.first("obj_ase_4");
  EXPECT_EQ(filled->x, 800);
  EXPECT_EQ(filled->y, 300);
  EXPECT_EQ(filled->depth, -3);
  EXPECT_EQ(s.verb("play"), Lines{"4 play snd_button 0"}) << "one click, no completion yet";
  EXPECT_EQ(s.count("obj_adi_sub_nextroom"), 0);

  // This drop empties the set of boxes. The advancer appears where the token was let go, (1190,
  // 320), while the box stands at (1200, 300).
  drag(s, 10, {500, 900}, {1190, 320});
  s.run_to(12);
  // Both sounds fall in the frame of the drop, and their order is checked: the click first, then
  // the praise.
  EXPECT_EQ(s.at(12), (Lines{"12 play snd_button 0", "12 play snd_yeah 1"}));
  const Instance* advancer = s.first("obj_adi_sub_nextroom");
  // ASSERT_NE leaves the test here if there is no advancer, before the pointer is used.
  ASSERT_NE(advancer, nullptr);
  EXPECT_EQ(advancer->x, 1190);
  EXPECT_EQ(advancer->y, 320);
  s.run_to(80);
  // Made in frame 12 with a delay of 60, the advancer ends the screen in 72, and the next one
  // starts in 73.
  EXPECT_EQ(s.verb("screen"), (Lines{"0 screen ws1", "73 screen ws2"}));
}

TEST(DragToken, ADropOffItsTargetSpringsBackSilently) {
  struct Case {
    const char* name;
    std::pair<double, double> to;
  };
  // Another answer's box must behave just like empty ground: the token returns and no box is
  // touched.
  for (const Case& c : {Case{"another answer's box", {1200, 300}}, Case{"nowhere", {1500, 900}}}) {
    Stage s;
    add_worksheet(s);
    s.build(worksheet_screens(), kClips);
    drag(s, 2, {200, 900}, c.to);
    // Frame 3 lies between the move and the release, the one moment at which the held token can be
    // seen enlarged at the pointer.
    s.run_to(3);
    auto* token = static_cast<DragToken*>(s.first("obj_ase_ans_4"));
    EXPECT_TRUE(token->grab);
    EXPECT_DOUBLE_EQ(token->xscale, 1.3) << c.name;
    EXPECT_EQ(token->x, c.to.first) << "follows the pointer";
    s.run_to(4);
    EXPECT_FALSE(token->grab);
    EXPECT_EQ(token->xscale, 1) << c.name;
    EXPECT_EQ(token->x, 200) << c.name;
    EXPECT_EQ(token->y, 900) << c.name;
    EXPECT_EQ(s.count("obj_maths_box2"), 1) << c.name;
    EXPECT_EQ(s.count("obj_maths_box4"), 2) << c.name;
    EXPECT_TRUE(s.verb("play").empty()) << c.name;
  }
}

TEST(DragToken, AReleaseAnywherePlacesATokenStandingOnItsTarget) {
  Stage s;
  add_worksheet(s);
  auto screens = worksheet_screens();
  screens[0].placed.push_back({"obj_ase_ans_2", 1210, 310});  // starts over its box
  s.build(screens, kClips);
  // The release in frame 3 touches neither token. The one over its box is placed all the same,
  // since these tokens test their target on a release anywhere, grabbed or not; the one at (500,
  // 900) has no box under it and stays.
  s.tap(2, 1800, 100);  // on nothing at all
  s.run_to(4);
  EXPECT_EQ(s.count("obj_ase_ans_2"), 1) << "only the one on its box";
  EXPECT_EQ(s.count("obj_maths_box2"), 0);
  EXPECT_EQ(s.verb("play"), Lines{"3 play snd_button 0"});
}

TEST(DragToken, OnePressGrabsOverlappingTokensAndEachTestsItsOwnTarget) {
  Stage s;
  add_worksheet(s);
  auto screens = worksheet_screens();
  screens[0].placed[4].x = 240;  // the 2 token half over the 4 token
  s.build(screens, kClips);
  // The tokens stand at 200 and 240, and the press at 220 hits both. They travel together to a box
  // of answer 4, where the 4 token is used up and the 2 token goes home to 240.
  drag(s, 2, {220, 900}, {800, 600});
  s.run_to(3);
  EXPECT_TRUE(static_cast<DragToken*>(s.first("obj_ase_ans_2"))->grab);
  s.run_to(4);
  EXPECT_EQ(s.count("obj_ase_ans_4"), 0);
  EXPECT_EQ(s.count("obj_ase_ans_2"), 1);
  EXPECT_EQ(s.first("obj_ase_ans_2")->x, 240);
}

// A token answering only releases on itself keeps its grab when the pointer
// outran it; one answering every release lets go.
TEST(DragToken, ReleaseOnTheTokenAgainstReleaseAnywhere) {
  using R = DragToken::ReleaseEvent;
  for (R event : {R::on_token, R::anywhere}) {
    Stage s;
    s.registry.add_plain("spr_box");
    s.registry.add_family<DragToken>("obj_token", {.release_event = event, .target_kind = "spr_box"});
    s.build({{"rm_a", {{"obj_token", 200, 200}, {"spr_box", 1500, 800}}}}, kClips);
    s.down(2, 200, 200);
    s.up(4, 900, 900);  // moves and goes up in one frame: the token still stands at 200
    s.run_to(4);
    auto* token = static_cast<DragToken*>(s.first("obj_token"));
    // After the release at (900, 900), the token that listens only on itself missed the event: it
    // is still held, enlarged and now at 900. The other has let go and is back at 200.
    const bool on_token = event == R::on_token;
    EXPECT_EQ(token->grab, on_token);
    EXPECT_EQ(token->x, on_token ? 900 : 200);
    EXPECT_DOUBLE_EQ(token->xscale, on_token ? 1.3 : 1);
    if (!on_token) continue;
    // The pointer rests for a frame so that the token catches up and the next release lands on it.
    // The box is a plain kind that creates nothing, yet it disappears with the token.
    s.move(6, 1500, 800);
    s.up(7, 1500, 800);  // a release on the token at last, over the box
    s.run_to(8);
    EXPECT_EQ(s.count("obj_token"), 0);
    EXPECT_EQ(s.count("spr_box"), 0);
  }
}

// Count and match: no click, the group tested after every release, a
// praise-then-move advancer.
void add_count_and_match(Stage& s) {
  // The advancer praises first and moves afterwards, with 60 frames for each part, so the screen
  // lasts 120 frames beyond the last drop.
  s.registry.add_family<SeriesAdvancer>(
      "obj_cm_next_previous",
      {.move_delay = 60, .last_screen = "rm_nos6to10", .first_screen = "rm_nos1to5",
       .praise = SeriesAdvancer::Praise::then_move, .praise_delay = 60});
  const std::vector<KindRef> group{"spr_cm_shadow_01", "spr_cm_shadow_02"};
  for (int n : {1, 2}) {
    const std::string num = std::to_string(n);
    // The copy made by a shadow gives the drop sound at once and its number 30 frames later. The
    // token's own click is switched off below, so the drop is heard once.
    s.registry.add_family<PlacedCopy>(
        "obj_cm_dummy_" + num, {.clip = {"snd_" + num}, .drop_clip = {"snd_num_drop"}, .delay = 30});
    s.registry.add_family<DropTarget>("spr_cm_shadow_0" + num,
                                      {.creates = {"obj_cm_dummy_" + num}, .depth = -1});
    s.registry.add_family<DragToken>(
        "obj_cm_main_" + num,
        {.depth = -50, .release_event = DragToken::ReleaseEvent::on_token,
         .target_kind = "spr_cm_shadow_0" + num, .click = {}, .completion_set = group,
         .completion_test = DragToken::CompletionTest::after_every_release,
         .completion = {"obj_cm_next_previous", {}}});
  }
}

// The last release, at 22, starts everything that follows: the number at 22 + 30 = 52, the praise
// at 22 + 60 = 82, the end of the screen at 142 and the next screen at 143.
TEST(DragToken, CountAndMatchTimelineOfTheLastDrop) {
  Stage s;
  add_count_and_match(s);
  s.build({{"rm_nos1to5",
            {{"obj_cm_main_1", 200, 900}, {"obj_cm_main_2", 500, 900},
             {"spr_cm_shadow_01", 800, 300}, {"spr_cm_shadow_02", 1200, 300}}},
           {"rm_nos6to10", {}}},
          kClips);
  s.run_to(0);
  EXPECT_EQ(s.first("obj_cm_main_1")->depth, -50);
  // This release also runs the completion test, but both shadows are still there and nothing may
  // come of it. The token has to be back at (200, 900) for the next drag to pick it up.
  drag(s, 2, {200, 900}, {1200, 300});  // onto the other number's shadow
  drag(s, 10, {200, 900}, {810, 300});
  s.run_to(13);
  EXPECT_EQ(s.first("obj_cm_dummy_1")->depth, -1);
  EXPECT_EQ(s.count("obj_cm_next_previous"), 0) << "a shadow remains";
  drag(s, 20, {500, 900}, {1200, 300});
  s.run_to(200);
  EXPECT_EQ(s.trace(), (Lines{"0 screen rm_nos1to5", "12 play snd_num_drop 0", "22 play snd_num_drop 0",
                              "42 play snd_1 0", "52 play snd_2 0", "82 play snd_yeah 0",
                              "143 screen rm_nos6to10"}));
}

TEST(DragToken, CountAndMatchWithoutShadowsCompletesOnTheFirstRelease) {
  Stage s;
  add_count_and_match(s);
  s.build({{"rm_nos1to5", {{"obj_cm_main_1", 200, 900}}}, {"rm_nos6to10", {}}}, kClips);
  // The release places nothing, as there is no shadow to hit. With the test made after every
  // release and no member of the group on the screen, the advancer still appears while the token
  // stays.
  s.tap(2, 200, 900);
  s.run_to(3);
  EXPECT_EQ(s.count("obj_cm_main_1"), 1);
  EXPECT_EQ(s.count("obj_cm_next_previous"), 1);
}

// The token makes its copy at a fixed point and leaves the box; the hit test
// belongs to its own screen.
TEST(DragToken, TokenMadeCopyBehindAScreenGate) {
  struct Case {
    std::string screen;
    bool placed;
  };
  for (const Case& c : {Case{"rm_matching_capital_small", true}, Case{"rm_matching_capital_small2", false}}) {
    Stage s;
    s.registry.add_plain("obj_mat_cap_small_box_01");
    s.registry.add_family<SeriesAdvancer>("obj_match_cap_small_next_room", {.move_delay = 60});
    s.registry.add_family<PlacedCopy>("obj_ide_small_dummy_a", {.clip = {"snd_a"}});
    // The completion set names the token's own kind, since the box stays and could not show that
    // the work is done. The set is empty once the placed token has gone.
    s.registry.add_family<DragToken>(
        "obj_ide_small_main_a",
        {.target_kind = "obj_mat_cap_small_box_01", .screen_gate = "rm_matching_capital_small",
         .copy_maker = DragToken::CopyMaker::token, .copy = "obj_ide_small_dummy_a",
         .copy_x = 256, .copy_y = 500, .completion_set = {"obj_ide_small_main_a"},
         .completion = {"obj_match_cap_small_next_room", {"snd_yeah", 1}}});
    std::vector<ScreenSpec> screens{{"rm_matching_capital_small", {}}, {"rm_matching_capital_small2", {}}};
    // Just the screen under test gets the box and the token, at the same spots in both cases, so
    // the screen's name is the one difference.
    for (auto& screen : screens)
      if (screen.name == c.screen)
        screen.placed = {{"obj_mat_cap_small_box_01", 256, 300, 4}, {"obj_ide_small_main_a", 900, 900, 4}};
    s.build(screens, kClips);
    // The second screen has to be started by name, as a stage otherwise begins on its first one.
    s.world().start(s.world().find_screen(c.screen));
    drag(s, 2, {900, 900}, {250, 300});
    s.run_to(4);
    EXPECT_EQ(s.count("obj_mat_cap_small_box_01"), 1) << "the box stays";
    EXPECT_EQ(s.count("obj_ide_small_main_a"), c.placed ? 0 : 1) << c.screen;
    if (!c.placed) {
      // The kind sets no depth of its own, so the token keeps the 4 given in the placed list;
      // obj_cm_main_1 above shows the opposite, with -50.
      EXPECT_EQ(s.first("obj_ide_small_main_a")->depth, 4) << "as placed";
      EXPECT_TRUE(s.verb("play").empty());
      continue;
    }
    const Instance* copy = s.first("obj_ide_small_dummy_a");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->x, 256);
    EXPECT_EQ(copy->y, 500);
    EXPECT_EQ(copy->depth, -1);
    // All three fall in the frame of the drop: the copy's word, which has no delay here, then the
    // click, then the praise.
    EXPECT_EQ(s.verb("play"), (Lines{"4 play snd_a 0", "4 play snd_button 0", "4 play snd_yeah 1"}));
    EXPECT_EQ(s.count("obj_match_cap_small_next_room"), 1);
  }
}

TEST(DragToken, PraiseOnlyCompletionStaysOnTheScreen) {
  Stage s;
  s.registry.add_plain("obj_hbp_exercise_head_dummy");
  s.registry.add_family<DropTarget>("obj_hbp_btn", {.creates = {"obj_hbp_exercise_head_dummy"}});
  // The completion has an empty kind and a clip. The praise is heard at the drop, but no advancer
  // is made, so 200 frames pass without a change to rm_next.
  s.registry.add_family<DragToken>("obj_hbp_exercise_head",
                                   {.depth = -10, .target_kind = "obj_hbp_btn",
                                    .completion_set = {"obj_hbp_exercise_head"},
                                    .completion = {{}, {"snd_yeah", 1}}});
  s.build({{"rm_matching_hbp", {{"obj_hbp_btn", 800, 300}, {"obj_hbp_exercise_head", 200, 900}}},
           {"rm_next", {}}},
          kClips);
  drag(s, 2, {200, 900}, {800, 300});
  s.run_to(200);
  EXPECT_EQ(s.trace(), (Lines{"0 screen rm_matching_hbp", "4 play snd_button 0", "4 play snd_yeah 1"}));
  EXPECT_EQ(s.first("obj_hbp_exercise_head_dummy")->x, 800);
}

TEST(PlacedCopy, DropClickAndTheDelayBeforeTheWord) {
  struct Case {
    PlacedCopy::Params params;
    Lines plays;
  };
  // The copy stands on the screen from the start, so its delays count from frame 0. A drop clip
  // sounds at once whatever the delay, and without a delay the word itself comes in frame 0.
  const Case cases[] = {
      {{.clip = {"snd_1"}, .drop_clip = {"snd_num_drop"}, .delay = 30},
       {"0 play snd_num_drop 0", "30 play snd_1 0"}},
      {{.clip = {"snd_a"}}, {"0 play snd_a 0"}},
      {{.clip = {"snd_a"}, .delay = 10}, {"10 play snd_a 0"}},
  };
  for (const Case& c : cases) {
    Stage s;
    s.registry.add_family<PlacedCopy>("obj_copy", c.params);
    s.build({{"rm_a", {{"obj_copy", 10, 10}}}}, kClips);
    s.run_to(40);
    EXPECT_EQ(s.verb("play"), c.plays);
  }
}

TEST(DragToken, BadRowsAreLoadErrors) {
  Stage s;
  // Default parameters name no target, which is an error by itself. The second row does name one,
  // so it gets past that and fails for asking the token to make a copy of no kind.
  s.registry.add_family<DragToken>("obj_t1", {});
  s.registry.add_family<DragToken>("obj_t2", {.target_kind = "obj_t1", .copy_maker = DragToken::CopyMaker::token});
  // bind_errors() returns the messages to the test. The full list is compared, so each bad row
  // must give exactly one error, in the order the kinds were added.
  const auto errors = s.bind_errors({{"rm_a", {}}}, kClips);
  EXPECT_EQ(errors, (std::vector<std::string>{"kind obj_t1: no target kind",
                                              "kind obj_t2: the token makes its copy but names none"}));
}

}  // namespace
}  // namespace ts::test
