// The frame loop: timers, creating and destroying inside handlers, screen changes.
#include <gtest/gtest.h>

#include "support/rig.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// One scenario with its complete log. The name appears in failure messages, and build defines
// kinds and screens and may also run frames and send input.
struct Case {
  const char* name;
  std::function<void(Rig&)> build;
  std::int64_t last;  // the last frame run
  Lines expected;
};

// Each case gets a new Rig, so no kinds, timers or log lines carry over. The whole log is
// compared, which means an unexpected extra line fails just as a missing one does.
void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    c.build(rig);
    rig.run_to(c.last);
    EXPECT_EQ(rig.log, c.expected);
  }
}

// Sets timer `t` to `n` frames when created.
std::function<void(World&, Instance&)> arm(int t, int n) {
  // Both numbers are captured by value, because the handler runs long after arm() has returned.
  return [t, n](World& w, Instance& i) { w.set_timer(i, t, n); };
}

// The same, noting "create KIND".
std::function<void(World&, Instance&)> armed(Rig& r, int t, int n) {
  // The rig is captured by reference and must outlive the world that calls the handler.
  return [&r, t, n](World& w, Instance& i) {
    r.note(w, "create " + r.name(i));
    w.set_timer(i, t, n);
  };
}

TEST(Timers, CountReplaceChainAndOrder) {
  run_cases({
      {"setting a running timer replaces its count",
       [](Rig& r) {
         // The timer set to 8 in frame 0 is set to 4 in frame 3, so it fires at 3 + 4 = 7. The run
         // goes on to frame 12 to show that nothing more fires at 8.
         r.kind("obj_a", {.hooks = kHookStep,
                          .create = arm(0, 8),
                          .step = [](World& w, Instance& i) { if (w.frame() == 3) w.set_timer(i, 0, 4); },
                          .timer = [&r](World& w, Instance&, int) { w.play(r.clip("snd_a"), 1); }});
         r.screen("rm_a", {{"obj_a", 100, 100}});
       },
       12,
       {"0 screen rm_a", "7 play snd_a 1"}},
      {"a timer set to 100 by a timer firing in frame 5 fires in frame 105",
       [](Rig& r) {
         r.kind("obj_a", {.create = arm(0, 5), .timer = [&r](World& w, Instance& i, int t) {
                            r.note(w, "timer" + std::to_string(t));
                            // Without the test on t, timer 1 would set itself again each time it
                            // fired.
                            if (t == 0) w.set_timer(i, 1, 100);
                          }});
         r.screen("rm_a", {{"obj_a", 100, 100}});
       },
       200,
       {"0 screen rm_a", "5 timer0", "105 timer1"}},
      {"timers due together fire in creation order, 0 to 2, each seeing the earlier",
       [](Rig& r) {
         // noisy() notes events whose handler is not given: obj_b has no destroy handler here, yet
         // the log has "destroy obj_b".
         r.kind("obj_a", r.noisy({.create =
                                      [](World& w, Instance& i) {
                                        // The timers are set in the order 2, 0, 1 but fire as 0,
                                        // 1, 2, so the index decides and not the order of setting.
                                        w.set_timer(i, 2, 3);
                                        w.set_timer(i, 0, 3);
                                        w.set_timer(i, 1, 3);
                                      },
                                  .timer =
                                      [&r](World& w, Instance&, int t) {
                                        r.note(w, "timer" + std::to_string(t) + " obj_a");
                                        // obj_b's timer 0 is due in the same frame, but obj_a was
                                        // created first and all its timers go before it. Destroyed
                                        // at this point, obj_b never fires, and the log has no
                                        // timer line for it.
                                        if (t == 1) w.destroy(*w.first(r.id("obj_b")));
                                      }}));
         r.kind("obj_b", r.noisy({.create = arm(0, 3)}));
         r.screen("rm_a", {{"obj_a", 100, 100}, {"obj_b", 500, 500}});
       },
       10,
       {"0 screen rm_a", "3 timer0 obj_a", "3 timer1 obj_a", "3 destroy obj_b", "3 timer2 obj_a"}},
  });
}

