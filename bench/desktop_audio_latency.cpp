// From a pointer release reaching the window to the clip's first samples
// leaving the mixer for the device: the frame loop runs paced at 60 fps, a
// second thread releases at random moments, the mixer's post-mix hook sees
// the first loud sample. Expected: at most one frame plus one 512-sample buffer.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/sdl/app.h"
#include "singing/wav.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Beep : ts::Instance {
  void on_release(ts::World& w) override { w.play(0, 0); }
};

// Both stamps are nanoseconds on the steady clock, with 0 meaning "not yet". The pusher thread
// writes the release and the mixer's hook writes the first sound, while the frame loop reads both,
// so they are atomic.
std::atomic<std::int64_t> released_ns{0};
std::atomic<std::int64_t> heard_ns{0};

std::int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// SDL_mixer calls this with each mixed buffer. It does nothing until a release is stamped and
// stops after the first hit, so the warm-up play is not measured. len counts bytes, hence len / 2
// samples of 16 bits. The tone swings between about +12000 and -12000, so the threshold of 500 is
// passed at its start.
void post_mix(void*, Uint8* stream, int len) {
  if (released_ns.load() == 0 || heard_ns.load() != 0) return;
  const auto* s = reinterpret_cast<const Sint16*>(stream);
  for (int i = 0; i < len / 2; ++i)
    if (std::abs(s[i]) > 500) {
      heard_ns = now_ns();
      return;
    }
}

void write_tone(const std::filesystem::path& path) {
  ts::singing::Sound tone{44100, {}};
  // A tenth of a second, 4410 samples, of a square wave 50 samples long: 44100 / 50 = 882 Hz.
  // Starting at full height rather than rising from zero keeps a fade-in out of the measured
  // delay.
  for (int i = 0; i < tone.rate / 10; ++i) tone.samples.push_back(i % 50 < 25 ? 12000 / 32767.f : -12000 / 32767.f);
  ts::singing::write_wav(path, tone);
}

void BM_ReleaseToFirstSamples(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "ts_latency";
  std::filesystem::create_directories(dir);
  // Stored as the build stores clips.
  write_tone(dir / "snd_beep.wav");
  if (std::system(("sox -q '" + (dir / "snd_beep.wav").string() + "' '" + (dir / "snd_beep.ogg").string() + "'").c_str()) != 0) {
    state.SkipWithError("sox could not encode the tone");
    return;
  }

  ts::Registry registry;
  registry.add_kind<Beep>("obj_beep");
  ts::Content content;
  content.clips.push_back({"snd_beep", "beep", "en", "", {}});
  // One picture the size of the whole 1920 x 1080 screen, so that the pointer at (10, 10) lands on
  // the beep instance.
  content.pictures.push_back({"spr_all", 1920, 1080, 0, 0, {ts::Drawing{}}});
  content.pictures[0].frames[0].card = "#ffe0e0";
  content.kind_picture = {0};
  ts::Screen screen;
  screen.name = "rm_beep";
  screen.instances.push_back({0, 0, 0, 1, 1, 0, ts::kNone});
  content.screens.push_back(screen);
  content.index();
  registry.bind(content);

  ts::sdl::DesktopOptions options;
  options.clips_dir = dir;
  ts::sdl::DesktopApp app(content, registry, options);
  if (!app.error().empty() || !app.audio() || !app.audio()->open()) {
    state.SkipWithError("no window or no audio device (try SDL_AUDIODRIVER=dummy)");
    return;
  }
  Mix_SetPostMix(post_mix, nullptr);
  app.world().play(0, 0);  // loaded once, as a clip heard before
  // Thirty paced frames last about half a second, long enough for the 0.1 s tone to run out before
  // the first measurement.
  for (int i = 0; i < 30; ++i) {
    app.step();
    app.wait_for_next_frame();
  }

  std::vector<double> samples;
  std::mt19937 rng(7);
  for (auto _ : state) {
    app.world().stop_all();
    heard_ns = 0;
    released_ns = 0;
    std::atomic<bool> pushed{false};
    std::thread pusher([&] {
      // A wait of 20 to 37 ms. The 17 ms spread is just over one frame of 16.7 ms, so releases
      // fall at any point within a frame. The generator is touched only by this thread, and each
      // thread is joined before the next starts.
      std::this_thread::sleep_for(std::chrono::microseconds(20000 + rng() % 17000));
      SDL_Event e{};
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = 10;
      e.button.y = 10;
      SDL_PushEvent(&e);
      // More than two frames, so the press and the release are not handled in the same step.
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
      e.type = SDL_MOUSEBUTTONUP;
      // Stamped before the push: the other way round, the clip could reach the hook while
      // released_ns is still 0 and go unnoticed.
      released_ns = now_ns();
      SDL_PushEvent(&e);
      pushed = true;
    });
    const auto give_up = Clock::now() + std::chrono::seconds(2);
    // Waits for both the release and the sound, and gives up after two seconds so that a silent
    // device cannot hang the run.
    while ((!pushed || heard_ns == 0) && Clock::now() < give_up) {
      app.step();
      app.wait_for_next_frame();
    }
    pusher.join();
    if (heard_ns == 0) {
      state.SkipWithError("the clip was never heard");
      break;
    }
    const double ms = (heard_ns - released_ns) / 1e6;
    samples.push_back(ms);
    // Manual time is given in seconds and covers only release to sound, leaving out the random
    // wait and the 40 ms hold.
    state.SetIterationTime(ms / 1000);
  }
  Mix_SetPostMix(nullptr, nullptr);
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  double sum = 0;
  for (double s : samples) sum += s;
  state.counters["mean_ms"] = sum / samples.size();
  // With 40 samples the index is 40 * 95 / 100 = 38, the second largest. It stays below the size
  // for any count above zero.
  state.counters["p95_ms"] = samples[samples.size() * 95 / 100];
  state.counters["max_ms"] = samples.back();
  // 16.67 ms for a frame plus 11.61 ms for 512 samples at 44100 Hz, about 28.3 ms.
  state.counters["budget_ms"] = 1000.0 / 60 + 512 * 1000.0 / 44100;
}
BENCHMARK(BM_ReleaseToFirstSamples)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
