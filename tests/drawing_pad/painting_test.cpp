// Painting and erasing through the pad: dots, bands, the eraser and the guard.
#include <gtest/gtest.h>

#include <cmath>

#include "layout.h"
#include "pad_world.h"

namespace ts::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};

TEST(PadPainting, AStillPressPaintsOneDotOfTheRadiusEveryFrame) {
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  w.canvas().take_dirty();
  const PixelRect dot{900 - 192 - 16, 500 - 16, 32, 32};
  w.down(900, 500);
  EXPECT_EQ(w.canvas().take_dirty(), dot);
  w.frame();  // held still
  EXPECT_EQ(w.canvas().take_dirty(), dot);
  EXPECT_EQ(w.under(900, 500), kRed);
  EXPECT_EQ(w.under(900 + 15, 500), kRed);
  EXPECT_EQ(w.under(900 + 17, 500).a, 0);
  EXPECT_EQ(w.under(900, 500 - 17).a, 0);
  w.up(900, 500);
  EXPECT_TRUE(w.canvas().take_dirty().empty());  // nothing after the release
  EXPECT_EQ(w.canvas_draws, 4);  // drawn once a frame
}

TEST(PadPainting, AFastStrokeIsAGaplessBandAndANewPressDoesNotJoinTheLastOne) {
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  w.down(300, 200);
  w.move(1600, 1000);  // one frame, 1526 units
  w.up(1600, 1000);
  const double len = std::hypot(1300, 800), ux = 1300 / len, uy = 800 / len;
  for (double t = 0; t <= len; t += 0.5)
    for (double off : {-15.0, 0.0, 15.0})
      ASSERT_EQ(w.under(300 + t * ux - off * uy, 200 + t * uy + off * ux), kRed) << t;
  // A press elsewhere starts afresh: nothing between the old end and it.
  w.down(400, 900);
  w.up(400, 900);
  EXPECT_EQ(w.under(1000, 950).a, 0);
  EXPECT_EQ(w.under(400, 900), kRed);
}

TEST(PadPainting, TheEraserMakesPaintTransparentAndLeavesTheRest) {
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  w.down(400, 500);
  w.move(1400, 500);
  w.up(1400, 500);
  w.tap(kEraser.x, kEraser.y);
  w.down(900, 300);
  w.move(900, 700);
  w.up(900, 700);
  EXPECT_EQ(w.under(900, 500).a, 0);
  EXPECT_EQ(w.under(890, 500).a, 0);
  EXPECT_EQ(w.under(880, 500), kRed);  // beyond the eraser's 16
  EXPECT_EQ(w.under(600, 500), kRed);
  EXPECT_EQ(w.under(900, 350).a, 0);   // never painted, still clear
}

// Where a held pointer paints while a size row is open. Brush and eraser are
// 22 wide, so a centre 17 units left of the canvas still reaches its edge.
TEST(PadPainting, TheGuardKeepsPaintOffAnOpenSizeRow) {
  struct Case {
    const char* name;
    bool eraser;       // the eraser's row, else the brush's
    At hold;           // reached from the icon, holding
    int canvas_x;      // the canvas pixel to look at, on the hold's row
    bool changed;
  } cases[] = {
      {"over the brush row's cells nothing is painted", false, cell(0, 1), 416 - 192, false},
      {"on the brush row left of the canvas nothing reaches it", false, {175, 296}, 2, false},
      {"over the eraser row's cells nothing is erased", true, cell(1, 1), 416 - 192, false},
      {"on the eraser icon, circles reach the canvas edge", true, {175, 488}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PadWorld w(kPadFixture, "rm_pad_a");
    w.frame();
    // Size 22 for both tools, and some paint on the row when erasing.
    w.tap(kBrush.x, kBrush.y);
    w.tap(cell(0, 2).x, cell(0, 2).y);
    if (c.eraser) {
      w.down(200, 488);
      w.move(700, 488);
      w.up(700, 488);
      w.tap(kEraser.x, kEraser.y);
      w.tap(kEraser.x, kEraser.y);
      w.tap(cell(1, 2).x, cell(1, 2).y);
    }
    const At icon = c.eraser ? kEraser : kBrush;
    const Rgba before = w.canvas().at(c.canvas_x, static_cast<int>(c.hold.y));
    w.down(icon.x, icon.y);
    w.move(c.hold.x, c.hold.y);
    w.frame();
    ASSERT_TRUE(c.eraser ? w.pad().size_open_eraser : w.pad().size_open_brush);
    EXPECT_EQ(w.canvas().at(c.canvas_x, static_cast<int>(c.hold.y)) != before, c.changed);
  }
}

TEST(PadPainting, ASideColumnPaintsOnlyWithinTheRadiusOfTheCanvasEdge) {
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  w.tap(kBrush.x, kBrush.y);
  w.tap(cell(0, 2).x, cell(0, 2).y);
  w.down(180, 600);  // 12 left of the canvas, no row open
  w.up(180, 600);
  EXPECT_EQ(w.canvas().at(0, 600), kRed);
  EXPECT_EQ(w.canvas().at(9, 600), kRed);
  EXPECT_EQ(w.canvas().at(11, 600).a, 0);
  w.down(1740, 100);  // in the palette column, 12 right of the canvas
  w.up(1740, 100);
  EXPECT_EQ(w.canvas().at(1535, 100), kRed);
  EXPECT_EQ(w.canvas().at(1525, 100).a, 0);
}

}  // namespace
}  // namespace ts::test
