// Pointer events, motion and touching.
#include <gtest/gtest.h>

#include "support/rig.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// One pointer event of a test. The frame is the one in which the world handles the event, not the
// one after which it is queued. A list must run in rising frame order, since play() only moves
// forward through it.
struct Input {
  std::int64_t frame;
  PointerEvent::Type type;
  double x, y;
};

constexpr auto kDown = PointerEvent::Type::down;
constexpr auto kUp = PointerEvent::Type::up;
constexpr auto kMove = PointerEvent::Type::move;

// Every 100 x 100 box is centred on its place. obj_a (50..150, 50..150) and
// obj_b (90..190) overlap; obj_c stands apart; obj_any handles release
// anywhere; obj_l handles leave; obj_big is obj_a's size at scale 2.
void board(Rig& r) {
  // The empty create handler writes no line, so once play() has dropped the screen line the log
  // holds pointer events alone.
  r.kind("obj_a", r.noisy({.create = [](World&, Instance&) {}}));
  r.kind("obj_b", r.noisy({.create = [](World&, Instance&) {}}));
  r.kind("obj_c", r.noisy({.create = [](World&, Instance&) {}}));
  r.kind("obj_any", r.noisy({.hooks = kHookReleaseAnywhere, .create = [](World&, Instance&) {}}));
  r.kind("obj_l", r.noisy({.hooks = kHookLeave, .create = [](World&, Instance&) {}}));
  r.kind("obj_big", r.noisy({.create = [](World&, Instance&) {}}));
  // The numbers after the kind are x, y, depth and scale. obj_any lies far from every point the
  // cases use, so its release_anywhere lines cannot come from a hit on its own box.
  r.screen("rm_a", {{"obj_a", 100, 100},
                    {"obj_b", 140, 100},
                    {"obj_c", 400, 400},
                    {"obj_any", 1500, 900},
                    {"obj_l", 800, 100},
                    {"obj_big", 1000, 600, 0, 2}});
}

// Plays the input on a fresh board and returns what was logged up to and including frame last.
// Each call builds its own Rig, so no pointer state passes from one case to the next.
Lines play(const std::vector<Input>& input, std::int64_t last) {
  Rig rig;
  board(rig);
  rig.world();
  for (const Input& in : input) {
    // Stopping one frame short makes the next frame the one that takes the event: an input for
    // frame 2 is queued after frame 1. Two inputs for the same frame are both queued before it
    // runs, and so keep their order.
    rig.run_to(in.frame - 1);
    rig.world().queue_pointer({in.type, in.x, in.y});
  }
  rig.run_to(last);
  rig.log.erase(rig.log.begin());  // the screen line
  return rig.log;
}

