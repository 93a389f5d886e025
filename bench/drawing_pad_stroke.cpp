// The drawing pad's stroke: a 300-unit segment at radius 22 on a 1536 x 1080
// canvas, painted and its changed region taken for upload.
#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "app/register_all.h"
#include "content/loader.h"
#include "drawing_pad/notepad.h"
#include "drawing_pad/stroke.h"
#include "runtime/world.h"

namespace {

using ts::Canvas;
using ts::Rgba;

// What a renderer does with the changed region: copy its rows out.
void upload(const Canvas& canvas, const ts::PixelRect& r, std::vector<Rgba>& staging) {
  // The region's rows lie a full canvas width apart in the source but are packed tightly in
  // staging, so they are copied one by one. Reusing the vector avoids an allocation per upload
  // once it has grown to the largest region.
  staging.resize(static_cast<size_t>(r.w) * r.h);
  for (int y = 0; y < r.h; ++y)
    std::memcpy(staging.data() + static_cast<size_t>(y) * r.w,
                canvas.pixels().data() + static_cast<size_t>(r.y + y) * canvas.width() + r.x,
                sizeof(Rgba) * r.w);
}

void BM_StrokeSegment(benchmark::State& state) {
  const bool erase = state.range(0) != 0;
  Canvas canvas(1536, 1080);
  canvas.clear({255, 255, 255, 0});
  // The result is dropped on purpose: whatever region the clear marked must not be part of the
  // first timed upload.
  canvas.take_dirty();
  std::vector<Rgba> staging;
  const Rgba colour = erase ? Rgba{255, 255, 255, 255} : Rgba{255, 0, 0, 255};
  const auto mode = erase ? ts::BlendMode::subtract : ts::BlendMode::normal;
  bool forth = true;
  for (auto _ : state) {
    // 300 units: (180, 300) to (420, 480) and back.
    const ts::drawing_pad::Point a{180, 300}, b{420, 480};
    // Swapping the ends on every pass repeats the same 300 units (240 across, 180 down) without a
    // jump between passes.
    ts::drawing_pad::paint_segment(canvas, forth ? a : b, forth ? b : a, 22, colour, mode);
    forth = !forth;
    upload(canvas, canvas.take_dirty(), staging);
    benchmark::DoNotOptimize(staging.data());
  }
}
BENCHMARK(BM_StrokeSegment)->Arg(0)->Arg(1)->ArgNames({"erase"})->Unit(benchmark::kMicrosecond);

// Discards everything drawn, so the frame benchmark times the world's own work and the canvas
// upload, not a renderer.
class NoPainter : public ts::Painter {
 public:
  void picture(ts::PictureId, int, double, double, double, double) override {}
  void canvas(ts::CanvasId, const Canvas&, double, double) override {}
};

// A whole frame of the real pad page while the pointer sweeps 300 units.
void BM_PadFrameWithStroke(benchmark::State& state) {
  ts::Registry registry;
  ts::register_all(registry);
  auto loaded = ts::load_content(TS_CONTENT_DIR, registry);
  if (!loaded.content) throw std::runtime_error(loaded.errors.front());
  ts::World world(*loaded.content, registry, {});
  world.start(loaded.content->screen_id("rm_coloring_01"));
  NoPainter painter;
  world.run_frame(painter);
  // The unchecked cast holds only while obj_notepad is registered as a Notepad. The lookup comes
  // after the first frame of the screen.
  auto& pad = static_cast<ts::drawing_pad::Notepad&>(*world.first(registry.find("obj_notepad")));
  // The same 22 that BM_StrokeSegment passes, so the two results can be compared.
  pad.brushsize = 22;
  // The press is handled in a frame of its own before timing starts and is never released, so
  // every timed move is made with the pointer down.
  world.queue_pointer({ts::PointerEvent::Type::down, 600, 300});
  world.run_frame(painter);
  std::vector<Rgba> staging;
  bool forth = true;
  for (auto _ : state) {
    world.queue_pointer({ts::PointerEvent::Type::move, forth ? 840.0 : 600.0, forth ? 480.0 : 300.0});
    forth = !forth;
    world.run_frame(painter);
    Canvas& canvas = *world.canvas(pad.srf);
    // Taken in every frame, so each upload covers that frame's changes rather than a region that
    // grows from frame to frame.
    upload(canvas, canvas.take_dirty(), staging);
    benchmark::DoNotOptimize(staging.data());
  }
}
BENCHMARK(BM_PadFrameWithStroke)->Unit(benchmark::kMicrosecond);

}  // namespace