// An unset timer reads -1. Indexes 3 and -1 are outside the timers and setting them has no effect,
// so asking for index 3 also gives -1.
TEST(Timers, TimerLeftAndBadIndex) {
  Rig rig;
  rig.kind("obj_a", {});
  rig.screen("rm_a", {{"obj_a", 0, 0}});
  rig.run_to(2);
  World& w = rig.world();
  Instance& a = *w.first(rig.id("obj_a"));
  EXPECT_EQ(w.timer_left(a, 0), -1);
  w.set_timer(a, 1, 10);
  w.set_timer(a, 3, 10);
  w.set_timer(a, -1, 10);
  EXPECT_EQ(w.timer_left(a, 1), 10);
  EXPECT_EQ(w.timer_left(a, 3), -1);
  rig.run_to(5);
  // Set to 10 after frame 2, the timer has counted down through frames 3, 4 and 5, which leaves 7.
  EXPECT_EQ(w.timer_left(a, 1), 7);
}

TEST(Ids, ClipsAndKindsOutsideTheirListsAreIgnored) {
  Rig rig;
  rig.kind("obj_a", {.create = [](World& w, Instance&) {
                       // The rig's clips end at index 2, so 3 is the first one past the end. None
                       // of these values may add a line to the log.
                       for (ClipId c : {kNone, 3, 999, -7}) {
                         w.play(c, 1);
                         w.stop(c);
                       }
                       for (KindId k : {kNone, 99}) {
                         // create() returns a reference even for an unknown kind, so there is no
                         // null to test for; alive() tells whether an instance was really made.
                         Instance& none = w.create(k, 1, 2);
                         EXPECT_FALSE(none.alive());
                       }
                       // Valid calls after the bad ones show that the world still works, and they
                       // are the only sounds in the expected log.
                       w.play(2, 10);
                       w.stop(0);
                       w.stop_all();
                     }});
  rig.screen("rm_a", {{"obj_a", 0, 0}});
  rig.run_to(0);
  EXPECT_EQ(rig.log, (Lines{"0 screen rm_a", "0 play snd_c 10", "0 stop snd_a", "0 stopall"}));
}

