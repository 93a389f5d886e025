// Pictures drawn from vector art through the real renderer: every icon draws,
// a menu card is sharp at full screen, a colouring page is lines to colour in.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "platform/sdl/app.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/vector_art.h"
#include "support/scenario.h"
#include "png_check.h"

namespace ts::sdl {
namespace {

// Draws icons, a menu card and colouring pages through the real renderer and judges them by
// counting pixels, with no stored pictures to compare against. Whole screens go through
// run_desktop, which writes a PNG that is read back, and region_of tells where a placement lies in
// it. The painting test keeps a DesktopApp open instead, because it pushes mouse events between
// two screenshots.
std::string temp_png(const std::string& name) {
  return (std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()) + ".png")).string();
}

// Its checks are EXPECTs, so a Png comes back even after a failure; callers test ok() before
// reading pixels.
Png screenshot_of(const std::string& screen, const std::string& name) {
  const auto& real = test::real();
  DesktopRun run;
  run.start = real.content.screen_id(screen);
  run.frames = 3;
  run.screenshot = temp_png(name);
  run.build_dir = TS_BUILD_DIR;
  EXPECT_NE(run.start, kNone) << screen;
  EXPECT_EQ(run_desktop(real.content, real.registry, run), 0);
  return Png(run.screenshot);
}

// In screen pixels; the loops treat right and bottom as one past the last pixel.
struct Region {
  int left, top, right, bottom;
};

// Where a placement's picture lies on the screen.
Region region_of(const Content& c, const Placement& p) {
  // A placement's own picture wins over its kind's. One of the two must exist, or kNone would be
  // used as an index.
  const PictureId id = p.picture != kNone ? p.picture : c.kind_picture[p.kind];
  const Picture& pic = c.pictures[id];
  // The picture's origin lands on the placement's point: 100 wide with origin 50, at x 960 and
  // scale 2, spans 860 to 1060.
  return {static_cast<int>(p.x - pic.origin_x * p.xscale), static_cast<int>(p.y - pic.origin_y * p.yscale),
          static_cast<int>(p.x + (pic.width - pic.origin_x) * p.xscale),
          static_cast<int>(p.y + (pic.height - pic.origin_y) * p.yscale)};
}

// The weights add up to 1000, so black gives 0, white 255 and pure red 76.
int luma(Pixel p) { return (p.r * 299 + p.g * 587 + p.b * 114) / 1000; }

TEST(VectorIcons, EveryIconOfTheContentDrawsSomething) {
  // A set, so an icon shared by several pictures is drawn once.
  std::set<std::string> files;
  for (const Picture& p : test::real().content.pictures)
    for (const Drawing& d : p.frames)
      if (!d.icon.empty()) files.insert(d.icon_file);
  // Without this, a content with no icons would pass the loop below untested.
  ASSERT_GT(files.size(), 100u);
  for (const std::string& file : files) {
    std::string error;
    const Image img = render_svg(file, 48, 48, Colour{0x20, 0x20, 0x20}, error);
    ASSERT_FALSE(img.empty()) << file << ": " << error;
    int opaque = 0;
    // Starts at 3 because alpha is the fourth byte of each pixel.
    for (size_t i = 3; i < img.data().size(); i += 4) opaque += img.data()[i] > 128;
    // 48 * 48 / 50 is 46, so about two percent of the pixels must be mostly opaque.
    EXPECT_GT(opaque, 48 * 48 / 50) << file << " draws almost nothing";
  }
  std::string error;
  EXPECT_TRUE(render_svg("/nonexistent/icon.svg", 48, 48, std::nullopt, error).empty());
  EXPECT_NE(error, "");
}

// Edges a real SVG renderer draws at full size are crisp: blurring the card's
// picture down to the colour emoji's 109 pixels and back loses most of them.
TEST(DesktopScreenshot, AMenuCardsPictureIsSharpAtFullScreen) {
  const Content& c = test::real().content;
  const ScreenId menu = c.screen_id("rm_menu");
  ASSERT_NE(menu, kNone);
  const Placement* card = nullptr;
  for (const Placement& p : c.screens[menu].instances) {
    const PictureId id = p.picture != kNone ? p.picture : c.kind_picture[p.kind];
    if (id == kNone) continue;
    const Drawing& d = c.pictures[id].frames[0];
    // The last card that qualifies is kept; any large one will do.
    if (!d.icon.empty() && !d.card.empty() && c.pictures[id].width * p.xscale >= 250) card = &p;
  }
  ASSERT_NE(card, nullptr) << "no large card on the main menu";
  Png png = screenshot_of("rm_menu", "sharp");
  ASSERT_TRUE(png.ok());
  const Region r = region_of(c, *card);
  const int w = r.right - r.left, h = (r.bottom - r.top) * 7 / 10;  // above the caption
  Image shown(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Pixel p = png.at(r.left + x, r.top + y);
      std::uint8_t* d = &shown.data()[(static_cast<size_t>(y) * w + x) * 4];
      d[0] = static_cast<std::uint8_t>(p.r), d[1] = static_cast<std::uint8_t>(p.g);
      d[2] = static_cast<std::uint8_t>(p.b), d[3] = 255;
    }
  // Scales as if a 300-pixel card held a 109-pixel emoji: a region 300 by 210 shrinks to 109 by 76
  // and is then enlarged again.
  const int small = w * 109 / 300;
  const Image blurred = shown.scaled(small, h * small / w).scaled(w, h);
  // Counts neighbours in a row whose brightness differs by more than 40. x starts at 1 because
  // each pixel is compared with the one on its left.
  const auto steps = [](const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 1; x < img.width(); ++x) {
        const std::uint8_t* a = &img.data()[(static_cast<size_t>(y) * img.width() + x - 1) * 4];
        const auto l = [](const std::uint8_t* p) { return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000; };
        n += std::abs(l(a) - l(a + 4)) > 40;
      }
    return n;
  };
  const int sharp = steps(shown), soft = steps(blurred);
  // The ratio alone could pass on a nearly flat picture, with 3 steps against 1, so a minimum
  // count is needed too.
  EXPECT_GT(sharp, 200);
  EXPECT_GT(sharp, soft * 2) << "sharp steps " << sharp << ", after a 109 px round trip " << soft;
}

