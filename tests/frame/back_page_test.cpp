// Back, page and restart buttons, placed by hand on a screen of the real content.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/back_buttons.h"
#include "stage.h"
#include "support/scenario.h"

namespace ts::test {
namespace {

using frame::back_buttons;
using frame::page_buttons;

constexpr double kX = 960, kY = 960;  // clear of the rhyme screen's pictures
constexpr int kPadDepth = -5;

// Keeps the screen and play lines in trace order. The spaces around each verb match it as a whole
// word, so "2 play snd_button 0" stays while a line that only has the word inside a name is
// dropped.
std::vector<std::string> screens_and_sounds(const Stage& stage) {
  std::vector<std::string> out;
  for (const auto& l : stage.trace())
    if (l.find(" screen ") != std::string::npos || l.find(" play ") != std::string::npos)
      out.push_back(l);
  return out;
}

TEST(BackButtons, EachGoesToItsMenuAfterItsDelayAtItsDepth) {
  // The count is pinned first, because the loop below would pass without checking anything if the
  // table were empty.
  ASSERT_EQ(back_buttons().size(), 23u);
  for (const auto& row : back_buttons()) {
    SCOPED_TRACE(row.kind);
    Stage stage("rm_johny");
    // The stage has already run frame 0, so the button joins a screen that is up and its press
    // falls in frame 1.
    Instance& button = stage.place(row.kind, kX, kY);
    EXPECT_EQ(button.depth, row.depth.value_or(0));  // created at depth 0 without one of its own
    if (row.depth) {
      // -10 in front of the drawing pad, -2 behind it (lower draws in front).
      EXPECT_EQ(*row.depth < kPadDepth, *row.depth == -10);
    }
    stage.down(kX, kY);  // frame 1
    EXPECT_DOUBLE_EQ(button.xscale, 1.3);
    stage.up(kX, kY);  // frame 2
    EXPECT_DOUBLE_EQ(button.xscale, 1);
    // Runs frames 3 to 3 + delay. With a delay of 10 the new screen starts in frame 13, so one
    // frame fewer would end the test before the change.
    stage.frames(row.delay + 1);
    // The whole list is compared, so a second click or an extra screen change fails as surely as a
    // missing one.
    EXPECT_EQ(screens_and_sounds(stage),
              (std::vector<std::string>{"0 screen rm_johny", "2 play snd_button 0",
                                        std::to_string(3 + row.delay) + " screen " + row.target}));
  }
}

TEST(BackButtons, OnlyTheOneToTheMainMenuWaitsFourFrames) {
  for (const auto& row : back_buttons())
    EXPECT_EQ(row.delay, std::string_view(row.kind) == "obj_backtomainhome" ? 4 : 10) << row.kind;
}

TEST(BackButtons, EveryScreenOfTheFrameHasTheOneToItsParentMenu) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"rm_maths", "obj_backtomainhome"},        {"rm_pmc_menu1", "obj_backtomaths"},
      {"rm_maths_exercises", "obj_backtomaths"}, {"rm_addition_subtraction", "obj_backtomaths"},
      {"rm_english", "obj_backtomainhome"},      {"rm_capitalletters", "obj_backtoenglish"},
      {"rm_articles", "obj_backtoenglish"},      {"rm_exercises", "obj_backtoenglish"},
      {"rm_ga", "obj_backtomainhome"},           {"rm_transport_menu", "obj_backtoga"},
      {"rm_anim", "obj_backtoga"},               {"rm_LandNONL_Menu", "obj_backtoga"},
      {"rm_ga_exercises", "obj_backtoga"},       {"rm_gs", "obj_backtomainhome"},
      {"rm_gs_exercises", "obj_backtogs"},       {"rm_rhymes", "obj_backtomainhome"},
      {"rm_languages_menu", "obj_backtomainhome"}, {"rm_hindi_menu", "obj_backtolanguages"},
      {"rm_letters_menu", "obj_backtohindi"},    {"rm_johny", "obj_backtorhymes"},
      {"rm_ding", "obj_backtorhymes"},           {"rm_jack", "obj_backtorhymes"},
      {"rm_ringa", "obj_backtorhymes"},          {"rm_twinkle", "obj_backtorhymes"},
  };
  // Matches against the full table, so a back button that leads to the wrong menu is collected too
  // and shows up in the comparison.
  auto is_back = [](const Dumped& d) {
    return std::any_of(back_buttons().begin(), back_buttons().end(),
                       [&](const auto& row) { return d.kind == row.kind; });
  };
  for (const auto& [screen, back] : expected) {
    std::vector<std::string> found;
    for (const auto& d : dump_screen(screen))
      if (is_back(d)) found.push_back(d.kind);
    // Exactly one entry is accepted: no back button, two of them or a different one all make the
    // lists differ.
    EXPECT_EQ(found, std::vector<std::string>{back}) << screen;
  }
  for (const auto& d : dump_screen("rm_menu")) EXPECT_FALSE(is_back(d)) << d.kind;
}