// Covers nesting: a handler that creates or destroys continues after the other instance's handler
// has run inside it.
TEST(Instances, CreateAndDestroyInsideHandlers) {
  run_cases({
      {"creating runs the create handler at once, before the creator's next step",
       [](Rig& r) {
         r.kind("obj_maker", r.noisy({.create = armed(r, 0, 2), .timer = [&r](World& w, Instance&, int) {
                                        r.note(w, "before");
                                        // The child's create handler runs inside this call, so its
                                        // line falls between "before" and "after", and the child
                                        // is already counted when the call returns.
                                        Instance& c = w.create(r.id("obj_child"), 10, 20, -3);
                                        r.note(w, "after " + std::to_string(w.count(r.id("obj_child"))) +
                                                      " at " + std::to_string(int(c.x)) + "," +
                                                      std::to_string(int(c.y)) + " depth " +
                                                      std::to_string(c.depth));
                                      }}));
         r.kind("obj_child", r.noisy({.create = [&r](World& w, Instance& i) {
                                        r.note(w, "create obj_child");
                                        // Set in frame 2, the timer fires in frame 5: the child
                                        // counts from its own creation, not from the start of the
                                        // screen.
                                        w.set_timer(i, 0, 3);
                                      }}));
         r.screen("rm_a", {{"obj_maker", 100, 100}});
       },
       10,
       {"0 screen rm_a", "0 create obj_maker", "2 before", "2 create obj_child",
        "2 after 1 at 10,20 depth -3", "5 timer0 obj_child"}},
      {"a destroyed instance finishes its handler but no longer counts or receives events",
       [](Rig& r) {
         r.kind("obj_a", r.noisy({.create = [](World&, Instance&) {},
                                  .press = [&r](World& w, Instance& self) {
                                    const KindId b = r.id("obj_b"), a = r.id("obj_a");
                                    // The press at (110, 100) hits both instances. obj_a handles
                                    // it first and destroys obj_b, so obj_b's turn never comes and
                                    // the log holds no press line for it.
                                    w.destroy(*w.first(b));
                                    r.note(w, "b " + std::to_string(w.count(b)) + " " +
                                                  std::to_string(w.exists(b)));
                                    // Destroying itself does not end the handler. The instance can
                                    // still be read, as self.id() shows below, but count, first
                                    // and find no longer report it.
                                    w.destroy(self);
                                    w.destroy(self);  // a second destroy does nothing
                                    r.note(w, "self " + std::to_string(w.count(a)) + " " +
                                                  std::to_string(w.first(a) == nullptr) + " " +
                                                  std::to_string(w.find(self.id()) == nullptr));
                                  }}));
         // obj_b overlaps obj_a and comes after it: destroyed before its press.
         r.kind("obj_b", r.noisy({.create = [](World&, Instance&) {}}));
         r.screen("rm_a", {{"obj_a", 100, 100}, {"obj_b", 120, 100}});
         r.world();
         r.run_to(2);
         // Input sent after frame 2 is handled in frame 3, which is why the handler's lines carry
         // that number.
         r.down(110, 100);
         r.run_to(4);
         r.up(110, 100);
       },
       6,
       {"0 screen rm_a", "3 destroy obj_b", "3 b 0 0", "3 destroy obj_a", "3 self 0 1 1"}},
      {"destroying a kind runs each destroy handler; instances it makes survive",
       [](Rig& r) {
         r.kind("obj_a", {.create = arm(0, 2), .timer = [&r](World& w, Instance&, int) {
                            // The two obj_b present at the call are destroyed in creation order.
                            // Each handler makes a new one, and those two give the count of 2
                            // afterwards. If the call also took the new ones, it would never
                            // finish.
                            w.destroy_kind(r.id("obj_b"));
                            r.note(w, "left " + std::to_string(w.count(r.id("obj_b"))) + " " +
                                          std::to_string(w.count(r.id("obj_c"))));
                          }});
         r.kind("obj_b", {.destroy = [&r](World& w, Instance& i) {
                            r.note(w, "destroy obj_b at " + std::to_string(int(i.x)));
                            w.create(r.id("obj_b"), 900, 900);  // not destroyed by this call
                          }});
         r.kind("obj_c", r.noisy({.create = [](World&, Instance&) {}}));
         r.screen("rm_a", {{"obj_b", 1, 0}, {"obj_a", 0, 0}, {"obj_c", 0, 0}, {"obj_b", 2, 0}});
       },
       3,
       {"0 screen rm_a", "2 destroy obj_b at 1", "2 destroy obj_b at 2", "2 left 2 1"}},
  });
}

// rm_a holds obj_a (its timer 0 acts in frame 5) and obj_b (noisy, with a step
// and a timer due in frame 5 too); rm_b holds obj_c.
void two_screens(Rig& r, std::function<void(World&, Rig&)> act, std::vector<Place> more = {}) {
  // The note and the sound come after act() so that the log shows whether the handler runs to its
  // end once a change has been asked for. act is copied into the handler because the parameter is
  // gone by the time the timer fires.
  r.kind("obj_a", r.noisy({.create = armed(r, 0, 5), .timer = [&r, act](World& w, Instance&, int) {
                             act(w, r);
                             r.note(w, "still on " + w.screen_info().name);
                             w.play(r.clip("snd_a"), 0);
                           }}));
  // obj_b has a timer and a step due in frame 5, both after obj_a's timer. Whether their lines
  // appear tells if the rest of the frame was run. The step stays quiet before frame 4 to keep the
  // logs short.
  r.kind("obj_b", r.noisy({.hooks = kHookStep,
                           .create = armed(r, 0, 5),
                           .step = [&r](World& w, Instance&) { if (w.frame() >= 4) r.note(w, "step obj_b"); }}));
  r.kind("obj_c", r.noisy());
  std::vector<Place> a = {{"obj_a", 100, 100}, {"obj_b", 500, 500}};
  // The extra places follow the standard ones, so their instances are created last and get their
  // events last.
  a.insert(a.end(), more.begin(), more.end());
  // The order of definition sets what next and previous mean: rm_b follows rm_a, and nothing comes
  // before rm_a.
  r.screen("rm_a", a);
  r.screen("rm_b", {{"obj_c", 100, 100}});
}

