// The pad's tools: defaults, icons, size rows, mute, clear and remembering.
#include <gtest/gtest.h>

#include "layout.h"
#include "pad_world.h"

namespace ts::test {
namespace {

using drawing_pad::Notepad;

// Taps the pad's icons, size cells and swatches, then checks the settings, size rows, clicks, draw
// list and canvas that result. Settings are compared as one ToolState value, so a change to a tool
// that should have stayed put fails as well. Several cases follow the pad through screen changes,
// a restart or the loss of its canvas, where tools and picture have different lifetimes. Order
// matters within a case: a tool's icon opens its size row only when that tool is already active.
struct ToolState {
  double brushsize, erasersize;
  int brushcolor;
  bool erase, muted;
  // Compares member by member. The sizes are small whole numbers, so exact comparison of doubles
  // is sound here.
  bool operator==(const ToolState&) const = default;
};

// Returns a copy, so the values stay comparable after the pad they came from has gone.
ToolState tools(const Notepad& p) {
  return {p.brushsize, p.erasersize, p.brushcolor, p.erase, p.muted};
}

void tap(PadWorld& w, At at) { w.tap(at.x, at.y); }

TEST(PadTools, TheFirstPadStartsWithTheDefaults) {
  PadWorld w(kPadFixture, "rm_start");
  w.frame();
  w.go("rm_pad_a");
  const Notepad& p = w.pad();
  EXPECT_EQ(tools(p), (ToolState{16, 16, 255, false, false}));
  EXPECT_EQ(p.depth, -5);
  EXPECT_EQ(p.sw, 160);
  EXPECT_EQ(p.sh, 160);
  EXPECT_EQ(p.scroll, 0);
  EXPECT_FALSE(p.size_open_brush);
  EXPECT_FALSE(p.size_open_eraser);
  EXPECT_EQ(w.canvas().width(), 1920 - 384);
  EXPECT_EQ(w.canvas().height(), 1080);
  // Empty means white with alpha 0, not black, so the colour channels are checked as well.
  EXPECT_EQ(w.canvas().at(0, 0), (Rgba{255, 255, 255, 0}));
}

TEST(PadTools, ToolsAreRememberedAcrossScreensUntilANewSettingsObject) {
  PadWorld w(kPadFixture, "rm_start");
  w.frame();
  w.go("rm_pad_a");
  // Scroll the palette up to reach blue, tap it; eraser 22; mute; eraser active.
  w.down(1824, 900);
  w.move(1824, 100);
  w.up(1824, 100);
  // Swatch 7 sits at 96 + 192 * 7 = 1440, below the 1080 screen. Scrolled by -648 it is at 792 and
  // can be tapped.
  tap(w, swatch(7, -648));
  // The colour has to be chosen before this, because choosing a colour makes the brush active
  // again. The first tap selects the eraser, the second opens its row.
  tap(w, kEraser);
  tap(w, kEraser);
  ASSERT_TRUE(w.pad().size_open_eraser);
  tap(w, cell(1, 2));
  tap(w, kMute);
  const ToolState chosen{16, 22, 16711680, true, true};
  ASSERT_EQ(tools(w.pad()), chosen);

  w.go("rm_pad_b");
  EXPECT_EQ(tools(w.pad()), chosen);
  // The scroll offset belongs to the one pad and starts over, unlike the tools.
  EXPECT_EQ(w.pad().scroll, 0);
  w.go("rm_pad_a");
  EXPECT_EQ(tools(w.pad()), chosen);

  w.go("rm_settings_again");
  w.go("rm_pad_b");
  EXPECT_EQ(tools(w.pad()), (ToolState{16, 16, 255, false, false}));
}

TEST(PadTools, BrushAndEraserIconsOpenShutAndSwitchTheSizeRows) {
  // One pad runs through all the steps, so each expected state depends on the steps before it.
  // Reordering or removing a row changes what the later ones mean.
  struct Step {
    At icon;
    bool erase, open_brush, open_eraser;
  } steps[] = {
      {kBrush, false, true, false},    // the active brush opens its row
      {kBrush, false, false, false},   // and shuts it
      {kBrush, false, true, false},
      {kEraser, true, false, false},   // the other tool shuts the row and opens nothing
      {kEraser, true, false, true},
      {kEraser, true, false, false},
      {kEraser, true, false, true},
      {kBrush, false, false, false},
      {kBrush, false, true, false},
  };
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(++n);
    w.down(s.icon.x, s.icon.y);
    w.up(s.icon.x, s.icon.y);  // the release on the icon leaves a row open
    EXPECT_EQ(w.pad().erase, s.erase);
    EXPECT_EQ(w.pad().size_open_brush, s.open_brush);
    EXPECT_EQ(w.pad().size_open_eraser, s.open_eraser);
    // Each icon press clicks once, whether it opens a row, shuts one or switches tool, so the step
    // number is also the click total.
    EXPECT_EQ(w.clicks(), n);
    // Frames 1 (brush active) or 3 (eraser active) and 0 or 2 for the other.
    ASSERT_GE(w.drawn.size(), 13u);
    EXPECT_EQ(w.drawn[11].frame, s.erase ? 0 : 1);
    EXPECT_EQ(w.drawn[12].frame, s.erase ? 3 : 2);
    int cells = 0;
    for (const auto& d : w.drawn) {
      if (d.picture != "spr_brushsizes") continue;
      EXPECT_EQ(d.y, s.open_brush ? 296 : 488);
      // Cells stand one pitch of 160 apart to the right of the icon at 96: frames 0, 1 and 2 lie
      // at 256, 416 and 576.
      EXPECT_EQ(d.x, 96 + 160 * (d.frame + 1));
      ++cells;
    }
    // Two open rows would give six cells, so this also shows that at most one is open.
    EXPECT_EQ(cells, s.open_brush || s.open_eraser ? 3 : 0);
  }
}

TEST(PadTools, MuteIsSilentAndSilencesTheToolsUnmuteClicks) {
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  tap(w, kMute);
  EXPECT_TRUE(w.pad().muted);
  tap(w, kBrush);
  tap(w, kEraser);
  tap(w, kClear);
  tap(w, swatch(2));
  // Still empty after the mute tap itself and four taps that would otherwise click.
  EXPECT_TRUE(w.plays.empty());
  EXPECT_EQ(w.drawn[13].frame, 5);
  tap(w, kMute);
  EXPECT_FALSE(w.pad().muted);
  EXPECT_EQ(w.plays, std::vector<std::string>{"snd_button 1"});
  EXPECT_EQ(w.drawn[13].frame, 4);
  tap(w, kBrush);
  // One click from unmuting and one from the brush; nothing is made up for the silent taps.
  EXPECT_EQ(w.clicks(), 2);
}

TEST(PadTools, SizeRowsOpenAndShutByTheirRules) {
  struct Case {
    const char* name;
    At down, up;
    bool open_after;
    double brushsize, erasersize;
  } cases[] = {
      {"a release on a cell sets its size and shuts the row", cell(0, 2), cell(0, 2), false, 22, 16},
      {"the first cell", cell(0, 0), cell(0, 0), false, 8, 16},
      {"a release right of the icon on no cell shuts and changes nothing", cell(0, 1), {800, 700},
       false, 16, 16},
      {"a release back on the icon keeps it open", cell(0, 2), kBrush, true, 16, 16},
      {"both rows' cells are tested: the eraser row's cell sets the eraser", cell(0, 1),
       cell(1, 0), false, 16, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PadWorld w(kPadFixture, "rm_pad_a");
    w.frame();
    tap(w, kBrush);
    ASSERT_TRUE(w.pad().size_open_brush);
    w.down(c.down.x, c.down.y);
    EXPECT_TRUE(w.pad().size_open_brush);
    // The pointer jumps here with no held frame in between. A frame held outside the strip would
    // shut the row before the release was judged.
    w.up(c.up.x, c.up.y);
    EXPECT_EQ(w.pad().size_open_brush, c.open_after);
    EXPECT_EQ(w.pad().brushsize, c.brushsize);
    EXPECT_EQ(w.pad().erasersize, c.erasersize);
    // The one click is the brush icon's, from opening the row.
    EXPECT_EQ(w.clicks(), 1);  // size choices are silent
  }
}

TEST(PadTools, APressOutsideTheOpenRowShutsItInThatFrame) {
  for (At at : {kCanvasPoint, kEraser, cell(1, 1), At{700, 296}, swatch(0)}) {
    PadWorld w(kPadFixture, "rm_pad_a");
    w.frame();
    tap(w, kBrush);
    // Checked while the pointer is still down, so the press itself must shut the row and not the
    // release.
    w.down(at.x, at.y);
    EXPECT_FALSE(w.pad().size_open_brush) << at.x << ',' << at.y;
  }
  // A hold that slides off the strip shuts it too.
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  w.down(kBrush.x, kBrush.y);
  w.move(cell(0, 2).x, cell(0, 2).y);
  EXPECT_TRUE(w.pad().size_open_brush);
  // The brush row is centred on y 296 and the eraser row on 488; 400 lies between them.
  w.move(cell(0, 2).x, 400);
  EXPECT_FALSE(w.pad().size_open_brush);
}

TEST(PadTools, ClearEmptiesTheCanvasAndClicksEvenWithoutOne) {
  // No frame is run first, unlike in the other cases, so that the press arrives before a canvas
  // exists.
  PadWorld w(kPadFixture, "rm_pad_a");
  // The pad's first step runs before its first draw: no canvas yet.
  w.down(kClear.x, kClear.y);
  EXPECT_EQ(w.clicks(), 1);
  w.up(kClear.x, kClear.y);
  w.tap(kCanvasPoint.x, kCanvasPoint.y);
  // Makes sure there is paint to remove; otherwise the check after the clear would prove nothing.
  ASSERT_EQ(w.under(kCanvasPoint.x, kCanvasPoint.y).a, 255);
  tap(w, kClear);
  EXPECT_EQ(w.clicks(), 2);
  // ASSERT stops at the first wrong pixel instead of reporting up to 1536 * 1080 of them.
  for (const Rgba& p : w.canvas().pixels()) ASSERT_EQ(p, (Rgba{255, 255, 255, 0}));
}

TEST(PadTools, RestartLosesThePictureAndKeepsTheTools) {
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  tap(w, swatch(1));
  tap(w, kBrush);
  tap(w, cell(0, 2));
  w.tap(kCanvasPoint.x, kCanvasPoint.y);
  // The colour number keeps red in the lowest byte, then green, then blue: 32768 = 128 * 256 is
  // green 128.
  ASSERT_EQ(w.under(kCanvasPoint.x, kCanvasPoint.y), (Rgba{0, 128, 0, 255}));
  w.world().restart();
  w.frame();
  EXPECT_EQ(tools(w.pad()), (ToolState{22, 16, 32768, false, false}));
  EXPECT_EQ(w.under(kCanvasPoint.x, kCanvasPoint.y).a, 0);
}

TEST(PadTools, ALostCanvasComesBackEmptyWithTheToolsKept) {
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  tap(w, swatch(3));
  w.tap(kCanvasPoint.x, kCanvasPoint.y);
  w.world().discard_canvases();
  tap(w, kClear);  // clear with the canvas gone clears nothing and still clicks
  // One click from the swatch and one from clear; painting taps make none.
  EXPECT_EQ(w.clicks(), 2);
  EXPECT_EQ(w.under(kCanvasPoint.x, kCanvasPoint.y).a, 0);
  EXPECT_EQ(w.pad().brushcolor, 16711935);
  w.tap(kCanvasPoint.x, kCanvasPoint.y);
  EXPECT_EQ(w.under(kCanvasPoint.x, kCanvasPoint.y), (Rgba{255, 0, 255, 255}));
}

TEST(PadTools, ScreenEndFreesTheCanvas) {
  PadWorld w(kPadFixture, "rm_pad_a");
  w.frame();
  // The id is copied while the pad still exists, since it is needed after the screen has ended.
  // The check that follows keeps the final one from passing on an id that was never valid.
  const CanvasId id = w.pad().srf;
  ASSERT_TRUE(w.world().canvas_exists(id));
  w.world().goto_screen(w.world().find_screen("rm_start"));
  EXPECT_FALSE(w.world().canvas_exists(id));
}

}  // namespace
}  // namespace ts::test
