// The window's loop on a small in-code content: presents, the pointer, the canvas.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/sdl/app.h"
#include "png_check.h"

namespace ts::sdl {
namespace {

// Runs a DesktopApp over a small content built in code and checks when it presents, which pointer
// its instances see and which pixels come out. make() fills the registry, pictures and screen,
// binds them and opens a hidden window, so a test calls it before touching app_. Events go through
// SDL's queue and are handled by the next step(). Probe reports through static counters, Blink
// through its changing frame, and Pad through a canvas of its own that is checked in screenshots.
struct Probe : Instance {
  static inline int presses = 0, releases = 0;
  static inline PointerState seen;
  void on_press(World& w) override {
    ++presses;
    seen = w.pointer();
  }
  void on_release(World& w) override {
    ++releases;
    seen = w.pointer();
  }
};

struct Blink : Instance {
  unsigned hooks() const override { return kHookStep; }
  // Alternates 1, 0, 1, so its picture needs two frames; make() gives the box two in different
  // colours.
  void on_step(World&) override { frame = 1 - frame; }
};

// Draws a canvas of its own, making a fresh one when the old one is gone.
struct Pad : Instance {
  CanvasId canvas = kNone;
  unsigned hooks() const override { return kHookDraw; }
  void on_create(World& w) override {
    canvas = w.create_canvas(400, 200);
    // Covers x 50 to 150, leaving the right half of the canvas clear for a test to paint on.
    w.canvas(canvas)->fill_circle(100, 100, 50, {200, 0, 0, 255}, BlendMode::normal);
  }
  void on_draw(World& w, Painter& p) override {
    // The replacement stays blank, because the circle is painted only in on_create.
    if (!w.canvas_exists(canvas)) canvas = w.create_canvas(400, 200);
    p.canvas(canvas, *w.canvas(canvas), x, y);
  }
};

class DesktopWindow : public ::testing::Test {
 protected:
  void make(const std::vector<std::pair<std::string, double>>& placed, bool software_gl = false) {
    registry_.add_plain("obj_box");
    registry_.add_kind<Blink>("obj_blink");
    registry_.add_kind<Pad>("obj_pad");
    registry_.add_kind<Probe>("obj_probe");
    Picture box{"spr_box", 100, 100, 50, 50, {}};
    Drawing d;
    d.shape = "rect";
    d.color = "#2050c0";
    box.frames = {d, d};
    box.frames[1].color = "#c05020";
    content_.pictures.push_back(box);
    // Sized by the registry, so the kinds must be added first. Each starts with the box picture;
    // the pad then loses it because it draws itself.
    content_.kind_picture.assign(registry_.size(), 0);
    content_.kind_picture[registry_.find("obj_pad")] = kNone;
    Screen s;
    s.name = "rm_test";
    // Pads go at (0, 0), which makes canvas and screen coordinates equal; the rest are centred at
    // (960, 540).
    for (const auto& [kind, scale] : placed)
      s.instances.push_back({registry_.find(kind), kind == "obj_pad" ? 0.0 : 960.0,
                             kind == "obj_pad" ? 0.0 : 540.0, scale, scale, 0, kNone});
    content_.screens.push_back(s);
    content_.index();
    ASSERT_TRUE(registry_.bind(content_).empty());
    DesktopOptions o;
    o.sound = false;
    o.hidden = true;
    o.exact_size = true;
    if (software_gl) setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    app_ = std::make_unique<DesktopApp>(content_, registry_, o);
    if (software_gl) unsetenv("LIBGL_ALWAYS_SOFTWARE");
    ASSERT_EQ(app_->error(), "");
  }
  // Reads the pixel back through a saved PNG, named by process id so that test processes running
  // side by side don't overwrite each other. An unreadable file gives -1, which no real channel
  // can equal.
  Pixel shown_at(int x, int y) {
    const std::string file = (std::filesystem::path(::testing::TempDir()) / ("window_" + std::to_string(::getpid()) + ".png")).string();
    std::string message;
    EXPECT_TRUE(app_->save_screenshot(file, message)) << message;
    Png png(file);
    EXPECT_TRUE(png.ok());
    return png.ok() ? png.at(x, y) : Pixel{-1, -1, -1};
  }
  // SDL copies the event into its queue, so a test can change its own and push it again.
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }

