// The audio player on SDL_mixer: overlapping playings, stop by clip, a clip cache.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <thread>
#include <vector>

#include "runtime/content_model.h"
#include "runtime/services.h"

struct Mix_Chunk;

namespace ts::sdl {

struct AudioOptions {
  std::filesystem::path clips_dir;  // <name>.ogg for each clip
  int channels = 32;                // playings that can sound at once
  int buffer_samples = 512;         // the device buffer
  int rate = 44100;
  std::size_t cache_bytes = 4u << 20;  // decoded clips kept for the next play
  // Silence this long closes the device (its thread wakes every buffer even
  // when nothing sounds); the next play opens it again.
  std::chrono::milliseconds close_after{1000};
};

class SdlAudio : public AudioPlayer {
 public:
  SdlAudio(const Content& content, AudioOptions options);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // False once a play found no audio driver or device: every call then does
  // nothing.
  bool open() const { return open_; }
  // Closes the device once nothing has sounded for `close_after`; call it
  // every frame.
  void idle();
  // Whether the device is open now (it opens on play).
  bool device_open() const { return device_open_; }

  void play(ClipId clip, int priority) override;
  void stop(ClipId clip) override;
  void stop_all() override;

  // The clip of every playing that still sounds, one entry per playing, sorted.
  std::vector<ClipId> playing() const;
  // The memory the cached clips' samples hold.
  std::size_t cached_bytes() const;
  int cached_clips() const;

 private:
  struct Cached {
    Mix_Chunk* chunk = nullptr;
    std::vector<std::uint8_t> sound;  // the chunk's samples, in the device's format
    bool failed = false;  // warned once; stays silent
    std::uint64_t used = 0;
  };
  struct Channel {
    ClipId clip = kNone;
    int priority = 0;
    std::uint64_t started = 0;
  };
  bool open_device();
  void finish_closing();
  void drop_cache();
  Mix_Chunk* load(ClipId clip);
  int choose_channel(int priority) const;
  bool sounding(int channel) const;
  void trim_cache();

  const Content& content_;
  AudioOptions options_;
  bool open_ = true;          // no driver or device has failed yet
  bool subsystem_ = false;    // SDL's audio is initialised
  bool device_open_ = false;  // the mixer runs
  int rate_ = 0;              // the device's rate when the clips were converted
  std::chrono::steady_clock::time_point quiet_since_{};
  std::thread closing_;       // closes the device off the frame loop
  std::vector<Cached> cache_;      // by ClipId
  std::vector<Channel> channels_;  // by mixer channel
  std::size_t cached_bytes_ = 0;
  std::uint64_t clock_ = 0;
};

// Whether a clip's name can be used as a file name in the clips folder.
bool safe_clip_name(const std::string& name);

}  // namespace ts::sdl
