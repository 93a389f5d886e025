/*
 * Drives a World through its frames with simulated devices and a painter that draws nothing, so
 * that the trace is the visible result. Input lines are queued before the frame they name; dumps
 * and canvas files are taken after it. With skip_idle, stretches without work are counted instead
 * of run.
 */
#include "platform/headless/headless.h"

#include <algorithm>
#include <iostream>

#include "platform/headless/png.h"
#include "platform/headless/trace.h"
#include "runtime/shown_text.h"

namespace ts {

namespace {

class NullPainter : public Painter {
 public:
  void picture(PictureId, int, double, double, double, double) override {}
  void canvas(CanvasId, const Canvas&, double, double) override {}
};

void write_canvas(World& world, const std::string& file) {
  // Tries the ids 0 to 63 in rising order and writes just the first canvas that exists.
  for (CanvasId id = 0; id < 64; ++id) {
    if (Canvas* c = world.canvas(id)) {
      if (!write_png(file, *c)) std::cerr << "tinyscholar: cannot write " << quote(file) << '\n';
      return;
    }
  }
  std::cerr << "tinyscholar: frame " << world.frame() << ": no canvas to write to " << quote(file) << '\n';
}

}  // namespace

int run_headless(const Content& content, const Registry& registry, const HeadlessRun& run,
                 std::ostream& out) {
  TraceOut trace(out);
  TraceAudio audio(trace, content);
  TraceDevice device(trace);
  TraceLog log(trace);
  SimulatedAds ads(trace);
  TraceObserver observer(trace, content, ads);
  World world(content, registry, {&audio, &device, &ads, &log, &observer}, run.seed);
  // The trace is built before the world because the devices need it, so it learns of the world
  // only here, before start.
  trace.attach(&world);
  NullPainter painter;

  const auto& lines = run.input.lines;
  std::int64_t last_frame;
  // With N frames the last one is N - 1. Otherwise the run goes 600 frames past the last input
  // line; with no lines that is -1 + 600 = 599, again 600 frames.
  if (run.frames) last_frame = *run.frames - 1;
  else last_frame = (lines.empty() ? -1 : lines.back().frame) + 600;

  world.start(run.start);
  size_t next = 0;
  for (std::int64_t f = 0; f <= last_frame && !world.ended(); ++f) {
    size_t after = next;
    // Takes lines by equality, so the frame counter must never jump over one: that line would stay
    // at next and block all later ones.
    for (; after < lines.size() && lines[after].frame == f; ++after) {
      const InputLine& l = lines[after];
      switch (l.verb) {
        case InputLine::Verb::down:
          world.queue_pointer({PointerEvent::Type::down, l.x, l.y});
          break;
        case InputLine::Verb::up:
          world.queue_pointer({PointerEvent::Type::up, l.x, l.y});
          break;
        case InputLine::Verb::move:
          world.queue_pointer({PointerEvent::Type::move, l.x, l.y});
          break;
        case InputLine::Verb::ad:
          world.queue_async(l.record);
          break;
        default:
          break;
      }
    }
    world.run_frame(painter);
    for (size_t i = next; i < after; ++i) {
      if (lines[i].verb == InputLine::Verb::dump) dump_instances(trace, world);
      if (lines[i].verb == InputLine::Verb::canvas) write_canvas(world, lines[i].file);
    }
    next = after;
    if (run.skip_idle) {
      // Stops the skip just before the next line. With f at 10 and a line at 50, at most 50 - 10 -
      // 1 = 39 frames are skipped; f becomes 49 and the loop's own step makes it 50.
      const std::int64_t until = next < lines.size() ? std::min(lines[next].frame, last_frame + 1)
                                                     : last_frame + 1;
      const std::int64_t idle = world.idle_frames(until - f - 1);
      world.skip_frames(idle);
      f += idle;
      if (run.frames_skipped) *run.frames_skipped += idle;
    }
  }
  out.flush();
  return 0;
}

}  // namespace ts