TEST(PageButtons, StepThroughTheScreenOrder) {
  const auto& screens = real().content.screens;
  const int last = static_cast<int>(screens.size()) - 1;
  struct Case {
    int start;
    bool next;
    int expected;  // the same screen: nothing happens
  };
  // One step from the middle and one at each end, where the order does not wrap round. Starting at
  // 5 and going to 6 needs at least seven screens in the content.
  const std::vector<Case> cases = {
      {5, true, 6}, {5, false, 4}, {last, true, last}, {0, false, 0}};
  for (const auto& row : page_buttons()) {
    for (const auto& c : cases) {
      // Each button takes only the cases of its own direction: the one with next set runs 5 to 6
      // and last to last.
      if (c.next != row.next) continue;
      SCOPED_TRACE(std::string(row.kind) + " from " + screens[c.start].name);
      Stage stage(screens[c.start].name);
      const Instance& button = stage.place(row.kind, -500, -500);
      EXPECT_EQ(button.depth, row.depth.value_or(0));
      // Far off the layout, so nothing of the screen is under the pointer.
      stage.down(-500, -500);
      stage.up(-500, -500);  // frame 2
      // Frames 3 to 7, by which time the change must have come.
      stage.frames(5);
      EXPECT_TRUE(contains(stage.trace(), "2 play snd_button 0"));
      EXPECT_EQ(stage.screen(), screens[c.expected].name);
      // The first screen line comes from the stage's start, so 1 means that nothing happened and 2
      // means one change. The name alone could not tell staying at the end from starting the same
      // screen again.
      EXPECT_EQ(with_verb(stage.trace(), "screen").size(), c.expected == c.start ? 1u : 2u);
    }
  }
}

TEST(RestartButton, EndsAndRecreatesTheScreenAtOnceWithoutGrowthOrClick) {
  Stage stage("rm_johny");
  const Instance& button = stage.place("obj_btn_reset", kX, kY);
  stage.down(kX, kY);
  // Read while the button still exists; the restart removes the instance that this reference
  // names.
  EXPECT_DOUBLE_EQ(button.xscale, 1);
  stage.up(kX, kY);  // frame 2: asked in the release, the screen starts again in frame 3
  stage.frame();
  EXPECT_EQ(screens_and_sounds(stage),
            (std::vector<std::string>{"0 screen rm_johny", "3 screen rm_johny"}));
  // The layout again, without the button that this visit placed by hand.
  const KindId reset = real().registry.find("obj_btn_reset");
  // Counting both kinds tells a rebuilt layout from a screen that was merely announced again: the
  // placed button is gone and the screen's own back button is there once, not twice.
  EXPECT_EQ(stage.world().count(reset), 0);
  EXPECT_EQ(stage.world().count(real().registry.find("obj_backtorhymes")), 1);
}

}  // namespace
}  // namespace ts::test
