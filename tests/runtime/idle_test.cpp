// Idle frames: how many of the next frames would change nothing, and counting
// them instead of running them.
#include <gtest/gtest.h>

#include "support/rig.h"

namespace ts::test {
namespace {

// The most frames idle_frames may report; it is the answer when nothing at all is due.
constexpr std::int64_t kLimit = 1000;

// Each case runs to its last frame and then asks. Zero means that the very next frame has to be
// run.
TEST(Idle, FramesThatWouldChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(Rig&)> build;
    std::int64_t last;  // the last frame run before asking
    std::int64_t idle;
  } cases[] = {
      {"nothing steps, moves or waits: idle up to the limit",
       [](Rig& r) { r.kind("obj_a", {}); r.screen("rm_a", {{"obj_a", 100, 100}}); }, 3, kLimit},
      {"a timer set to 10 in frame 0 leaves frames 1 to 9 idle",
       [](Rig& r) {
         // Due in frame 10 and asked after frame 0, so frames 1 to 9 can be skipped; frame 10
         // itself must run.
         r.kind("obj_a", {.create = [](World& w, Instance& i) { w.set_timer(i, 1, 10); }});
         r.screen("rm_a", {{"obj_a", 100, 100}});
       }, 0, 9},
      {"a timer due in the next frame leaves none",
       [](Rig& r) {
         r.kind("obj_a", {.create = [](World& w, Instance& i) { w.set_timer(i, 2, 4); }});
         r.screen("rm_a", {{"obj_a", 100, 100}});
       }, 3, 0},
      {"a step that does not say it rests",
       [](Rig& r) { r.kind("obj_a", {.hooks = kHookStep}); r.screen("rm_a", {{"obj_a", 100, 100}}); },
       3, 0},
      {"motion", [](Rig& r) {
         r.kind("obj_a", {.create = [](World&, Instance& i) { i.vspeed = 0.5; }});
         r.screen("rm_a", {{"obj_a", 100, 100}});
       }, 3, 0},
      {"touching", [](Rig& r) {
         // A touch handler rules out idling even here, where the screen holds a single instance
         // and there is no other to touch.
         r.kind("obj_a", {.hooks = kHookTouch, .touch = "obj_a"});
         r.screen("rm_a", {{"obj_a", 100, 100}});
       }, 3, 0},
      {"a screen that waits to start", [](Rig& r) {
         r.kind("obj_a", {.create = [](World& w, Instance&) { w.goto_next(); }});
         r.screen("rm_a", {{"obj_a", 100, 100}});
         r.screen("rm_b", {});
       }, 0, 0},
      {"input that waits for the next frame", [](Rig& r) {
         r.kind("obj_a", {});
         r.screen("rm_a", {{"obj_a", 100, 100}});
         r.run_to(2);
         r.move(5, 5);
       }, 2, 0},
      {"an instance its press moved from under the pointer has a leave to come", [](Rig& r) {
         // The press in frame 2 moves the instance 500 pixels away while the pointer stays put, so
         // the leave event is still owed in the next frame.
         r.kind("obj_a", {.hooks = kHookLeave, .press = [](World&, Instance& i) { i.x += 500; }});
         r.screen("rm_a", {{"obj_a", 100, 100}});
         r.run_to(1);
         r.down(100, 100);
       }, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    c.build(rig);
    rig.run_to(c.last);
    EXPECT_EQ(rig.world().idle_frames(kLimit), c.idle);
  }
}

TEST(Idle, CountedFramesKeepTheFrameNumbers) {
  Rig rig;
  rig.kind("obj_a", rig.noisy({.create = [](World& w, Instance& i) { w.set_timer(i, 0, 50); }}));
  rig.screen("rm_a", {{"obj_a", 100, 100}});
  rig.run_to(0);
  World& w = rig.world();
  // Skipping 49 frames from frame 0 stops at 49, just short of the timer. It then fires in frame
  // 50, as it would have if the frames had been run.
  w.skip_frames(w.idle_frames(kLimit));
  EXPECT_EQ(w.frame(), 49);
  rig.run_to(50);
  EXPECT_EQ(rig.log, (std::vector<std::string>{"0 screen rm_a", "50 timer0 obj_a"}));
}

}  // namespace
}  // namespace ts::test
