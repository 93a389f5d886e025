// Real frames, rendered offscreen and read back by pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "platform/sdl/app.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/shapes.h"
#include "support/scenario.h"
#include "png_check.h"

namespace ts::sdl {
namespace {

// Checks finished frames against the layout, the program's command line, and the shape and
// letterbox arithmetic beneath them. expect_menu_layout takes a screenshot, works out each
// placement's box from the content, and wants ink inside the boxes and blank paper outside; two
// tests share it, one under software GL. The command-line tests run the real binary and compare
// its exit status and error text. The shape and letterbox tests call the drawing and fitting
// functions directly, without a window.
std::string temp_png(const std::string& name) {
  return (std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()) + ".png")).string();
}

void expect_menu_layout(const std::string& name) {
  const auto& real = test::real();
  const Content& content = real.content;
  const ScreenId menu = content.screen_id("rm_menu");
  ASSERT_NE(menu, kNone);
  DesktopRun run;
  run.start = menu;
  run.frames = 3;
  run.screenshot = temp_png(name);
  run.build_dir = TS_BUILD_DIR;
  ASSERT_EQ(run_desktop(content, real.registry, run), 0);
  Png png(run.screenshot);
  ASSERT_TRUE(png.ok());
  // The image has the screen's own size, so layout coordinates can index its pixels directly.
  ASSERT_EQ(png.w(), content.screens[menu].width);
  ASSERT_EQ(png.h(), content.screens[menu].height);

  std::vector<Box> boxes;
  for (const Placement& p : content.screens[menu].instances) {
    const PictureId pic = p.picture != kNone ? p.picture : content.kind_picture[p.kind];
    // Kinds without a picture have no box, so ink from them would count as stray.
    if (pic == kNone) continue;
    const Picture& picture = content.pictures[pic];
    const Box b{p.x - picture.origin_x * p.xscale, p.y - picture.origin_y * p.yscale,
                p.x + (picture.width - picture.origin_x) * p.xscale,
                p.y + (picture.height - picture.origin_y) * p.yscale};
    boxes.push_back(b);
    // Something is drawn in the box, around its middle and not only at an edge.
    int inked = 0, total = 0;
    for (int y = static_cast<int>(b.top) + 2; y < static_cast<int>(b.bottom) - 2; y += 3)
      for (int x = static_cast<int>(b.left) + 2; x < static_cast<int>(b.right) - 2; x += 3) {
        // A box may hang over the edge; only samples on the screen count, so a total of zero means
        // none of it was visible.
        if (x < 0 || y < 0 || x >= png.w() || y >= png.h()) continue;
        ++total;
        inked += !paper(png.at(x, y));
      }
    ASSERT_GT(total, 0) << picture.name << " lies off the screen";
    // More than a twentieth of the samples must differ from paper.
    EXPECT_GT(inked, total / 20) << picture.name << " at " << p.x << "," << p.y << " looks blank";
  }
  ASSERT_FALSE(boxes.empty());
  // Away from every box the screen stays blank paper.
  int stray = 0, outside = 0;
  for (int y = 0; y < png.h(); y += 7)
    for (int x = 0; x < png.w(); x += 7) {
      bool in = false;
      // Four pixels of margin round each box keep soft edges from counting as stray ink.
      for (const Box& b : boxes)
        in = in || (x >= b.left - 4 && x <= b.right + 4 && y >= b.top - 4 && y <= b.bottom + 4);
      if (in) continue;
      ++outside;
      stray += !paper(png.at(x, y));
    }
  // If the boxes covered every sample, a stray count of zero would prove nothing.
  EXPECT_GT(outside, 0);
  EXPECT_EQ(stray, 0);
}

TEST(DesktopScreenshot, MainMenuShowsEveryPlacedPictureWhereTheLayoutPutsIt) {
  expect_menu_layout("menu");
}

