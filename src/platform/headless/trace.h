// The headless services: each operation becomes a trace line on an output stream.
#pragma once

#include <ostream>
#include <string>

#include "runtime/world.h"

namespace ts {

// Prefixes lines with the world's current frame.
class TraceOut {
 public:
  explicit TraceOut(std::ostream& out) : out_(out) {}
  void attach(const World* world) { world_ = world; }
  std::ostream& line() { return out_ << (world_ ? world_->frame() : 0) << ' '; }
  std::ostream& stream() { return out_; }

 private:
  std::ostream& out_;
  const World* world_ = nullptr;
};

class TraceAudio : public AudioPlayer {
 public:
  TraceAudio(TraceOut& out, const Content& content) : out_(out), content_(content) {}
  void play(ClipId clip, int priority) override;
  void stop(ClipId clip) override;
  void stop_all() override;

 private:
  TraceOut& out_;
  const Content& content_;
};

class TraceDevice : public Device {
 public:
  explicit TraceDevice(TraceOut& out) : out_(out) {}
  void open_url(const std::string& url) override;
  void share_text(const std::string& text) override;
  OsKind os_kind() const override { return OsKind::other; }

 private:
  TraceOut& out_;
};

class TraceLog : public DebugLog {
 public:
  explicit TraceLog(TraceOut& out) : out_(out) {}
  void log(const std::string& line) override;

 private:
  TraceOut& out_;
};

// Records every operation; is_loaded answers from the events given so far.
class SimulatedAds : public AdsService {
 public:
  explicit SimulatedAds(TraceOut& out) : out_(out) {}
  void init() override;
  void setup_banner(const std::string& unit_id) override;
  void setup_interstitial(const std::string& unit_id) override;
  void set_child_directed(bool on) override;
  void load_interstitial() override;
  bool is_interstitial_loaded() override;
  void show_interstitial() override;
  void create_banner(int type, bool arg) override;
  void hide_banner() override;

  // An event of the service, seen as it reaches the app.
  void observe(const nlohmann::json& record);

 private:
  TraceOut& out_;
  bool loaded_ = false;
};

class TraceObserver : public WorldObserver {
 public:
  TraceObserver(TraceOut& out, const Content& content, SimulatedAds& ads)
      : out_(out), content_(content), ads_(ads) {}
  void screen_started(ScreenId screen) override;
  void app_ended() override;
  void async_event(const nlohmann::json& record) override { ads_.observe(record); }

 private:
  TraceOut& out_;
  const Content& content_;
  SimulatedAds& ads_;
};

// The `instance` lines of `dump`, one per live instance in creation order.
void dump_instances(TraceOut& out, const World& world);

}  // namespace ts