TEST(DesktopScreenshot, AColouringPageIsDarkLinesOnWhiteBeforePainting) {
  const Content& c = test::real().content;
  const KindId outline = test::real().registry.find("obj_pad_outline");
  int pages = 0;
  for (const Screen& s : c.screens) {
    // rfind from position 0 matches only at the start, so this is a prefix test.
    if (s.name.rfind("rm_coloring_", 0) != 0) continue;
    SCOPED_TRACE(s.name);
    ++pages;
    const auto found = std::find_if(s.instances.begin(), s.instances.end(),
                                    [&](const Placement& p) { return p.kind == outline; });
    ASSERT_NE(found, s.instances.end());
    const Region r = region_of(c, *found);
    // Large: most of the height between the top and bottom buttons.
    EXPECT_GE(r.bottom - r.top, 800);
    Png png = screenshot_of(s.name, s.name);
    ASSERT_TRUE(png.ok());
    int light = 0, dark = 0, coloured = 0, total = 0;
    // Every second pixel each way, clipped to the image because a region may reach past the
    // screen.
    for (int y = std::max(0, r.top); y < std::min(png.h(), r.bottom); y += 2)
      for (int x = std::max(0, r.left); x < std::min(png.w(), r.right); x += 2) {
        const Pixel p = png.at(x, y);
        // Zero for any grey. The paper colour has a spread of 8 and a luma of 252, so it counts as
        // light.
        const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
        ++total;
        light += luma(p) > 225 && spread < 30;
        dark += luma(p) < 60;
        coloured += spread > 80;
      }
    EXPECT_GT(light, total * 7 / 10);
    EXPECT_GT(dark, total / 50);
    EXPECT_LT(coloured, total / 100);
  }
  // Fails if the name prefix stops matching and the loop checks too few pages.
  EXPECT_GE(pages, 5);
}

// Paint goes under the lines: a stroke across a line leaves the line dark.
TEST(DesktopScreenshot, PaintOnAColouringPageStaysUnderItsLines) {
  const auto& real = test::real();
  DesktopOptions o;
  o.sound = false;
  o.hidden = true;
  // Positions found in the screenshot are used below as mouse positions, so window and screen
  // pixels have to match.
  o.exact_size = true;
  o.start = real.content.screen_id("rm_coloring_05");
  ASSERT_NE(o.start, kNone);
  DesktopApp app(real.content, real.registry, o);
  ASSERT_EQ(app.error(), "");
  for (int i = 0; i < 3; ++i) app.step(false);
  const std::string file = temp_png("paint");
  std::string message;
  ASSERT_TRUE(app.save_screenshot(file, message)) << message;
  int line_x = -1;
  const int y = 540;
  {
    Png before(file);
    ASSERT_TRUE(before.ok());
    // Stops at the first dark pixel and goes four further in: dark at 500 gives 504. With no line
    // found, line_x stays -1.
    for (int x = 400; x < 960 && line_x < 0; ++x)
      if (luma(before.at(x, y)) < 60) line_x = x + 4;  // inside the line
  }
  ASSERT_GT(line_x, 0) << "no line crosses the middle row";

  auto mouse = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    SDL_PushEvent(&e);
  };
  mouse(SDL_MOUSEBUTTONDOWN, line_x - 60, y);
  app.step(false);
  // Twelve moves of ten pixels, each with its own step, carry the stroke from one side of the line
  // to the other.
  for (int x = line_x - 50; x <= line_x + 60; x += 10) {
    mouse(SDL_MOUSEMOTION, x, y);
    app.step(false);
  }
  mouse(SDL_MOUSEBUTTONUP, line_x + 60, y);
  app.step(false);
  ASSERT_TRUE(app.save_screenshot(file, message)) << message;
  Png after(file);
  ASSERT_TRUE(after.ok());
  // Paint on both sides shows that the stroke crossed the line; otherwise a dark line would prove
  // nothing.
  EXPECT_FALSE(paper(after.at(line_x - 40, y))) << "the stroke did not paint";
  EXPECT_FALSE(paper(after.at(line_x + 40, y))) << "the stroke did not paint";
  EXPECT_LT(luma(after.at(line_x, y)), 60) << "the paint covered the line";
}

}  // namespace
}  // namespace ts::sdl
