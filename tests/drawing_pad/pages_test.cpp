// The colouring and dot-to-dot pages of the real content.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pad_world.h"
#include "support/scenario.h"

namespace ts::test {
namespace {

// Keeps the order of the content's screens, which the paging test needs to tell a page's
// neighbours.
std::vector<std::string> pad_pages() {
  std::vector<std::string> pages;
  for (const Screen& s : real().content.screens)
    if (s.name.rfind("rm_coloring_", 0) == 0 || s.name.rfind("rm_dot_to_dot_", 0) == 0)
      pages.push_back(s.name);
  return pages;
}

int count(const std::vector<Dumped>& dump, const std::string& kind) {
  int n = 0;
  for (const auto& d : dump) n += d.kind == kind;
  return n;
}

TEST(PadPages, EachPageHoldsThePadAndItsButtonsClearOfTheTools) {
  const auto pages = pad_pages();
  ASSERT_GE(pages.size(), 10u);
  EXPECT_EQ(pages.front(), "rm_coloring_01");
  for (const auto& page : pages) {
    SCOPED_TRACE(page);
    const auto dump = dump_screen(page);
    EXPECT_EQ(count(dump, "obj_notepad"), 1);
    EXPECT_EQ(count(dump, "obj_btn_reset"), 1);
    // The series is the name without its two-digit number: "rm_coloring_01" gives "rm_coloring_".
    // A page number of another length would break this and the test for "01" below.
    EXPECT_EQ(count(dump, "obj_backtomainhome"), 1);
    // Paging stays among the pages of one kind.
    const std::string series = page.substr(0, page.size() - 2);
    const bool first = page.substr(page.size() - 2) == "01";
    // The index comes from the address, which works only because page is a reference into pages; a
    // copy would make the subtraction meaningless.
    const size_t at = &page - pages.data();
    // Last means the end of the list or a next page of another series. The bounds check comes
    // first, so pages[at + 1] is never read past the end.
    const bool last = at + 1 == pages.size() || pages[at + 1].rfind(series, 0) != 0;
    EXPECT_EQ(count(dump, "obj_color_left_btn"), first ? 0 : 1);
    EXPECT_EQ(count(dump, "obj_color_right_btn"), last ? 0 : 1);
    for (const auto& d : dump) {
      if (d.kind == "obj_backtomainhome") {
        EXPECT_EQ(d.depth, -10);
      }
      if (d.kind == "obj_color_left_btn" || d.kind == "obj_color_right_btn") {
        EXPECT_EQ(d.depth, -2);
        EXPECT_GT(d.left, 192);  // over the canvas, not under a side bar
        EXPECT_LT(d.right, 1728);
      }
      // A dot-to-dot page's dots and hint lie under the paint; a colouring
      // page's lines stay above it, under the buttons.
      const bool colouring = page.rfind("rm_coloring_", 0) == 0;
      // A greater depth is painted earlier, and the pad itself sits at -5. So anything above -5
      // goes under the paint, and anything between -10 and -5 goes over it but under the back
      // button at -10.
      if (d.kind == "obj_pad_dot" || (d.kind == "obj_pad_outline" && !colouring)) {
        EXPECT_GT(d.depth, -5);
      }
      if (d.kind == "obj_pad_outline" && colouring) {
        EXPECT_LT(d.depth, -5);
        EXPECT_GT(d.depth, -10);
      }
      if (d.kind.rfind("obj_btn", 0) == 0 || d.kind.rfind("obj_back", 0) == 0 ||
          d.kind.rfind("obj_color", 0) == 0) {
        // Both conditions must hold: a button in the top left corner with its bottom at 200 is
        // clear of the tools, but one reaching down to 216 is not.
        const bool on_tools = d.left <= 176 && d.bottom >= 216;  // the tool icons from y = 216
        EXPECT_FALSE(on_tools) << d.kind;
        EXPECT_LT(d.right, 1728) << d.kind << " reaches the palette";
      }
    }
  }
}

// A child's finger finds each dot: no two centres closer than 60 px.
TEST(PadPages, DotToDotDotsStandApart) {
  const Content& c = real().content;
  int pages = 0;
  for (const Screen& s : c.screens) {
    if (s.name.rfind("rm_dot_to_dot_", 0) != 0) continue;
    SCOPED_TRACE(s.name);
    ++pages;
    std::vector<const Placement*> dots;  // the dots, not their numbers
    for (const Placement& p : s.instances)
      if (p.picture != kNone && c.pictures[p.picture].name == "spr_dot") dots.push_back(&p);
    EXPECT_GE(dots.size(), 3u);
    // Starting j after i takes each pair once and never compares a dot with itself. The message
    // counts dots from 1, in the order they are placed.
    for (size_t i = 0; i < dots.size(); ++i)
      for (size_t j = i + 1; j < dots.size(); ++j)
        EXPECT_GE(std::hypot(dots[i]->x - dots[j]->x, dots[i]->y - dots[j]->y), 60)
            << "dots " << i + 1 << " and " << j + 1;
  }
  // Without this the test would pass with nothing checked if no screen name had the prefix.
  EXPECT_GT(pages, 0);
}

// Tool settings have to exist before a pad reads them, so the first screen must hold obj_settings
// and must not hold a pad of its own.
TEST(PadPages, TheFirstScreenResetsTheToolsBeforeAnyPad) {
  const Registry& reg = real().registry;
  const auto& screens = real().content.screens;
  ASSERT_FALSE(screens.empty());
  bool settings = false;
  for (const Placement& p : screens.front().instances)
    settings = settings || p.kind == reg.find("obj_settings");
  EXPECT_TRUE(settings) << "every run passes the first screen, so it holds obj_settings";
  for (const Placement& p : screens.front().instances) EXPECT_NE(p.kind, reg.find("obj_notepad"));
}

// Picks a colour and an eraser size that the checks can recognise, paints one spot, then taps
// restart. The spot must be transparent again while the choices survive.
TEST(PadPages, TheRestartButtonLosesThePictureAndKeepsTheTools) {
  PadWorld w(TS_CONTENT_DIR, "rm_coloring_01", true);
  w.frame();
  w.tap(1824, 288);  // green
  w.tap(96, 488);    // eraser active
  w.tap(96, 488);    // its sizes
  w.tap(256, 488);   // eraser 8
  w.tap(96, 296);    // back to the brush
  w.tap(1000, 600);
  // Shows that the tap did paint; otherwise the check for an empty pixel after the restart would
  // prove nothing. Screen x 1000 is canvas x 808, as the canvas starts at 192.
  ASSERT_EQ(w.under(1000, 600), (Rgba{0, 128, 0, 255}));
  const auto [x, y] = centre_of("rm_coloring_01", "obj_btn_reset");
  w.tap(x, y);
  w.frame();
  EXPECT_EQ(w.under(1000, 600).a, 0);
  // The green painted above as one number: 128 * 256 = 32768.
  EXPECT_EQ(w.pad().brushcolor, 32768);
  EXPECT_EQ(w.pad().erasersize, 8);
  EXPECT_FALSE(w.pad().erase);
}

TEST(PadPages, TheTraceDumpsThePadsFields) {
  // Each script line begins with its frame number, so the press, the release and the dump fall in
  // three successive frames. The tap at y 480 is on palette cell 2, as 96 + 192 * 2 = 480.
  const auto dump = parse_dump(run("1 down 1824 480\n2 up 1824 480\n3 dump\n", {"rm_dot_to_dot_01", 4, 1}));
  for (const auto& d : dump) {
    if (d.kind != "obj_notepad") continue;
    EXPECT_EQ(d.depth, -5);
    EXPECT_EQ(d.field("brushcolor"), "65535");
    EXPECT_EQ(d.field("brushsizes"), "8,16,22");
    // The y of the press, still held after the release.
    EXPECT_EQ(d.field("mouse_start"), "480");
    return;
  }
  // Reached only when the loop found no pad, since the first one returns; without it a dump
  // lacking the pad would pass.
  FAIL() << "no obj_notepad in the dump";
}

}  // namespace
}  // namespace ts::test
