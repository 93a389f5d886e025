/*
 * Plays clips by id through SDL_mixer, opening the device on demand and closing it again after a
 * stretch of silence. A play passes through open_device, load and choose_channel before it reaches
 * the mixer, and a failure on the way leaves that play silent. One counter, clock_, stamps both
 * cached clips and channels, so trim_cache and choose_channel can tell older from newer. idle
 * closes the device on a separate thread, so open_device and the destructor join that thread
 * before they open or close audio themselves.
 */
#include "platform/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <iostream>

#include "platform/sdl/shared_library.h"

namespace ts::sdl {

namespace {

// SDL_mixer, and the many codec libraries it brings, is loaded with the first
// play instead of with the program.
struct Mixer {
  decltype(&Mix_OpenAudio) open_audio = nullptr;
  decltype(&Mix_CloseAudio) close_audio = nullptr;
  decltype(&Mix_AllocateChannels) allocate_channels = nullptr;
  decltype(&Mix_QuerySpec) query_spec = nullptr;
  decltype(&Mix_HaltChannel) halt_channel = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_GetChunk) get_chunk = nullptr;
  decltype(&Mix_PlayChannelTimed) play_channel = nullptr;
  decltype(&Mix_LoadWAV_RW) load_wav = nullptr;
  decltype(&Mix_QuickLoad_RAW) quick_load_raw = nullptr;
  decltype(&Mix_FreeChunk) free_chunk = nullptr;
  std::string fault;  // why it could not be loaded, or empty
};

// The static runs its initialiser once, on the first call, and later calls return the same table.
// The pointers may be called only if fault is empty, which open_device checks before its first
// mixer call.
const Mixer& mix() {
  static const Mixer loaded = [] {
    Mixer m;
    SharedLibrary library("libSDL2_mixer-2.0.so.0");
    library.find("Mix_OpenAudio", m.open_audio);
    library.find("Mix_CloseAudio", m.close_audio);
    library.find("Mix_AllocateChannels", m.allocate_channels);
    library.find("Mix_QuerySpec", m.query_spec);
    library.find("Mix_HaltChannel", m.halt_channel);
    library.find("Mix_Playing", m.playing);
    library.find("Mix_GetChunk", m.get_chunk);
    library.find("Mix_PlayChannelTimed", m.play_channel);
    library.find("Mix_LoadWAV_RW", m.load_wav);
    library.find("Mix_QuickLoad_RAW", m.quick_load_raw);
    library.find("Mix_FreeChunk", m.free_chunk);
    m.fault = library.fault();
    return m;
  }();
  return loaded;
}

// Gives the samples' memory back; assigning {} would only empty the vector.
void release(std::vector<std::uint8_t>& sound) { std::vector<std::uint8_t>().swap(sound); }

}  // namespace