// The points are picked against the box edges. At x = 120 the pointer is inside both obj_a
// (50..150) and obj_b (90..190), while x = 60 is in obj_a alone. obj_big at scale 2 spans
// 900..1100, so 1095 hits and 1105 misses.
TEST(Pointer, EventsReachTheRightInstances) {
  struct Case {
    const char* name;
    std::vector<Input> input;
    Lines expected;
  } cases[] = {
      {"press and release reach every instance under the pointer, then release anywhere",
       {{2, kDown, 120, 100}, {3, kUp, 120, 100}},
       {"2 press obj_a", "2 press obj_b", "3 release obj_a", "3 release obj_b",
        "3 release_anywhere obj_any"}},
      {"a release reaches what is under the pointer as it goes up, wherever it went down",
       {{2, kDown, 60, 100}, {4, kUp, 400, 400}},
       {"2 press obj_a", "4 release obj_c", "4 release_anywhere obj_any"}},
      {"a release over nothing still reaches release anywhere",
       {{2, kDown, 1900, 10}, {3, kUp, 1900, 10}},
       {"3 release_anywhere obj_any"}},
      {"box edges count as inside",
       {{2, kDown, 50, 150}, {3, kUp, 190, 50}},
       {"2 press obj_a", "3 release obj_b", "3 release_anywhere obj_any"}},
      {"the area follows the scale",
       {{2, kDown, 1095, 600}, {3, kUp, 1105, 600}},
       {"2 press obj_big", "3 release_anywhere obj_any"}},
      {"leave reaches an instance once as the pointer moves off it",
       {{1, kMove, 800, 100}, {2, kMove, 810, 110}, {3, kMove, 300, 300}, {4, kMove, 310, 300}},
       {"3 leave obj_l"}},
      {"pressing, dragging off and releasing elsewhere",
       {{1, kDown, 800, 100}, {2, kMove, 900, 300}, {3, kUp, 900, 300}},
       {"1 press obj_l", "2 leave obj_l", "3 release_anywhere obj_any"}},
      {"instances without a leave handler get no leave",
       {{1, kMove, 100, 100}, {2, kMove, 1000, 1000}},
       {}},
      {"a down and an up in one frame, in order",
       {{2, kDown, 400, 400}, {2, kUp, 400, 400}},
       {"2 press obj_c", "2 release obj_c", "2 release_anywhere obj_any"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last input of any case falls in frame 4, so running to frame 6 leaves quiet frames in
    // which a repeated leave or release would show up as an extra line.
    EXPECT_EQ(play(c.input, 6), c.expected);
  }
}

TEST(Pointer, StateAsAStepReadsIt) {
  Rig rig;
  // The step logs the state once a frame. held lasts from the down to the up, while pressed and
  // released are set only in the frame that takes the event.
  rig.kind("obj_s", {.hooks = kHookStep, .step = [&rig](World& w, Instance&) {
                       const PointerState& p = w.pointer();
                       // The casts to int keep the decimals that std::to_string gives a double out
                       // of the log.
                       rig.note(w, std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) +
                                       " held=" + std::to_string(p.held) + " pressed=" +
                                       std::to_string(p.pressed) + " released=" +
                                       std::to_string(p.released));
                     }});
  rig.screen("rm_a", {{"obj_s", 0, 0}});
  rig.run_to(0);
  rig.down(10, 20);
  rig.run_to(1);
  rig.move(30, 40);
  rig.run_to(2);
  rig.up(50, 60);
  // Two frames on: frame 3 takes the up, and frame 4 shows released back at 0 with the position
  // still at 50,60.
  rig.run_to(4);
  EXPECT_EQ(rig.log, (Lines{"0 screen rm_a", "0 0,0 held=0 pressed=0 released=0",
                            "1 10,20 held=1 pressed=1 released=0",
                            "2 30,40 held=1 pressed=0 released=0",
                            "3 50,60 held=0 pressed=0 released=1",
                            "4 50,60 held=0 pressed=0 released=0"}));
}

// The point x = 110 lies in the boxes of both obj_a (50..150) and obj_b (70..170). Since obj_a's
// press restarts the screen, obj_b gets no press, and the up queued for the same frame reaches no
// handler, not even release anywhere. The screen starts again in frame 3.
TEST(Pointer, AChangeInAPressStopsTheRestOfTheEvent) {
  Rig rig;
  rig.kind("obj_a", rig.noisy({.create = [](World&, Instance&) {},
                               .press = [&rig](World& w, Instance&) {
                                 rig.note(w, "press obj_a");
                                 w.restart();
                               }}));
  rig.kind("obj_b", rig.noisy({.create = [](World&, Instance&) {}}));
  rig.kind("obj_any", rig.noisy({.hooks = kHookReleaseAnywhere, .create = [](World&, Instance&) {}}));
  rig.screen("rm_a", {{"obj_a", 100, 100}, {"obj_b", 120, 100}, {"obj_any", 900, 900}});
  rig.run_to(1);
  rig.down(110, 100);
  rig.up(110, 100);
  rig.run_to(3);
  EXPECT_EQ(rig.log, (Lines{"0 screen rm_a", "2 press obj_a", "2 screen_end obj_a",
                            "2 screen_end obj_b", "2 screen_end obj_any", "3 screen rm_a"}));
  // The pointer still went up.
  EXPECT_FALSE(rig.world().pointer().held);
}

TEST(Motion, TouchingIsTestedAfterTheMove) {
  // obj_mover (box 50..150 tall) falls 10 a frame towards two walls whose top
  // edge is y = 250: it reaches y = 210 in frame 10 (moved in frames 0 to 10),
  // touches both walls there, and stops.
  Rig rig;
  rig.kind("obj_wall", {});
  rig.kind("obj_mover", {.hooks = kHookTouch,
                         .touch = "obj_wall",
                         .create = [](World&, Instance& i) { i.vspeed = 10; },
                         .touch_with = [&rig](World& w, Instance& self, Instance& other) {
                           rig.note(w, "touch at y=" + std::to_string(int(self.y)) + " wall x=" +
                                           std::to_string(int(other.x)));
                           // Clearing the speed ends the fall but not the overlap, so both walls
                           // are reported again in frames 11 and 12. It also doesn't spare the
                           // second wall its touch in frame 10.
                           self.vspeed = 0;
                         }});
  // The mover passes into this one's box on its way down, but its touch names obj_wall only, so no
  // line may appear for it.
  rig.kind("obj_other", {});
  rig.screen("rm_a", {{"obj_wall", 100, 300},
                      {"obj_mover", 100, 100},
                      {"obj_wall", 130, 300},
                      {"obj_other", 100, 220}});
  // Frame 9 leaves the mover at y = 200 with its lower edge exactly at 250, which is no touch yet.
  // Frame 10 moves it to 210 and then tests, which gives the first lines.
  rig.run_to(12);
  EXPECT_EQ(rig.log, (Lines{"0 screen rm_a", "10 touch at y=210 wall x=100",
                            "10 touch at y=210 wall x=130", "11 touch at y=210 wall x=100",
                            "11 touch at y=210 wall x=130", "12 touch at y=210 wall x=100",
                            "12 touch at y=210 wall x=130"}));
}

TEST(Motion, ABounceLeavesTheWall) {
  Rig rig;
  rig.kind("obj_wall", {});
  rig.kind("obj_mover", {.hooks = kHookTouch,
                         .touch = "obj_wall",
                         .create = [](World&, Instance& i) { i.vspeed = -1; },
                         .touch_with = [&rig](World& w, Instance& self, Instance&) {
                           rig.note(w, "touch at y=" + std::to_string(int(self.y)));
                           // One reversal is enough, because the next move takes the mover back to
                           // the edge, where it no longer overlaps. At y = 99 its top is 49,
                           // inside the upper wall; a frame later it is 50 and free. If it still
                           // touched there, the speed would flip again and hold it at the wall.
                           self.vspeed = -self.vspeed;
                         }});
  rig.screen("rm_a", {{"obj_wall", 100, 0}, {"obj_wall", 100, 203}, {"obj_mover", 100, 100}});
  rig.run_to(8);
  // The walls' boxes end at y = 50 and begin at y = 153; the mover is 100 tall
  // and overlaps only when it crosses an edge (touching edges do not count).
  EXPECT_EQ(rig.log, (Lines{"0 screen rm_a", "0 touch at y=99", "5 touch at y=104"}));
}

TEST(Draw, GreaterDepthFirstThenCreationOrder) {
  Rig rig;
  rig.kind("obj_a", {});
  rig.kind("obj_hidden", {.create = [](World&, Instance& i) { i.visible = false; }});
  rig.kind("obj_bare", {}, "");
  // The x values serve as labels that drawn_x gives back. Depth 10 puts 3 before 7 by creation,
  // depth 0 puts 1 before 5, and -5 comes last. The instances at 4 and 6 have the greatest depths
  // but one and all, yet must not appear.
  rig.screen("rm_a", {{"obj_a", 1, 0, 0},
                      {"obj_a", 2, 0, -5},
                      {"obj_a", 3, 0, 10},
                      {"obj_hidden", 4, 0, 20},
                      {"obj_a", 5, 0, 0},
                      {"obj_bare", 6, 0, 30},
                      {"obj_a", 7, 0, 10}});
  rig.run_to(0);
  EXPECT_EQ(rig.drawn_x, (std::vector<double>{3, 7, 1, 5, 2}));

  // Depths changed, an instance gone and one made between frames.
  World& w = rig.world();
  std::vector<Instance*> a;
  // The instances come in creation order, x = 1, 2, 3, 5, 7, which is what the indexes below rely
  // on.
  w.for_each(rig.id("obj_a"), [&](Instance& i) { a.push_back(&i); });
  a[0]->depth = 50;  // x = 1 goes to the back
  w.destroy(*a[2]);  // x = 3
  // The new instance shares depth 0 with x = 5 and is younger, so it is drawn straight after it.
  w.create(rig.id("obj_a"), 8, 0, 0);
  w.create(rig.id("obj_hidden"), 9, 0, 0);
  // Drops the list of frame 0, so that the comparison below covers frame 1 alone.
  rig.drawn_x.clear();
  rig.run_to(1);
  EXPECT_EQ(rig.drawn_x, (std::vector<double>{1, 7, 5, 8, 2}));
}

}  // namespace
}  // namespace ts::test
