// The splash timer, the menu buttons and how a button answers the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "frame/menu_buttons.h"
#include "support/scenario.h"

namespace ts::test {
namespace {

using frame::kImmediateMenuButton;
using frame::menu_buttons;

// Puts the frame number in front, as each trace line has it: 3 and "play snd_button 0" give "3
// play snd_button 0".
std::string line(std::int64_t frame, const std::string& text) {
  return std::to_string(frame) + " " + text;
}

// Ends in a newline, so that several events can be joined into one input text.
std::string pointer(std::int64_t frame, const char* verb, std::pair<double, double> at) {
  std::ostringstream s;
  s << frame << ' ' << verb << ' ' << at.first << ' ' << at.second << '\n';
  return s.str();
}

// The kind's instance in the dump of one frame.
std::optional<Dumped> dumped_at(const std::vector<std::string>& trace, std::int64_t frame,
                                const std::string& kind) {
  // Takes the first match in dump order. The result is empty when the frame has no dump or the
  // kind is not in it, so callers assert it before they read it.
  for (const auto& d : parse_dump(lines_at(trace, frame)))
    if (d.kind == kind) return d;
  return std::nullopt;
}

TEST(Splash, MovesOnExactlySixtyFramesAfterTheStartWhateverThePointerDoes) {
  const auto centre = centre_of("rm_splash", "obj_title");
  // One complete tap early on, then a press that slides off and is let go in frame 60, right where
  // the timer runs out.
  const std::string taps = pointer(10, "down", centre) + pointer(11, "up", centre) +
                           pointer(58, "down", centre) + pointer(59, "move", {5, 5}) +
                           pointer(60, "up", {5, 5});
  for (const std::string& input : {std::string(), taps}) {
    const auto screens = with_verb(run(input, {"", 70, 1}), "screen");
    // The wait of 60 ends in frame 60 and the new screen is traced one frame later, hence 61. The
    // list is the same with and without the taps, so they neither shorten nor restart the wait.
    EXPECT_EQ(screens, (std::vector<std::string>{"0 screen rm_splash", "61 screen rm_menu"}));
  }
}

TEST(MenuButtons, EveryButtonClicksAtTheReleaseAndOpensItsScreen) {
  // Dumps each menu once and shares the result among its buttons. References into a std::map stay
  // valid when other menus are added.
  std::map<std::string, std::vector<Dumped>> menus;
  for (const auto& row : menu_buttons()) {
    SCOPED_TRACE(row.kind);
    auto& dumped = menus[row.menu];
    if (dumped.empty()) dumped = dump_screen(row.menu);
    const Dumped* button = nullptr;
    for (const auto& d : dumped)
      if (d.kind == row.kind) button = &d;
    // Stops the test here, since the lines below read through the pointer.
    ASSERT_NE(button, nullptr) << "not on " << row.menu;

    const std::pair<double, double> at{button->cx(), button->cy()};
    const auto trace = run(pointer(2, "down", at) + pointer(3, "up", at) + "3 dump\n",
                           {row.menu, 9, 1});
    const bool immediate = std::string_view(row.kind) == kImmediateMenuButton;
    // The screen line comes one frame after the action. The immediate button acts in the release
    // itself, giving 3 + 1 = 4; the others act at 3 + 4 = 7 and show in frame 8.
    const std::int64_t opens = immediate ? 4 : 8;  // a release in frame 3, a delay of 4
    EXPECT_TRUE(contains(trace, line(3, "play snd_button 0")));
    EXPECT_EQ(with_verb(trace, "screen"),
              (std::vector<std::string>{line(0, "screen " + std::string(row.menu)),
                                        line(opens, "screen " + std::string(row.target))}));
    if (immediate) continue;  // its screen is gone by the end of the release's frame
    const auto released = dumped_at(trace, 3, row.kind);
    ASSERT_TRUE(released);
    // Compared with the scale in the untouched dump rather than with 1, so a button that the
    // layout has scaled must return to its own size.
    EXPECT_DOUBLE_EQ(released->xscale, button->xscale);
    EXPECT_DOUBLE_EQ(released->yscale, button->yscale);
  }
}

TEST(MenuButtons, TheImmediateButtonGrowsLikeTheOthersAndGoesInTheNextFrame) {
  const auto at = centre_of("rm_english", kImmediateMenuButton);
  // The growth is dumped while the button is held and after the pointer has left it, because a
  // dump in the frame of the release would no longer find the button. The pointer then comes back,
  // so the release in frame 5 still acts.
  const auto trace = run(pointer(2, "down", at) + "2 dump\n" + pointer(3, "move", {960, 1040}) +
                             "3 dump\n" + pointer(4, "move", at) + pointer(5, "up", at),
                         {"rm_english", 8, 1});
  const auto pressed = dumped_at(trace, 2, kImmediateMenuButton);
  const auto left = dumped_at(trace, 3, kImmediateMenuButton);
  ASSERT_TRUE(pressed && left);
  EXPECT_DOUBLE_EQ(pressed->xscale, 1.3);
  EXPECT_DOUBLE_EQ(left->xscale, 1);
  EXPECT_TRUE(contains(trace, "5 play snd_button 0"));
  EXPECT_EQ(with_verb(trace, "screen").back(), "6 screen rm_vocabulary_building");
}

// Pointer paths over the maths button on the main menu; its delay is 4.
struct PointerCase {
  const char* name;
  const char* input;  // ON is the button's centre, OFF a point outside it
  // The complete list of both kinds of line, in order, so an extra click or change counts as a
  // failure.
  std::vector<std::string> sounds_and_screens;
  // Frame to expected scale in both directions. Each frame named here needs a dump line in the
  // input, or there is nothing to look up.
  std::map<std::int64_t, double> scale_at;
};

std::string fill(std::string input, std::pair<double, double> on) {
  std::ostringstream at;
  at << on.first << ' ' << on.second;
  // Each round searches from the start again and ends because the inserted numbers contain neither
  // placeholder. With a centre of 600, 400, "2 down ON" becomes "2 down 600 400".
  for (std::size_t p; (p = input.find("ON")) != std::string::npos;) input.replace(p, 2, at.str());
  for (std::size_t p; (p = input.find("OFF")) != std::string::npos;) input.replace(p, 3, "1800 560");
  return input;
}

TEST(MenuButtons, AnswerThePointerLikeEveryTapButton) {
  // Growth comes from a press on the button, while the click and the wait come from a release on
  // it. Two releases in frames 3 and 5 click twice, but the second restarts the wait, so the
  // screen opens at 5 + 4 + 1 = 10. A new press does not restart it: after the release in frame 3,
  // the press in frame 5 leaves the change at 8.
  const std::vector<PointerCase> cases = {
      {"two releases two frames apart: two clicks, one change",
       "2 down ON\n3 up ON\n4 down ON\n5 up ON\n",
       {"0 screen rm_menu", "3 play snd_button 0", "5 play snd_button 0", "10 screen rm_maths"},
       {}},
      {"press, slide off, release elsewhere: nothing",
       "2 down ON\n2 dump\n3 move OFF\n3 dump\n4 up OFF\n",
       {"0 screen rm_menu"},
       {{2, 1.3}, {3, 1}}},
      {"slide back on while held: no growth, the release acts",
       "2 down ON\n3 move OFF\n4 move ON\n4 dump\n5 up ON\n",
       {"0 screen rm_menu", "5 play snd_button 0", "10 screen rm_maths"},
       {{4, 1}}},
      {"down elsewhere, slide on, release on it: acts without having grown",
       "2 down OFF\n3 move ON\n3 dump\n4 up ON\n4 dump\n",
       {"0 screen rm_menu", "4 play snd_button 0", "9 screen rm_maths"},
       {{3, 1}, {4, 1}}},
      {"a press while waiting grows it again; the action comes while it is held",
       "2 down ON\n3 up ON\n5 down ON\n6 dump\n",
       {"0 screen rm_menu", "3 play snd_button 0", "8 screen rm_maths"},
       {{6, 1.3}}},
  };
  const auto on = centre_of("rm_menu", "obj_btn_maths");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The latest change expected is in frame 10; the remaining frames would show a stray second
    // one.
    const auto trace = run(fill(c.input, on), {"rm_menu", 14, 1});
    std::vector<std::string> got;
    for (const auto& l : trace)
      if (l.find(" screen ") != std::string::npos || l.find(" play ") != std::string::npos)
        got.push_back(l);
    EXPECT_EQ(got, c.sounds_and_screens);
    for (const auto& [frame, scale] : c.scale_at) {
      const auto d = dumped_at(trace, frame, "obj_btn_maths");
      ASSERT_TRUE(d) << "frame " << frame;
      EXPECT_DOUBLE_EQ(d->xscale, scale) << "frame " << frame;
      EXPECT_DOUBLE_EQ(d->yscale, scale) << "frame " << frame;
      EXPECT_EQ(d->field("dx"), "1");
      EXPECT_EQ(d->field("dy"), "1");
    }
  }
}

TEST(MenuScreens, EveryMenuButtonStandsOnItsMenuInsideTheScreenAndApartFromTheOthers) {
  std::map<std::string, int> per_menu;
  // The table gives the number of buttons that each menu must hold.
  for (const auto& row : menu_buttons()) ++per_menu[row.menu];
  for (const auto& [menu, count] : per_menu) {
    SCOPED_TRACE(menu);
    std::vector<Dumped> tappable;
    // Kinds with an empty box are left out, as is the title. Everything else with a width takes
    // part in the spacing check, whether or not it is in the button table.
    for (const auto& d : dump_screen(menu))
      if (d.kind != "obj_title" && d.right > d.left) tappable.push_back(d);
    int buttons = 0;
    for (const auto& row : menu_buttons())
      for (const auto& d : tappable)
        if (row.menu == menu && d.kind == row.kind) ++buttons;
    EXPECT_EQ(buttons, count);
    for (std::size_t i = 0; i < tappable.size(); ++i) {
      const auto& a = tappable[i];
      EXPECT_GE(a.left, 0);
      EXPECT_GE(a.top, 0);
      EXPECT_LE(a.right, 1920);
      EXPECT_LE(a.bottom, 1080);
      // Kept apart even while one of them is pressed (grown by 0.3).
      for (std::size_t j = i + 1; j < tappable.size(); ++j) {
        const auto& b = tappable[j];
        // A button that grows by 0.3 about its centre gains 0.15 of its size on each side. The
        // larger of the two sets the gap: widths of 200 and 100 need 30 between them.
        const double gx = 0.15 * std::max(a.right - a.left, b.right - b.left);
        const double gy = 0.15 * std::max(a.bottom - a.top, b.bottom - b.top);
        // A gap along one axis is enough, and a gap of exactly the required size still counts.
        const bool apart = a.right + gx <= b.left || b.right + gx <= a.left ||
                           a.bottom + gy <= b.top || b.bottom + gy <= a.top;
        EXPECT_TRUE(apart) << a.kind << " and " << b.kind;
      }
    }
  }
}

}  // namespace
}  // namespace ts::test