// Accepts 1 to 128 ASCII letters, digits, underscores and hyphens. With no dot or slash a name
// cannot lead out of the clips folder: "../a" already fails at its first character.
bool safe_clip_name(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

// The cache gets one slot per clip here and never changes size, so a ClipId below that count is a
// direct index.
SdlAudio::SdlAudio(const Content& content, AudioOptions options)
    : content_(content), options_(std::move(options)), cache_(content.clips.size()) {
  // SDL's audio and the device open with the first play, after the first
  // frame is shown.
}

// If subsystem_ is false no device was ever opened, so there is no thread, chunk or mixer to clean
// up. Otherwise the chunks go before the mixer closes, and SDL's audio goes last. After an idle
// close device_open_ is false, so the mixer is not closed twice.
SdlAudio::~SdlAudio() {
  if (!subsystem_) return;
  if (device_open_) mix().halt_channel(-1);
  finish_closing();
  drop_cache();
  if (device_open_) mix().close_audio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Each failure here clears open_, which play tests first, so the warning appears once and no later
// play tries again.
bool SdlAudio::open_device() {
  finish_closing();
  if (device_open_) return true;
  // subsystem_ stays set when idle closes the device, so a reopening repeats only the mixer part
  // below.
  if (!subsystem_) {
    if (!mix().fault.empty()) {
      std::cerr << "tinyscholar: no sound (" << mix().fault << "); running silent\n";
      open_ = false;
      return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::cerr << "tinyscholar: no audio device (" << SDL_GetError() << "); running silent\n";
      open_ = false;
      return false;
    }
    subsystem_ = true;
  }
  if (mix().open_audio(options_.rate, MIX_DEFAULT_FORMAT, 2, options_.buffer_samples) != 0) {
    std::cerr << "tinyscholar: no audio device (" << SDL_GetError() << "); running silent\n";
    drop_cache();
    open_ = false;
    return false;
  }
  device_open_ = true;
  // Sized by the count the mixer reports, not by the count asked for, so each index is a real
  // mixer channel.
  channels_.assign(static_cast<size_t>(mix().allocate_channels(options_.channels)), Channel{});
  // Clips were converted to the device's rate; another rate needs them again.
  int rate = 0;
  mix().query_spec(&rate, nullptr, nullptr);
  if (rate != rate_) drop_cache();
  rate_ = rate;
  // Restarts the silence count. With the old time, a play whose clip fails to load would let the
  // next idle close the device at once.
  quiet_since_ = std::chrono::steady_clock::now();
  return true;
}

void SdlAudio::finish_closing() {
  if (closing_.joinable()) closing_.join();
}

// Leaves failed set, so a clip that could not be loaded is not tried again after a change of rate.
void SdlAudio::drop_cache() {
  for (Cached& c : cache_) {
    if (c.chunk) mix().free_chunk(c.chunk);
    c.chunk = nullptr;
    release(c.sound);
  }
  cached_bytes_ = 0;
}

void SdlAudio::idle() {
  if (!device_open_) return;
  const auto now = std::chrono::steady_clock::now();
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
    if (sounding(ch)) {
      quiet_since_ = now;
      return;
    }
  if (now - quiet_since_ < options_.close_after) return;
  // Closing waits for the device's thread; the frame loop does not.
  device_open_ = false;
  channels_.assign(channels_.size(), Channel{});
  // device_open_ is already false here, so sounding, stop and stop_all make no mixer call while
  // this thread closes it.
  closing_ = std::thread([] { mix().close_audio(); });
}

bool SdlAudio::sounding(int channel) const {
  return device_open_ && channels_[channel].clip != kNone && mix().playing(channel) != 0;
}

// Returns the clip's chunk, from the cache or freshly converted, or null if it must stay silent.
// The stamp is renewed on a cache hit too, because trim_cache drops the clips with the oldest
// stamps.
Mix_Chunk* SdlAudio::load(ClipId clip) {
  Cached& c = cache_[clip];
  c.used = ++clock_;
  if (c.chunk || c.failed) return c.chunk;
  const std::string& name = content_.clips[clip].name;
  if (!safe_clip_name(name)) {
    std::cerr << "tinyscholar: the clip name \"" << name << "\" is not a file name; it stays silent\n";
    c.failed = true;
    return nullptr;
  }
  const std::filesystem::path path = options_.clips_dir / (name + ".ogg");
  // The file is closed here whatever the loader makes of it.
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  c.chunk = file ? mix().load_wav(file, 0) : nullptr;
  if (file) SDL_RWclose(file);
  if (!c.chunk) {
    std::cerr << "tinyscholar: cannot play " << name << " (" << SDL_GetError()
              << "); it stays silent\n";
    c.failed = true;
    return nullptr;
  }
  // The loader's buffer is several times the converted sound; keep only the sound.
  c.sound.assign(c.chunk->abuf, c.chunk->abuf + c.chunk->alen);
  mix().free_chunk(c.chunk);
  // This chunk points into c.sound and does not copy it, so the vector must not be resized or
  // released before the chunk is freed.
  c.chunk = mix().quick_load_raw(c.sound.data(), static_cast<Uint32>(c.sound.size()));
  if (!c.chunk) {
    release(c.sound);
    c.failed = true;
    return nullptr;
  }
  cached_bytes_ += c.chunk->alen;
  trim_cache();
  return c.chunk;
}

// The clip just loaded carries the current clock_ and is passed over, since play is about to start
// it. If no other clip can go, the cache stays over its budget until a later load trims it again.
void SdlAudio::trim_cache() {
  while (cached_bytes_ > options_.cache_bytes) {
    // The least recently played clip that is not sounding now.
    ClipId oldest = kNone;
    for (ClipId id = 0; id < static_cast<ClipId>(cache_.size()); ++id) {
      const Cached& c = cache_[id];
      if (!c.chunk || c.used == clock_) continue;
      // Freeing a chunk stops the channels that play it, so a clip still heard on some channel is
      // kept.
      bool busy = false;
      for (int ch = 0; ch < static_cast<int>(channels_.size()) && !busy; ++ch)
        busy = sounding(ch) && mix().get_chunk(ch) == c.chunk;
      if (!busy && (oldest == kNone || c.used < cache_[oldest].used)) oldest = id;
    }
    if (oldest == kNone) return;
    cached_bytes_ -= cache_[oldest].chunk->alen;
    mix().free_chunk(cache_[oldest].chunk);
    cache_[oldest].chunk = nullptr;
    release(cache_[oldest].sound);
  }
}

// Takes the first silent channel, or else the one with the lowest priority not above the new one,
// the longest playing on a tie. With priorities 3, 1, 1 started at 5, 9, 7 and a new priority of
// 2, channel 0 is passed over and channel 2 beats channel 1. Returns -1 if all are more important.
int SdlAudio::choose_channel(int priority) const {
  int best = -1;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) {
    if (!sounding(ch)) return ch;
    const Channel& c = channels_[ch];
    if (c.priority > priority) continue;
    if (best < 0 || c.priority < channels_[best].priority ||
        (c.priority == channels_[best].priority && c.started < channels_[best].started))
      best = ch;
  }
  return best;
}

void SdlAudio::play(ClipId clip, int priority) {
  if (!open_ || clip < 0 || clip >= static_cast<ClipId>(cache_.size())) return;
  if (!open_device()) return;
  Mix_Chunk* chunk = load(clip);
  if (!chunk) return;
  const int ch = choose_channel(priority);
  if (ch < 0) return;  // every channel plays something more important
  mix().halt_channel(ch);
  // The 0 means no repeats and the -1 no time limit.
  if (mix().play_channel(ch, chunk, 0, -1) < 0) return;
  channels_[ch] = {clip, priority, ++clock_};
}

// Overlapping playings of a clip share its one cached chunk, so comparing chunks finds them all.
void SdlAudio::stop(ClipId clip) {
  if (!device_open_ || clip < 0 || clip >= static_cast<ClipId>(cache_.size())) return;
  const Mix_Chunk* chunk = cache_[clip].chunk;
  if (!chunk) return;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
    if (mix().get_chunk(ch) == chunk && mix().playing(ch)) mix().halt_channel(ch);
}

void SdlAudio::stop_all() {
  if (device_open_) mix().halt_channel(-1);
}

std::vector<ClipId> SdlAudio::playing() const {
  std::vector<ClipId> out;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
    if (sounding(ch)) out.push_back(channels_[ch].clip);
  std::sort(out.begin(), out.end());
  return out;
}

// Adds up the capacity of the vectors, while cached_bytes_, which drives trimming, counts the
// length of the samples.
std::size_t SdlAudio::cached_bytes() const {
  std::size_t held = 0;
  for (const Cached& c : cache_) held += c.sound.capacity();
  return held;
}

int SdlAudio::cached_clips() const {
  return static_cast<int>(std::count_if(cache_.begin(), cache_.end(),
                                        [](const Cached& c) { return c.chunk != nullptr; }));
}

}  // namespace ts::sdl
