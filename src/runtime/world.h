// The frame loop: one screen at a time, its instances, timers, pointer and events.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/canvas.h"
#include "runtime/content_model.h"
#include "runtime/instance.h"
#include "runtime/random.h"
#include "runtime/registry.h"
#include "runtime/services.h"

namespace ts {

struct Services {
  AudioPlayer* audio = nullptr;
  Device* device = nullptr;
  AdsService* ads = nullptr;
  DebugLog* log = nullptr;
  WorldObserver* observer = nullptr;
};

struct PointerEvent {
  enum class Type { move, down, up };
  Type type = Type::move;
  double x = 0, y = 0;
};

// The pointer as a step handler reads it: pressed and released are this frame's.
struct PointerState {
  double x = 0, y = 0;
  bool held = false, pressed = false, released = false;
};

class World {
 public:
  // The registry must already be bound to the content.
  World(const Content& content, const Registry& registry, Services services,
        std::optional<std::uint64_t> seed = std::nullopt);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Driving the loop.
  void start(ScreenId first = 0);
  void queue_pointer(PointerEvent event) { pointer_queue_.push_back(event); }
  void queue_async(nlohmann::json record) { async_queue_.push_back(std::move(record)); }
  // Runs one frame, phases 1 to 8; the draw goes to the painter.
  void run_frame(Painter& painter);
  bool ended() const { return ended_; }
  // This frame ended its screen, so its draw phase was cut short or skipped.
  bool screen_ended() const { return screen_over_; }
  // The number of the frame being run, or last run; -1 before the first.
  std::int64_t frame() const { return frame_; }
  // How many of the next frames, at most `limit`, would change nothing if no
  // input or event arrives: no screen waits to start, no timer falls due,
  // nothing steps, moves or touches. Such frames can be counted, not run.
  std::int64_t idle_frames(std::int64_t limit) const;
  // Counts `frames` frames as run; at most idle_frames() of them.
  void skip_frames(std::int64_t frames);

  // Screens. A change asked inside a handler takes effect when it returns.
  ScreenId screen() const { return current_; }
  const Screen& screen_info() const { return content_.screens[current_]; }
  int screen_width() const { return current_ == kNone ? 0 : screen_info().width; }
  int screen_height() const { return current_ == kNone ? 0 : screen_info().height; }
  int screen_count() const { return static_cast<int>(content_.screens.size()); }
  ScreenId find_screen(std::string_view name) const { return content_.screen_id(name); }
  void goto_screen(ScreenId target);
  void goto_next();      // nothing on the last screen of the order
  void goto_previous();  // nothing on the first
  void restart();
  void end_app();

  // Instances. Creating runs the create handler at once.
  Instance& create(KindId kind, double x, double y);
  Instance& create(KindId kind, double x, double y, int depth);
  // Runs the destroy handler at once; the instance no longer counts.
  void destroy(Instance& instance);
  void destroy_kind(KindId kind);
  bool exists(KindId kind) const { return first(kind) != nullptr; }
  int count(KindId kind) const;
  Instance* first(KindId kind) const;
  Instance* find(InstanceId id) const;
  // Live instances, in creation order (dead ones are skipped by callers via alive()).
  const std::vector<std::unique_ptr<Instance>>& instances() const { return instances_; }
  template <class Fn>
  void for_each(KindId kind, Fn fn) {
    for (size_t i = 0; i < instances_.size(); ++i) {
      Instance* inst = instances_[i].get();
      if (inst->alive() && inst->kind() == kind) fn(*inst);
    }
  }

  // Timer `index` (0 to 2) fires `frames` frames from now; replaces a running count.
  void set_timer(Instance& instance, int index, int frames);
  // Frames left on a timer, or -1 when it is not running.
  int timer_left(const Instance& instance, int index) const;
  void set_picture(Instance& instance, PictureId picture);

  // Clips.
  void play(ClipId clip, int priority);
  void stop(ClipId clip);
  void stop_all();

  const PointerState& pointer() const { return pointer_; }
  AudioPlayer& audio() { return *services_.audio; }
  Device& device() { return *services_.device; }
  AdsService& ads() { return *services_.ads; }
  DebugLog& log() { return *services_.log; }
  Random& random() { return random_; }
  const Content& content() const { return content_; }
  const Registry& registry() const { return registry_; }

  // Off-screen canvases; the platform may discard them all.
  CanvasId create_canvas(int width, int height);
  bool canvas_exists(CanvasId id) const;
  Canvas* canvas(CanvasId id);
  void free_canvas(CanvasId id);
  void discard_canvases();

 private:
  template <class Fn>
  void dispatch(Fn&& fn);
  bool halted() const { return screen_over_ || ended_; }
  bool known_clip(ClipId clip) const;
  void begin_screen();
  void end_screen();
  void timers_phase();
  void pointer_phase();
  void async_phase();
  void step_phase();
  void motion_phase();
  void touch_phase();
  void draw_phase(Painter& painter);
  void update_hover();
  void under_pointer(std::vector<Instance*>& out) const;
  void compact();
  // Makes an instance of the kind at (x, y) and adds it; no handler runs.
  Instance* make(KindId kind, double x, double y);

  const Content& content_;
  const Registry& registry_;
  Services services_;
  SilentAudio silent_audio_;
  NoDevice no_device_;
  NoAds no_ads_;
  NoLog no_log_;
  WorldObserver no_observer_;
  Random random_;

  std::vector<std::unique_ptr<Instance>> instances_;
  std::vector<Instance*> scratch_;
  std::vector<Instance*> draw_order_;  // live instances in draw order
  bool order_dirty_ = true;             // instances were added or removed
  InstanceId next_id_ = 1;

  ScreenId current_ = kNone;
  std::optional<ScreenId> pending_;
  bool screen_over_ = false;
  bool ending_screen_ = false;
  bool ended_ = false;
  int handler_depth_ = 0;
  bool dead_ = false;  // some instance died this frame
  std::int64_t frame_ = -1;

  PointerState pointer_;
  std::vector<PointerEvent> pointer_queue_;
  std::vector<nlohmann::json> async_queue_;
  size_t async_done_ = 0;  // records of the queue delivered this frame
  std::vector<std::unique_ptr<Canvas>> canvases_;
};

}  // namespace ts
