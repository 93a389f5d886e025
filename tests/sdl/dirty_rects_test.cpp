// Drawing only what changed: after every frame of taps, strokes and moving
// pictures, the composed screen equals a whole redraw of the same frame, and
// the window's pixels equal the whole screen scaled again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/sdl/app.h"
#include "support/scenario.h"

namespace ts::sdl {
namespace {

class Driver {
 public:
  Driver(DesktopApp& app, bool software) : app_(app), software_(software) {}

  void down(double x, double y) { button(SDL_MOUSEBUTTONDOWN, x, y); }
  void up(double x, double y) { button(SDL_MOUSEBUTTONUP, x, y); }
  void move(double x, double y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    to_window(x, y, e.motion.x, e.motion.y);
    SDL_PushEvent(&e);
    frames(1);
  }
  void tap(double x, double y) {
    down(x, y);
    up(x, y);
  }
  void stroke(double cx, double cy, double r, int steps) {
    down(cx + r, cy);
    for (int i = 1; i <= steps; ++i)
      move(cx + r * std::cos(i * 0.35), cy + r * std::sin(i * 0.35));
    up(cx + r * std::cos(steps * 0.35), cy + r * std::sin(steps * 0.35));
  }
  // Grows the first instance of the kind, as a pressed button grows.
  void grow(const std::string& kind, double scale) {
    Instance* i = app_.world().first(app_.world().registry().find(kind));
    ASSERT_NE(i, nullptr) << kind;
    i->xscale = i->yscale = scale;
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(app_.step());
      check();
    }
  }
  // A finger down, then frames until one is shown (at most `most`), checked.
  void down_until_shown(double x, double y, int most) {
    push(SDL_MOUSEBUTTONDOWN, x, y);
    const std::int64_t shown = app_.presents();
    for (int i = 0; i < most && app_.presents() == shown; ++i) ASSERT_TRUE(app_.step());
    EXPECT_GT(app_.presents(), shown);
    check();
  }

 private:
  void push(Uint32 type, double x, double y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    to_window(x, y, e.button.x, e.button.y);
    SDL_PushEvent(&e);
  }
  void button(Uint32 type, double x, double y) {
    push(type, x, y);
    frames(1);
  }
  void to_window(double x, double y, Sint32& wx, Sint32& wy) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(app_.window(), &ww, &wh);
    const Letterbox box = fit_screen(ww, wh, 1920, 1080);
    wx = static_cast<Sint32>(std::lround(box.x + x * box.scale));
    wy = static_cast<Sint32>(std::lround(box.y + y * box.scale));
  }
  static int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  }
  void check() {
    // A frame that ended its screen draws nothing: the window keeps the last one.
    if (app_.world().screen_ended()) return;
    const std::int64_t f = app_.world().frame();
    const auto drawn = app_.screen_pixels();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(differing(drawn, app_.screen_pixels(true)), 0) << "frame " << f;
    if (software_) {
      const auto shown = app_.window_pixels();
      ASSERT_FALSE(shown.empty());
      EXPECT_EQ(differing(shown, app_.window_pixels(true)), 0) << "window, frame " << f;
    }
  }

  DesktopApp& app_;
  bool software_;
};

struct Walk {
  const char* screen;
  std::function<void(Driver&)> input;
};

const Walk kWalks[] = {
    {"rm_coloring_01",
     [](Driver& d) {
       d.frames(2);
       d.stroke(900, 500, 150, 12);           // paint on the page
       d.tap(1920 - 96, 96 + 192 * 3);         // another colour: its swatch grows
       d.stroke(700, 300, 60, 6);
       d.grow("obj_pad_outline", 1.05);
       d.stroke(560, 560, 40, 8);             // across the grown outline's edge
       d.tap(96, 296);                        // the brush sizes open
       d.frames(2);
       d.tap(96 + 2 * 160, 296);              // a size
       d.stroke(1200, 800, 80, 5);
     }},
    {"rm_menu",
     [](Driver& d) {
       d.frames(2);
       d.down(390, 420);  // a button grows while held
       d.frames(3);
       d.move(700, 900);  // and shrinks when the pointer leaves it
       d.up(700, 900);
       d.tap(770, 750);   // another opens its screen
       d.frames(12);
     }},
    {"rmpatternmaths1",
     [](Driver& d) {
       d.frames(20);  // the choices float
       d.tap(960, 700);
       d.frames(5);
     }},
};