  Registry registry_;
  Content content_;
  // Declared last and so destroyed first, while the registry and content it was built on still
  // exist.
  std::unique_ptr<DesktopApp> app_;
};

TEST_F(DesktopWindow, PresentsOnlyWhenTheFrameChanges) {
  make({{"obj_box", 1}});
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(app_->step());
  EXPECT_EQ(app_->presents(), 1);
  EXPECT_EQ(app_->stage().pictures_made(), 1);  // made once, kept
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  push(e);
  app_->step();
  EXPECT_EQ(app_->presents(), 2);
}

TEST_F(DesktopWindow, AnAnimatedPictureIsPresentedEveryFrame) {
  make({{"obj_blink", 1}});
  for (int i = 0; i < 6; ++i) app_->step();
  // The frame flips on each step, so all six differ from the one before.
  EXPECT_EQ(app_->presents(), 6);
  EXPECT_EQ(app_->stage().pictures_made(), 2);  // one per frame of the picture
}

TEST_F(DesktopWindow, SoftwareGlGivesTheSoftwareRendererWithItsCanvasAndPictures) {
  make({{"obj_pad", 1}, {"obj_box", 1}}, true);
  EXPECT_EQ(app_->renderer_name(), "software");
  app_->step();
  EXPECT_EQ(shown_at(100, 100).r, 200);  // the canvas
  const Pixel box = shown_at(960, 540);
  EXPECT_EQ(box.r, 0x20);
  EXPECT_EQ(box.g, 0x50);
  EXPECT_EQ(box.b, 0xc0);
}

TEST_F(DesktopWindow, MouseAndOneFingerAreThePointerInScreenUnits) {
  // At scale 30 the 100-pixel box is 3000 wide and high about (960, 540), so it covers the whole
  // screen and each press lands on it.
  make({{"obj_probe", 30}});
  // The counters are static and outlive a test, so they are cleared before use.
  Probe::presses = Probe::releases = 0;
  app_->step();

  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 50;
  push(e);
  app_->step();
  const Point expect = app_->window_to_screen(100, 50);
  EXPECT_EQ(Probe::presses, 1);
  EXPECT_DOUBLE_EQ(Probe::seen.x, expect.x);
  EXPECT_DOUBLE_EQ(Probe::seen.y, expect.y);
  e.type = SDL_MOUSEBUTTONUP;
  push(e);
  // The mouse copy of a touch is not a second pointer.
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;
  push(e);
  app_->step();
  EXPECT_EQ(Probe::presses, 1);
  EXPECT_EQ(Probe::releases, 1);

  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 7;
  // SDL gives finger positions as fractions of the window: 0.25 of 1920 is 480 and 0.75 of 1080 is
  // 810.
  f.tfinger.x = 0.25f;
  f.tfinger.y = 0.75f;
  push(f);
  SDL_Event other = f;  // a second finger while the first is down
  other.tfinger.fingerId = 8;
  push(other);
  app_->step();
  EXPECT_EQ(Probe::presses, 2);
  EXPECT_NEAR(Probe::seen.x, 480, 0.5);
  EXPECT_NEAR(Probe::seen.y, 810, 0.5);
  // Finger 8 never became the pointer, so lifting it releases nothing; only finger 7 does.
  other.type = SDL_FINGERUP;
  push(other);
  app_->step();
  EXPECT_EQ(Probe::releases, 1);
  f.type = SDL_FINGERUP;
  push(f);
  app_->step();
  EXPECT_EQ(Probe::releases, 2);
}

TEST_F(DesktopWindow, CanvasIsUploadedAsItChangesAndMadeAfreshAfterADeviceReset) {
  make({{"obj_pad", 1}});
  app_->step();
  const CanvasId id = static_cast<Pad*>(app_->world().instances()[0].get())->canvas;
  Canvas* c = app_->world().canvas(id);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->dirty().empty());  // taken by the upload
  c->fill_circle(300, 100, 40, {0, 0, 200, 255}, BlendMode::normal);
  const auto before = app_->presents();
  app_->step();
  EXPECT_EQ(app_->presents(), before + 1);  // a dirty canvas is a change
  EXPECT_TRUE(c->dirty().empty());
  EXPECT_EQ(shown_at(300, 100).b, 200);
  EXPECT_EQ(shown_at(100, 100).r, 200);

  SDL_Event e{};
  e.type = SDL_RENDER_DEVICE_RESET;
  push(e);
  app_->step();
  // The id is read again, since the pad may have made a new canvas while drawing.
  const CanvasId fresh = static_cast<Pad*>(app_->world().instances()[0].get())->canvas;
  ASSERT_TRUE(app_->world().canvas_exists(fresh));
  EXPECT_EQ(app_->world().canvas(fresh)->at(100, 100).a, 0);  // empty again
  EXPECT_TRUE(paper(shown_at(100, 100)));
}

}  // namespace
}  // namespace ts::sdl