TEST(Screens, ChangeInsideAHandler) {
  // The log up to the frame in which obj_a acts is the same in all these cases; with() adds what
  // differs.
  const Lines before = {"0 screen rm_a", "0 create obj_a", "0 create obj_b", "4 step obj_b"};
  auto with = [&](Lines tail) {
    Lines l = before;
    l.insert(l.end(), tail.begin(), tail.end());
    return l;
  };
  // A change drops the rest of frame 5, so obj_b's timer and step leave no lines and the new
  // screen starts in frame 6. Previous on the first screen changes nothing, and there both lines
  // appear. Ending the app is noted at the call itself, before the handler's later lines. It is
  // noted once although asked twice, and no screen_end follows.
  run_cases({
      {"a change takes effect when the handler returns; the new screen starts next frame",
       [](Rig& r) { two_screens(r, [](World& w, Rig& r) { w.goto_screen(r.screen_id("rm_b")); }); },
       7,
       with({"5 still on rm_a", "5 play snd_a 0", "5 screen_end obj_a", "5 screen_end obj_b",
             "6 screen rm_b", "6 create obj_c"})},
      {"next goes to the following screen",
       [](Rig& r) { two_screens(r, [](World& w, Rig&) { w.goto_next(); }); },
       6,
       with({"5 still on rm_a", "5 play snd_a 0", "5 screen_end obj_a", "5 screen_end obj_b",
             "6 screen rm_b", "6 create obj_c"})},
      {"going to the current screen ends it and starts it afresh",
       [](Rig& r) { two_screens(r, [](World& w, Rig& r) { w.goto_screen(r.screen_id("rm_a")); }); },
       6,
       with({"5 still on rm_a", "5 play snd_a 0", "5 screen_end obj_a", "5 screen_end obj_b",
             "6 screen rm_a", "6 create obj_a", "6 create obj_b", "6 step obj_b"})},
      {"restart works the same way",
       [](Rig& r) { two_screens(r, [](World& w, Rig&) { w.restart(); }); },
       6,
       with({"5 still on rm_a", "5 play snd_a 0", "5 screen_end obj_a", "5 screen_end obj_b",
             "6 screen rm_a", "6 create obj_a", "6 create obj_b", "6 step obj_b"})},
      {"previous on the first screen does nothing: the frame goes on",
       [](Rig& r) { two_screens(r, [](World& w, Rig&) { w.goto_previous(); }); },
       6,
       with({"5 still on rm_a", "5 play snd_a 0", "5 timer0 obj_b", "5 step obj_b", "6 step obj_b"})},
      {"a change asked in a create handler waits for the outermost handler",
       [](Rig& r) {
         // This handler runs inside obj_a's timer handler. If the change happened on return from
         // it, "made obj_d" and "still on" would come after the screen_end lines. obj_d itself
         // exists by then and gets a screen_end like the others.
         r.kind("obj_d", r.noisy({.create = [&r](World& w, Instance&) {
                                    w.goto_next();
                                    r.note(w, "create obj_d");
                                  }}));
         two_screens(r, [](World& w, Rig& r) {
           w.create(r.id("obj_d"), 0, 0);
           r.note(w, "made obj_d " + std::to_string(w.count(r.id("obj_d"))));
         });
       },
       6,
       with({"5 create obj_d", "5 made obj_d 1", "5 still on rm_a", "5 play snd_a 0",
             "5 screen_end obj_a", "5 screen_end obj_b", "5 screen_end obj_d", "6 screen rm_b",
             "6 create obj_c"})},
      {"ending the app stops everything at once",
       [](Rig& r) { two_screens(r, [](World& w, Rig&) { w.end_app(); w.end_app(); }); },
       8,
       with({"5 end", "5 still on rm_a", "5 play snd_a 0"})},
  });
}