void walk_all(bool software) {
  const auto& real = test::real();
  for (const Walk& w : kWalks) {
    SCOPED_TRACE(w.screen);
    DesktopOptions o;
    o.start = real.content.screen_id(w.screen);
    ASSERT_NE(o.start, kNone);
    o.sound = false;
    o.hidden = true;
    o.seed = 3;
    if (software) setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    DesktopApp app(real.content, real.registry, o);
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
    ASSERT_EQ(app.error(), "");
    EXPECT_EQ(app.renderer_name() == "software", software) << app.renderer_name();
    Driver d(app, software);
    w.input(d);
    // Textures made afresh, canvases uploaded whole: still the same picture.
    EXPECT_EQ(app.screen_pixels(), app.screen_pixels(true, true));
  }
}

// A window of another shape than the screen: bars beside it, the pointer
// still in screen units, and a frame drawn again at the new size.
void resized_window(bool software) {
  const auto& real = test::real();
  DesktopOptions o;
  o.start = real.content.screen_id("rm_menu");
  o.sound = false;
  o.hidden = true;
  if (software) setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  DesktopApp app(real.content, real.registry, o);
  unsetenv("LIBGL_ALWAYS_SOFTWARE");
  ASSERT_EQ(app.error(), "");
  ASSERT_TRUE(app.step());
  SDL_SetWindowSize(app.window(), 800, 600);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(app.step());
  int w = 0, h = 0;
  SDL_GetWindowSize(app.window(), &w, &h);
  ASSERT_EQ(w, 800);
  const Point centre = app.window_to_screen(w / 2.0, h / 2.0);
  EXPECT_NEAR(centre.x, 960, 2);
  EXPECT_NEAR(centre.y, 540, 2);
  const auto composed = app.screen_pixels();
  EXPECT_EQ(composed.size(), software ? 1920u * 1080u : 800u * 450u);
  EXPECT_EQ(composed, app.screen_pixels(true));
}

TEST(DirtyRects, AWindowOfAnotherShapeKeepsThePointerAndDrawsAtItsSize) {
  resized_window(true);
  resized_window(false);
}

TEST(DirtyRects, SoftwareWindowShowsWhatAWholeRedrawWould) { walk_all(true); }
TEST(DirtyRects, AcceleratedTargetShowsWhatAWholeRedrawWould) { walk_all(false); }

// A second with nothing to show gives the composed screen's pixels back; the
// next change draws it whole again, and the window showed the last frame all along.
TEST(DirtyRects, AnIdleSecondGivesTheComposedScreenBackAndTheNextChangeDrawsItWhole) {
  const auto& real = test::real();
  DesktopOptions o;
  o.start = real.content.screen_id("rm_menu");
  o.sound = false;
  o.hidden = true;
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  DesktopApp app(real.content, real.registry, o);
  unsetenv("LIBGL_ALWAYS_SOFTWARE");
  ASSERT_EQ(app.error(), "");
  Driver d(app, true);
  d.frames(5);
  const auto shown = app.window_pixels();
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  app.wait_for_next_frame(2);
  EXPECT_TRUE(app.screen_pixels().empty()) << "the composed screen is still kept";
  EXPECT_EQ(app.window_pixels(), shown);
  d.down_until_shown(390, 420, 10);  // a button grows: everything is drawn again
  d.up(390, 420);
}

}  // namespace
}  // namespace ts::sdl
