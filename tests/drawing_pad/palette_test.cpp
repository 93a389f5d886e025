// The colour column: choosing by a still tap, scrolling and its limits.
#include <gtest/gtest.h>

#include <vector>

#include "layout.h"
#include "pad_world.h"

namespace ts::test {
namespace {

// Drives the colour column with pointer gestures and reads back the pad's colour, scroll, clicks
// and draw list. Each case builds a fresh PadWorld and runs one frame before the first input. The
// column starts at x 1728 and holds nine swatches of 192 units, so a swatch index is the
// unscrolled y divided by 192, rounded down.
struct Move {
  double x, y;
};

// Goes down at the first point, moves through the middle ones, goes up at the last.
void drag(PadWorld& w, const std::vector<Move>& path) {
  // The path must not be empty. With two points there is no move, so the pointer jumps straight to
  // the release.
  w.down(path.front().x, path.front().y);
  for (size_t i = 1; i + 1 < path.size(); ++i) w.move(path[i].x, path[i].y);
  w.up(path.back().x, path.back().y);
}

TEST(PadPalette, ASwatchIsChosenOnlyByATapThatDidNotMoveVertically) {
  struct Case {
    const char* name;
    std::vector<Move> path;
    int colour;
  } cases[] = {
      {"a still tap on yellow", {{1824, 500}, {1824, 500}}, 65535},
      {"sideways within the column still chooses", {{1750, 500}, {1900, 500}}, 65535},
      {"a vertical slip does not", {{1824, 500}, {1824, 503}}, 255},
      {"a drag that ends where it began chooses", {{1824, 500}, {1824, 700}, {1824, 500}}, 65535},
      {"a release left of the column does not", {{1824, 500}, {1700, 500}}, 255},
      {"the column's edge line does not choose", {{1728, 500}, {1728, 500}}, 255},
      {"just inside it does", {{1729, 500}, {1729, 500}}, 65535},
      {"the last unit of a cell", {{1824, 383}, {1824, 383}}, 32768},
      {"a swatch partly off the screen", {{1824, 1070}, {1824, 1070}}, 4235519},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PadWorld w(kPadFixture, "rm_pad_a");
    w.frame();
    drag(w, c.path);
    EXPECT_EQ(w.pad().brushcolor, c.colour);
    // The starting colour 255 stands for "nothing chosen" here, so no case may expect 255 as a
    // real choice.
    EXPECT_EQ(w.clicks(), c.colour == 255 ? 0 : 1);
  }
}

TEST(PadPalette, AColourChoiceMakesTheBrushActive) {
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  w.tap(kEraser.x, kEraser.y);
  ASSERT_TRUE(w.pad().erase);
  w.tap(swatch(4).x, swatch(4).y);
  EXPECT_FALSE(w.pad().erase);
  EXPECT_EQ(w.pad().brushcolor, 16776960);
  // Entries 2 to 10 of the draw list are the swatches, which puts the brush icon at 11.
  EXPECT_EQ(w.drawn[11].frame, 1);  // the brush icon shows active
}

TEST(PadPalette, OnlyTheCurrentColourIsEnlarged) {
  PadWorld w(kPadFixture, "rm_start");
  w.frame();
  w.go("rm_pad_a");
  w.tap(swatch(5).x, swatch(5).y);
  w.go("rm_pad_b");  // a remembered colour enlarges its swatch from the first frame
  std::vector<double> scales;
  for (const auto& d : w.drawn)
    if (d.picture == "spr_colours") scales.push_back(d.scale);
  EXPECT_EQ(scales, (std::vector<double>{1, 1, 1, 1, 1, 1.2, 1, 1, 1}));
  EXPECT_EQ(w.drawn[2 + 5].y, 96 + 192 * 5);
}

TEST(PadPalette, ScrollsBetweenZeroAndTheRestOfThePalette) {
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  w.down(1824, 100);
  w.move(1824, 600);
  EXPECT_EQ(w.pad().scroll, 0);  // not below the top
  // The offset is measured from the press, not from the previous position: 50 - 100 = -50,
  // although the pointer had gone down to 600 in between.
  w.move(1824, 50);
  EXPECT_EQ(w.pad().scroll, -50);
  w.up(1824, 50);
  w.down(1824, 900);
  // -50 + (0 - 900) would be -950, so the lower limit takes hold.
  w.move(1824, 0);
  EXPECT_EQ(w.pad().scroll, -648);  // 1728 - 1080
  w.up(1824, 0);
  w.down(1824, 500);
  w.move(1824, 600);
  EXPECT_EQ(w.pad().scroll, -548);  // a new drag starts from where the last one left it
  EXPECT_EQ(w.drawn[2].y, 96 - 548);
  w.up(1824, 600);
}

TEST(PadPalette, StandsStillWhileADragIsOutsideTheColumn) {
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  w.down(1824, 800);
  w.move(1824, 700);
  EXPECT_EQ(w.pad().scroll, -100);
  w.move(1000, 300);
  EXPECT_EQ(w.pad().scroll, -100);
  w.move(1824, 500);
  // 500 - 800 = -300. The time spent outside neither moves the column nor restarts the drag.
  EXPECT_EQ(w.pad().scroll, -300);  // the first entry's offset plus the travel since
  w.up(1824, 500);
  EXPECT_EQ(w.pad().brushcolor, 255);
}

TEST(PadPalette, AHoldThatSlidesInRecordsWhereItEntered) {
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  // The entry at y 480 counts as the start, and the release at the same y is a still tap on swatch
  // 2 (480 / 192 = 2.5).
  drag(w, {{1000, 480}, {1824, 480}, {1824, 480}});
  EXPECT_EQ(w.pad().brushcolor, 65535);
}

TEST(PadPalette, DoesNotScrollOnATallScreen) {
  PadWorld w(kPadFixture, "rm_pad_tall");
  w.frame();
  // The nine swatches need 1728 units and the canvas is just as high, so there is nothing to
  // scroll to in either direction.
  w.down(1824, 900);
  w.move(1824, 100);
  EXPECT_EQ(w.pad().scroll, 0);
  w.move(1824, 1700);
  EXPECT_EQ(w.pad().scroll, 0);
  w.up(1824, 1700);
  EXPECT_EQ(w.canvas().height(), 1728);
}

}  // namespace
}  // namespace ts::test
