// The SDL_mixer player on the dummy (and disk) audio driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/sdl/audio.h"
#include "singing/wav.h"

namespace ts::sdl {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit tone of this length, stored as the build stores clips: <name>.ogg.
void write_clip(const fs::path& dir, const std::string& name, double seconds, int rate = 22050) {
  const fs::path wav = dir / (name + ".wav");
  singing::Sound tone{rate, {}};
  for (int i = 0; i < static_cast<int>(seconds * rate); ++i)
    tone.samples.push_back(static_cast<float>(8000 * std::sin(i * 0.125) / 32767));
  ASSERT_TRUE(singing::write_wav(wav, tone));
  const std::string cmd = "sox -q '" + wav.string() + "' '" + (dir / (name + ".ogg")).string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  fs::remove(wav);
}

class SdlPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("ts_clips_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    for (const char* name : {"snd_a", "snd_b", "snd_c", "snd_d", "snd_e", "snd_missing", "snd_bad"})
      content_.clips.push_back({name, name, "en", "", {}});
    content_.clips.push_back({"../snd_a", "escape", "en", "", {}});
    content_.index();
    for (const char* name : {"snd_a", "snd_b", "snd_c", "snd_d", "snd_e"}) write_clip(dir_, name, 3);
    std::ofstream(dir_ / "snd_bad.ogg") << "not a sound";
  }
  void TearDown() override { fs::remove_all(dir_); }
  ClipId id(const char* name) const { return content_.clip_id(name); }
  AudioOptions options(int channels = 32) const { return {dir_, channels, 512, 44100, 32u << 20}; }
  // The loud samples the disk driver wrote since the device last opened.
  static int loud_samples(const fs::path& out) {
    std::ifstream f(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), {});
    int loud = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
      const std::int16_t s = static_cast<std::int16_t>((bytes[i] & 0xff) | (bytes[i + 1] << 8));
      loud += std::abs(s) > 1000;
    }
    return loud;
  }
  static void wait_until_quiet(const SdlAudio& audio) {
    for (int i = 0; i < 100 && !audio.playing().empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  fs::path dir_;
  Content content_;
};

TEST_F(SdlPlayer, PlayingsOverlapAndStopEndsEveryPlayingOfThatClipOnly) {
  SdlAudio audio(content_, options());
  ASSERT_TRUE(audio.open());
  const ClipId a = id("snd_a"), b = id("snd_b");
  audio.play(a, 0);
  audio.play(a, 1);
  audio.play(b, 10);
  EXPECT_EQ(audio.playing(), (std::vector<ClipId>{a, a, b}));
  audio.stop(a);
  EXPECT_EQ(audio.playing(), (std::vector<ClipId>{b}));
  audio.stop(id("snd_c"));  // never played: nothing changes
  EXPECT_EQ(audio.playing(), (std::vector<ClipId>{b}));
  audio.play(a, 0);
  audio.stop_all();
  EXPECT_TRUE(audio.playing().empty());
  audio.play(a, 0);  // still plays after stop all
  EXPECT_EQ(audio.playing(), (std::vector<ClipId>{a}));
}

TEST_F(SdlPlayer, MissingUnreadableOrUnsafeClipWarnsOnceAndStaysSilent) {
  SdlAudio audio(content_, options());
  ASSERT_TRUE(audio.open());
  audio.play(id("snd_a"), 0);
  for (const char* name : {"snd_missing", "snd_bad", "../snd_a"}) {
    ::testing::internal::CaptureStderr();
    audio.play(id(name), 0);
    audio.play(id(name), 0);
    audio.stop(id(name));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << name << ": " << err;
    EXPECT_NE(err.find("stays silent"), std::string::npos) << err;
    EXPECT_EQ(audio.playing(), (std::vector<ClipId>{id("snd_a")})) << name;
  }
}

TEST_F(SdlPlayer, WhenEveryChannelIsBusyAHigherPriorityTakesTheOldestLowest) {
  SdlAudio audio(content_, options(4));
  ASSERT_TRUE(audio.open());
  const ClipId a = id("snd_a"), b = id("snd_b"), c = id("snd_c"), d = id("snd_d"), e = id("snd_e");
  audio.play(a, 1);
  audio.play(b, 0);
  audio.play(c, 0);
  audio.play(d, 1);
  audio.play(e, 10);  // takes b: the oldest of the lowest
  EXPECT_EQ(audio.playing(), (std::vector<ClipId>{a, c, d, e}));
  audio.play(b, 0);  // an equal priority takes the oldest of its own, c
  EXPECT_EQ(audio.playing(), (std::vector<ClipId>{a, b, d, e}));
  audio.stop_all();
  for (int i = 0; i < 4; ++i) audio.play(e, 10);
  audio.play(a, 1);  // nothing lower to take: not played
  EXPECT_EQ(audio.playing(), (std::vector<ClipId>(4, e)));
}

TEST_F(SdlPlayer, CacheKeepsWithinItsBoundButNeverDropsASoundingClip) {
  AudioOptions o = options();
  o.cache_bytes = 1;  // smaller than any clip
  SdlAudio audio(content_, o);
  ASSERT_TRUE(audio.open());
  audio.play(id("snd_a"), 0);
  // The cache counts the decoded sound (3 s of 44.1 kHz 16-bit stereo), not the file.
  const std::size_t one = audio.cached_bytes();  // the clips are of one length
  EXPECT_NEAR(static_cast<double>(one), 3 * 44100 * 4, 3 * 44100 * 4 * 0.01);
  audio.play(id("snd_b"), 0);
  EXPECT_EQ(audio.cached_clips(), 2);  // both sound
  audio.stop(id("snd_a"));
  audio.play(id("snd_c"), 0);
  EXPECT_EQ(audio.cached_clips(), 2);  // a went
  EXPECT_EQ(audio.cached_bytes(), 2 * one);  // and gave its memory back
  EXPECT_EQ(audio.playing(), (std::vector<ClipId>{id("snd_b"), id("snd_c")}));
  audio.play(id("snd_a"), 0);  // loaded again on demand
  EXPECT_EQ(audio.playing(), (std::vector<ClipId>{id("snd_a"), id("snd_b"), id("snd_c")}));
}

TEST_F(SdlPlayer, NoAudioDeviceRunsSilentWithOneWarning) {
  const std::string old = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  ::testing::internal::CaptureStderr();
  {
    SdlAudio audio(content_, options());
    EXPECT_TRUE(audio.open());  // SDL's audio opens with the first play
    audio.play(id("snd_a"), 0);
    EXPECT_FALSE(audio.open());
    audio.play(id("snd_a"), 0);
    audio.stop(id("snd_a"));
    audio.stop_all();
    EXPECT_TRUE(audio.playing().empty());
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  setenv("SDL_AUDIODRIVER", old.c_str(), 1);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("running silent"), std::string::npos) << err;
}

TEST_F(SdlPlayer, AClipReallySoundsOnTheDevice) {
  const fs::path out = dir_ / "out.raw";
  const std::string old = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  write_clip(dir_, "snd_e", 0.2);
  {
    SdlAudio audio(content_, options());
    ASSERT_TRUE(audio.open());
    audio.play(id("snd_e"), 0);
    wait_until_quiet(audio);
    EXPECT_TRUE(audio.playing().empty());  // a 0.2 s clip ends by itself
  }
  setenv("SDL_AUDIODRIVER", old.c_str(), 1);
  EXPECT_GT(loud_samples(out), 1000);
}

TEST_F(SdlPlayer, SilenceClosesTheDeviceAndThePlayAfterOpensItAndSounds) {
  const fs::path out = dir_ / "again.raw";
  const std::string old = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  // Long enough that a slow machine never sees it end by itself; the test stops it.
  write_clip(dir_, "snd_e", 5.0);
  {
    AudioOptions o = options();
    o.close_after = std::chrono::milliseconds(50);
    SdlAudio audio(content_, o);
    ASSERT_TRUE(audio.open());
    EXPECT_FALSE(audio.device_open());  // not before the first play
    audio.play(id("snd_e"), 0);
    audio.play(id("snd_a"), 0);
    audio.idle();
    EXPECT_TRUE(audio.device_open());
    audio.stop(id("snd_a"));
    // Sounding keeps it open past the quiet time; silence then closes it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    audio.idle();
    EXPECT_TRUE(audio.device_open());
    audio.stop(id("snd_e"));
    wait_until_quiet(audio);
    audio.idle();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    audio.idle();
    EXPECT_FALSE(audio.device_open());
    EXPECT_TRUE(audio.playing().empty());
    audio.stop_all();  // nothing to halt; no harm
    EXPECT_EQ(audio.cached_clips(), 2);  // the clips stay ready

    audio.play(id("snd_e"), 0);
    EXPECT_TRUE(audio.device_open());
    EXPECT_EQ(audio.playing(), (std::vector<ClipId>{id("snd_e")}));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    audio.stop(id("snd_e"));
    wait_until_quiet(audio);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    audio.idle();
    EXPECT_FALSE(audio.device_open());  // and the player ends with it closed
  }
  setenv("SDL_AUDIODRIVER", old.c_str(), 1);
  // The disk driver starts its file afresh on each open: this is the second playing.
  EXPECT_GT(loud_samples(out), 1000);
}

}  // namespace
}  // namespace ts::sdl
