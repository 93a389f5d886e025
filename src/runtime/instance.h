// An instance of an object kind: its place, scale, picture, timers and handlers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/types.h"

namespace ts {

class World;
class Painter;

// Handlers that the runtime calls only on instances that declare them.
enum Hook : unsigned {
  kHookStep = 1u << 0,
  kHookDraw = 1u << 1,  // a draw of its own instead of its picture
  kHookReleaseAnywhere = 1u << 2,
  kHookTouch = 1u << 3,
  kHookAsync = 1u << 4,
  kHookLeave = 1u << 5,
};

// Extra fields that `dump` prints after the common ones.
class Fields {
 public:
  void add(std::string name, double value);
  void add(std::string name, bool value);
  void add(std::string name, std::string value);
  const std::vector<std::pair<std::string, std::string>>& items() const { return items_; }

 private:
  std::vector<std::pair<std::string, std::string>> items_;
};

class Instance {
 public:
  virtual ~Instance() = default;

  virtual void on_create(World&) {}
  virtual void on_step(World&) {}
  virtual void on_timer(World&, int /*index*/) {}
  virtual void on_press(World&) {}
  virtual void on_release(World&) {}
  virtual void on_leave(World&) {}
  virtual void on_release_anywhere(World&) {}
  virtual void on_touch(World&, Instance& /*other*/) {}
  virtual void on_screen_end(World&) {}
  virtual void on_destroy(World&) {}
  virtual void on_draw(World&, Painter&) {}
  virtual void on_async(World&, const nlohmann::json& /*record*/) {}

  // Read once, when the instance is made (before on_create), so both must
  // depend only on what the constructor sets.
  virtual unsigned hooks() const { return 0; }
  // The kind that on_touch is called for (with kHookTouch).
  virtual KindId touch_kind() const { return kNone; }
  // With a step or draw of its own: whether a frame without input would leave
  // it as it is (its step and draw would change nothing), so frames can be skipped.
  virtual bool resting(const World&) const { return false; }
  // Kept when its screen ends (it still receives screen end).
  virtual bool persistent() const { return false; }
  virtual void describe(Fields&) const {}

  KindId kind() const { return kind_; }
  InstanceId id() const { return id_; }
  bool alive() const { return alive_; }
  Box bbox() const;

  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double xscale = 1, yscale = 1;
  int depth = 0;
  double vspeed = 0;
  PictureId picture = kNone;
  int frame = 0;
  bool visible = true;

 private:
  friend class World;
  KindId kind_ = kNone;
  InstanceId id_ = 0;
  bool alive_ = true;
  bool hover_ = false;
  unsigned hooks_ = 0;    // hooks(), read when made
  KindId touch_ = kNone;  // touch_kind(), read when made
  std::array<std::int64_t, 3> timer_due_{-1, -1, -1};
  // The picture's geometry, copied when the picture is set.
  double pic_w_ = 0, pic_h_ = 0, pic_ox_ = 0, pic_oy_ = 0;
};

}  // namespace ts