// Where GL is Mesa's software one, SDL's own renderer draws the same layout.
TEST(DesktopScreenshot, SoftwareGlDrawsWithTheSoftwareRendererAndTheSameLayout) {
  ASSERT_EQ(setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1), 0);
  expect_menu_layout("menu_software");
  // Runs even after a failed ASSERT in expect_menu_layout, since that returns only from the
  // helper. Later tests then don't inherit the setting.
  unsetenv("LIBGL_ALWAYS_SOFTWARE");
}

TEST(RendererChoice, OnlyAYesToLibglAlwaysSoftwareMeansSoftwareGl) {
  for (const char* yes : {"1", "true", "TRUE", "yes", "y", "t"}) EXPECT_TRUE(gl_is_software(yes)) << yes;
  for (const char* no : {"0", "false", "no", "", "2", "maybe"}) EXPECT_FALSE(gl_is_software(no)) << no;
  // Null is what getenv gives for a variable that is not set.
  EXPECT_FALSE(gl_is_software(nullptr));
}

TEST(DesktopScreenshot, CommandLineWritesThePngAndRefusesAnUnwritablePath) {
  const std::string file = temp_png("cli");
  // A file left from an earlier run would otherwise satisfy the size check.
  std::filesystem::remove(file);
  auto ok = test::run_binary({"--screenshot", file, "--frames", "2", "--start", "rm_menu"});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_TRUE(std::filesystem::file_size(file) > 1000);

  auto bad = test::run_binary({"--screenshot", "/nonexistent/dir/x.png", "--frames", "2"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("cannot write /nonexistent/dir/x.png"), std::string::npos) << bad.err;
  // Exactly one newline: the error is a single line.
  EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
}

TEST(DesktopNoDisplay, IsOneLineAndExitTwoUnlessADriverIsNamed) {
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("SDL_VIDEODRIVER");
  auto none = test::run_binary({"--frames", "5"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "tinyscholar: no window could be opened: no display found (is DISPLAY set?)\n");

  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The offscreen driver needs no display, so the same command now succeeds.
  auto named = test::run_binary({"--frames", "5"});
  EXPECT_EQ(named.status, 0) << named.err;
}

TEST(PictureShapes, EachShapeCoversItsMiddleAndLeavesItsCornerClear) {
  for (const char* name : {"round", "circle", "oval", "square", "rectangle", "triangle", "heart",
                           "rhombus", "star", "rect"}) {
    Image img(200, 200);
    ASSERT_TRUE(draw_shape(img, name, {0, 0, 200, 200}, {10, 20, 30}));
    auto alpha = [&](int x, int y) { return img.data()[(static_cast<size_t>(y) * 200 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(100, 110), 255) << name;
    // Only the plain rect reaches its corners, so it is left out of this check.
    if (std::string(name) != "rect") {
      EXPECT_EQ(alpha(1, 1), 0) << name;
    }
  }
  Image ring(200, 200);
  ASSERT_TRUE(draw_shape(ring, "ring", {0, 0, 200, 200}, {10, 20, 30}));
  EXPECT_EQ(ring.data()[(100 * 200 + 100) * 4 + 3], 0);  // the hole
  // An unknown shape name is refused with false.
  EXPECT_FALSE(draw_shape(ring, "hexagon", {0, 0, 200, 200}, {0, 0, 0}));
}

// Rounded rectangles fill their middle rows in runs; each pixel must still be
// what its own distance to the edge gives, over a picture already drawn.
TEST(PictureShapes, ARoundedRectIsEveryPixelByItsDistance) {
  struct Case {
    Area area;
    double radius, opacity, softness;
  };
  // Between them: fractional edges, no radius, a faint wide blur, sides that are fully round, a
  // box hardly larger than its softness, and one partly off the image.
  const Case cases[] = {{{10.3, 7.6, 180.2, 120.7}, 25, 1, 1},  {{4, 4, 120, 200}, 0, 1, 1},
                        {{12, 14.5, 170, 96}, 30, 0.18, 7.8}, {{0, 0, 200, 220}, 100, 0.6, 3},
                        {{50, 40, 20, 15}, 4, 1, 12},        {{-20, -10, 150, 90}, 12, 1, 1}};
  for (const Case& c : cases) {
    Image drawn(200, 220), expected(200, 220);
    // Both images get the same backdrop, whose coverage runs from 0 to 1 over seven rows, so
    // blending is compared over clear, partial and solid pixels.
    for (Image* img : {&drawn, &expected})
      for (int y = 0; y < 220; ++y) img->cover_run(0, 200, y, {200, 90, 40}, (y % 7) / 6.0);
    draw_round_rect(drawn, c.area, c.radius, {20, 120, 220}, c.opacity, c.softness);
    // The radius can be at most half the shorter side: 7.5 for the 20 by 15 box.
    const double r = std::clamp(c.radius, 0.0, std::min(c.area.w, c.area.h) / 2);
    for (int y = 0; y < 220; ++y)
      for (int x = 0; x < 200; ++x) {
        const double qx = std::abs(x + 0.5 - (c.area.x + c.area.w / 2)) - (c.area.w / 2 - r);
        const double qy = std::abs(y + 0.5 - (c.area.y + c.area.h / 2)) - (c.area.h / 2 - r);
        // Signed distance from the pixel's centre to the edge, negative inside. For the box at x
        // 4, 120 wide with radius 0, halfway down, column 4 gives -0.5 and full coverage, column 3
        // gives 0.5 and none.
        const double d = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
        const double coverage = std::clamp(0.5 - d / c.softness, 0.0, 1.0);
        if (coverage > 0) expected.cover(x, y, {20, 120, 220}, coverage * c.opacity);
      }
    // Compared byte for byte, so the run filling may not differ even by rounding.
    EXPECT_EQ(drawn.data(), expected.data()) << c.area.x << "," << c.area.y << " radius " << c.radius;
  }
}

TEST(DesktopLetterbox, KeepsTheScreensAspectWithBars) {
  struct Case {
    int ow, oh;
    double x, y, scale;
  } cases[] = {
      {1920, 1080, 0, 0, 1},      {1280, 720, 0, 0, 2.0 / 3},
      {1920, 1200, 0, 60, 1},     {2560, 1080, 320, 0, 1},
      {960, 1080, 0, 270, 0.5},
  };
  for (const Case& c : cases) {
    // The smaller ratio sets the scale and the rest is split into two bars: 960 by 1080 gives
    // scale 0.5, a picture 540 high and bars of 270.
    const Letterbox b = fit_screen(c.ow, c.oh, 1920, 1080);
    EXPECT_NEAR(b.x, c.x, 1e-9) << c.ow << "x" << c.oh;
    EXPECT_NEAR(b.y, c.y, 1e-9) << c.ow << "x" << c.oh;
    EXPECT_NEAR(b.scale, c.scale, 1e-9) << c.ow << "x" << c.oh;
    // The window's middle must map to the screen's middle whatever the bars: (540 - 270) / 0.5 is
    // 540.
    const Point centre = to_screen(b, c.ow / 2.0, c.oh / 2.0);
    EXPECT_NEAR(centre.x, 960, 1e-9);
    EXPECT_NEAR(centre.y, 540, 1e-9);
  }
  // Nine tenths of 1280 is 1152, and 648 keeps the aspect; width is the tighter limit here.
  const Size s = window_size_for(1280, 1024, 1920, 1080, 0.9);
  EXPECT_EQ(s.w, 1152);
  EXPECT_EQ(s.h, 648);
  // Nine tenths of 3840 would be 3456, but the window grows no larger than the screen's own 1920.
  const Size big = window_size_for(3840, 2160, 1920, 1080, 0.9);
  EXPECT_EQ(big.w, 1920);
}

}  // namespace
}  // namespace ts::sdl
