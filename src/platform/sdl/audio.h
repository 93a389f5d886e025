// The audio player on SDL_mixer: overlapping playings, stop by clip, a clip cache.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "runtime/content_model.h"
#include "runtime/services.h"

struct Mix_Chunk;

namespace ts::sdl {

struct AudioOptions {
  std::filesystem::path clips_dir;  // <name>.wav for each clip
  int channels = 32;                // playings that can sound at once
  int buffer_samples = 512;         // the device buffer
  int rate = 44100;
  std::size_t cache_bytes = 16u << 20;  // decoded clips kept for the next play
};

class SdlAudio : public AudioPlayer {
 public:
  SdlAudio(const Content& content, AudioOptions options);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // False when there is no device: every call then does nothing.
  bool open() const { return open_; }

  void play(ClipId clip, int priority) override;
  void stop(ClipId clip) override;
  void stop_all() override;

  // The clip of every playing that still sounds, one entry per playing, sorted.
  std::vector<ClipId> playing() const;
  std::size_t cached_bytes() const { return cached_bytes_; }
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
  Mix_Chunk* load(ClipId clip);
  int choose_channel(int priority) const;
  bool sounding(int channel) const;
  void trim_cache();

  const Content& content_;
  AudioOptions options_;
  bool open_ = false;
  std::vector<Cached> cache_;      // by ClipId
  std::vector<Channel> channels_;  // by mixer channel
  std::size_t cached_bytes_ = 0;
  std::uint64_t clock_ = 0;
};

// Whether a clip's name can be used as a file name in the clips folder.
bool safe_clip_name(const std::string& name);

}  // namespace ts::sdl