// Starts on the second of two screens, so there is none to go on to. The handler finishes, no
// screen_end is noted and the log stays unchanged up to frame 5.
TEST(Screens, NextOnTheLastScreenDoesNothing) {
  Rig rig;
  rig.kind("obj_a", rig.noisy({.create = armed(rig, 0, 2), .timer = [&rig](World& w, Instance&, int) {
                                 w.goto_next();
                                 rig.note(w, "asked");
                               }}));
  rig.screen("rm_a", {});
  rig.screen("rm_b", {{"obj_a", 0, 0}});
  rig.start_on("rm_b");
  rig.run_to(5);
  EXPECT_EQ(rig.log, (Lines{"0 screen rm_b", "0 create obj_a", "2 asked"}));
}

TEST(Screens, PersistentInstancesSurviveAndKeepTheirTimers) {
  Rig rig;
  rig.kind("obj_p", rig.noisy({.persistent = true, .create = [](World& w, Instance& i) {
                                 // obj_a's change halts frame 5 before obj_p gets its turn, so
                                 // this timer fires one frame late, in frame 6 on the new screen.
                                 // The halted frame still counts for timer 1, which fires in frame
                                 // 8 as set.
                                 w.set_timer(i, 0, 5);  // due in the frame that the change halts
                                 w.set_timer(i, 1, 8);
                               }}));
  two_screens(rig, [](World& w, Rig&) { w.goto_next(); }, {{"obj_p", 0, 0}});
  rig.run_to(9);
  EXPECT_EQ(rig.log, (Lines{"0 screen rm_a", "0 create obj_a", "0 create obj_b", "4 step obj_b",
                            "5 still on rm_a", "5 play snd_a 0", "5 screen_end obj_a",
                            "5 screen_end obj_b", "5 screen_end obj_p", "6 screen rm_b",
                            "6 create obj_c", "6 timer0 obj_p", "8 timer1 obj_p"}));
  // rm_b places no obj_p, so the one counted here was carried over, while obj_a went with its
  // screen.
  EXPECT_EQ(rig.world().count(rig.id("obj_p")), 1);
  EXPECT_EQ(rig.world().count(rig.id("obj_a")), 0);
}

// A record queued between frames is delivered in the next frame that reaches the async events.
TEST(Async, RecordsReachInstancesThatHandleThem) {
  Rig rig;
  std::vector<std::string> seen;
  rig.kind("obj_ads", {.hooks = kHookAsync, .async = [&](World& w, Instance&, const nlohmann::json& r) {
                         seen.push_back(std::to_string(w.frame()) + " " + r.dump());
                       }});
  // Has a handler but does not set kHookAsync, so it is never called and "deaf" must not turn up
  // in the list.
  rig.kind("obj_deaf", {.async = [&](World&, Instance&, const nlohmann::json&) { seen.push_back("deaf"); }});
  // Restarts the screen in frame 3. The new obj_go sets its timer again in frame 4, which is due
  // in frame 7, after the run has ended.
  rig.kind("obj_go", {.create = arm(0, 3), .timer = [](World& w, Instance&, int) { w.restart(); }});
  rig.screen("rm_a", {{"obj_go", 0, 0}, {"obj_ads", 0, 0}, {"obj_deaf", 0, 0}});
  rig.run_to(1);
  rig.world().queue_async({{"type", "x"}});
  rig.run_to(2);
  // An event arriving in a frame that a screen change halts is not lost: it
  // reaches the new screen in the next frame.
  rig.world().queue_async({{"type", "y"}});
  rig.run_to(4);
  EXPECT_EQ(seen, (Lines{"2 {\"type\":\"x\"}", "4 {\"type\":\"y\"}"}));
}

}  // namespace
}  // namespace ts::test
