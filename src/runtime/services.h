// What the runtime asks of the platform: audio, device, adverts, log, drawing.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "runtime/types.h"

namespace ts {

class Canvas;

class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  // Starts a new playing of the clip from its start; stops nothing.
  virtual void play(ClipId clip, int priority) = 0;
  // Ends every playing of the clip.
  virtual void stop(ClipId clip) = 0;
  virtual void stop_all() = 0;
};

enum class OsKind { linux_desktop, android, other };

class Device {
 public:
  virtual ~Device() = default;
  virtual void open_url(const std::string& url) = 0;
  virtual void share_text(const std::string& text) = 0;
  virtual OsKind os_kind() const = 0;
};

// The advertising extension, as the advertising controller uses it.
class AdsService {
 public:
  virtual ~AdsService() = default;
  virtual void init() = 0;
  virtual void setup_banner(const std::string& unit_id) = 0;
  virtual void setup_interstitial(const std::string& unit_id) = 0;
  virtual void set_child_directed(bool on) = 0;
  virtual void load_interstitial() = 0;
  virtual bool is_interstitial_loaded() = 0;
  virtual void show_interstitial() = 0;
  virtual void create_banner(int type, bool arg) = 0;
  virtual void hide_banner() = 0;
};

class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual void log(const std::string& line) = 0;
};

// Told of screen starts and the app's end (the trace, the window's redraw).
class WorldObserver {
 public:
  virtual ~WorldObserver() = default;
  virtual void screen_started(ScreenId) {}
  virtual void app_ended() {}
  // An asynchronous record, just before the instances receive it.
  virtual void async_event(const nlohmann::json&) {}
};

enum class BlendMode { normal, subtract };

// Draw calls of a frame, in depth order (back to front).
class Painter {
 public:
  virtual ~Painter() = default;
  virtual void picture(PictureId picture, int frame, double x, double y, double xscale,
                       double yscale) = 0;
  virtual void canvas(CanvasId id, const Canvas& canvas, double x, double y) = 0;
};

// Services that do nothing: the defaults of a world without a platform.
class SilentAudio : public AudioPlayer {
 public:
  void play(ClipId, int) override {}
  void stop(ClipId) override {}
  void stop_all() override {}
};

class NoDevice : public Device {
 public:
  void open_url(const std::string&) override {}
  void share_text(const std::string&) override {}
  OsKind os_kind() const override { return OsKind::other; }
};

class NoAds : public AdsService {
 public:
  void init() override {}
  void setup_banner(const std::string&) override {}
  void setup_interstitial(const std::string&) override {}
  void set_child_directed(bool) override {}
  void load_interstitial() override {}
  bool is_interstitial_loaded() override { return false; }
  void show_interstitial() override {}
  void create_banner(int, bool) override {}
  void hide_banner() override {}
};

class NoLog : public DebugLog {
 public:
  void log(const std::string&) override {}
};

}  // namespace ts
