/*
 * Runs the app frame by frame: run_frame starts a waiting screen, then goes through timers,
 * pointer, async records, steps, motion, touches and drawing, skipping what remains once the
 * screen or the app has ended. A requested screen change waits in pending_; the old screen ends
 * when the outermost handler returns, and the new one begins in the next frame. Dead instances are
 * only marked and stay in instances_ until compact() at the frame's end, so loops and handlers can
 * go on holding pointers to them. Loops in which handlers run go by index, because a handler may
 * add instances and move the vector's storage.
 */
#include "runtime/world.h"

#include <algorithm>

namespace ts {

World::World(const Content& content, const Registry& registry, Services services,
             std::optional<std::uint64_t> seed)
    : content_(content), registry_(registry), services_(services), random_(seed) {
  // Null services are replaced by the do-nothing members, so the rest of the class uses these
  // pointers without checking them.
  if (!services_.audio) services_.audio = &silent_audio_;
  if (!services_.device) services_.device = &no_device_;
  if (!services_.ads) services_.ads = &no_ads_;
  if (!services_.log) services_.log = &no_log_;
  if (!services_.observer) services_.observer = &no_observer_;
}

World::~World() = default;

// Only records the screen; the next run_frame begins it. An id out of range is ignored.
void World::start(ScreenId first) {
  if (first >= 0 && first < screen_count()) pending_ = first;
}

// Runs one handler; a screen change it asked for takes effect when the
// outermost handler returns.
template <class Fn>
void World::dispatch(Fn&& fn) {
  ++handler_depth_;
  fn();
  --handler_depth_;
  // Nested handlers, such as a create handler run from a step handler, return at a depth above 0
  // and leave the change to the outer one. The other tests keep a screen from being ended twice,
  // or before there is one.
  if (handler_depth_ == 0 && pending_ && !screen_over_ && !ending_screen_ && current_ != kNone)
    end_screen();
}

void World::run_frame(Painter& painter) {
  if (ended_) return;
  ++frame_;
  // Cleared here and not at the frame's end, so that screen_ended() can still be read between
  // frames.
  screen_over_ = false;
  pointer_.pressed = pointer_.released = false;

  if (pending_) begin_screen();
  if (!halted()) timers_phase();
  if (!halted()) pointer_phase();
  if (!halted()) async_phase();
  if (!halted()) step_phase();
  if (!halted()) motion_phase();
  if (!halted()) touch_phase();
  if (!halted()) draw_phase(painter);

  // Input that a halted frame did not reach still changes the pointer.
  for (const auto& e : pointer_queue_) {
    pointer_.x = e.x;
    pointer_.y = e.y;
    if (e.type == PointerEvent::Type::down) pointer_.held = true;
    if (e.type == PointerEvent::Type::up) pointer_.held = false;
  }
  // Presses and releases left over from an ended screen are dropped after updating the pointer, so
  // they never reach the next screen's instances.
  pointer_queue_.clear();
  // Events that a halted frame did not reach wait for the next frame.
  async_queue_.erase(async_queue_.begin(),
                     async_queue_.begin() + static_cast<std::ptrdiff_t>(async_done_));
  async_done_ = 0;
  // Must come last: the phases, scratch_ and draw_order_ hold raw pointers to instances that this
  // frees.
  if (dead_) compact();
}

// Any doubt gives 0, which makes the caller run the frame. With frame_ at 39 and a timer due at
// 50, the result is at most 10: frames 40 to 49 can be skipped and frame 50 must run.
std::int64_t World::idle_frames(std::int64_t limit) const {
  if (ended_ || pending_ || current_ == kNone || !pointer_queue_.empty() || !async_queue_.empty())
    return 0;
  std::int64_t idle = limit;
  for (const auto& inst : instances_) {
    if (!inst->alive_) continue;
    if (inst->vspeed != 0 || (inst->hooks_ & kHookTouch)) return 0;
    if ((inst->hooks_ & (kHookStep | kHookDraw)) && !inst->resting(*this)) return 0;
    // Moved off the pointer since the pointer phase: the next frame's leave.
    if (inst->hover_ && !inst->bbox().contains(pointer_.x, pointer_.y)) return 0;
    for (const std::int64_t due : inst->timer_due_)
      if (due >= 0) idle = std::min(idle, due - frame_ - 1);
  }
  // An overdue timer, or one due in the next frame, must not give a negative count.
  return std::max<std::int64_t>(idle, 0);
}

// Timers need no adjusting, as they hold absolute frame numbers. Pressed and released are cleared
// just as a run frame without input would clear them.
void World::skip_frames(std::int64_t frames) {
  if (frames <= 0) return;
  frame_ += frames;
  pointer_.pressed = pointer_.released = false;
}

void World::begin_screen() {
  const ScreenId target = *pending_;
  // Reset before any create handler runs; otherwise the first dispatch below would see a waiting
  // change and end the screen that is just starting.
  pending_.reset();
  current_ = target;
  services_.observer->screen_started(current_);
  for (const Placement& p : content_.screens[current_].instances) {
    // A create handler may change the screen or end the app; the remaining placements are then not
    // made.
    if (halted()) break;
    if (p.kind == kNone) continue;
    // Uses make() rather than create(), so that scale, depth and picture are already the
    // placement's own when on_create runs.
    Instance* raw = make(p.kind, p.x, p.y);
    raw->xscale = p.xscale;
    raw->yscale = p.yscale;
    raw->depth = p.depth;
    set_picture(*raw, p.picture != kNone ? p.picture : content_.kind_picture[p.kind]);
    dispatch([&] { raw->on_create(*this); });
  }
}

// Works in two passes: every handler runs while the other instances are still alive, and only then
// are the non-persistent ones marked dead. That marking runs no destroy handler. The pending_
// target stays set for the next frame's begin_screen.
void World::end_screen() {
  ending_screen_ = true;
  // Instances made by these handlers are not told of the end, but the second pass still removes
  // them unless they are persistent.
  const size_t n = instances_.size();
  for (size_t i = 0; i < n && !ended_; ++i) {
    Instance* inst = instances_[i].get();
    if (!inst->alive_) continue;
    // The depth is raised by hand because dispatch is not used here; a create or destroy inside
    // the handler then returns to depth 1, not 0.
    ++handler_depth_;
    inst->on_screen_end(*this);
    --handler_depth_;
  }
  for (auto& inst : instances_) {
    if (!inst->persistent()) {
      inst->alive_ = false;
      dead_ = true;
    }
  }
  ending_screen_ = false;
  screen_over_ = true;
}

void World::timers_phase() {
  for (size_t i = 0; i < instances_.size(); ++i) {
    Instance* inst = instances_[i].get();
    for (int t = 0; t < 3; ++t) {
      if (!inst->alive_) break;
      // Overdue only when a halted frame skipped it (a persistent instance).
      if (inst->timer_due_[t] < 0 || inst->timer_due_[t] > frame_) continue;
      // Cleared before the handler runs, so that the handler can set the same timer again without
      // losing the new value.
      inst->timer_due_[t] = -1;
      dispatch([&] { inst->on_timer(*this, t); });
      if (halted()) return;
    }
  }
}

// Takes a snapshot in creation order. An instance made by a press handler is therefore not pressed
// by the same event.
void World::under_pointer(std::vector<Instance*>& out) const {
  out.clear();
  for (const auto& inst : instances_)
    if (inst->alive_ && inst->bbox().contains(pointer_.x, pointer_.y)) out.push_back(inst.get());
}

// Calls on_leave once when the pointer goes from over to off. Coming over an instance only sets
// the flag and runs no handler.
void World::update_hover() {
  for (size_t i = 0; i < instances_.size(); ++i) {
    Instance* inst = instances_[i].get();
    if (!inst->alive_ || !(inst->hooks_ & kHookLeave)) continue;
    const bool over = inst->bbox().contains(pointer_.x, pointer_.y);
    if (inst->hover_ && !over) {
      inst->hover_ = false;
      dispatch([&] { inst->on_leave(*this); });
      if (halted()) return;
    } else {
      inst->hover_ = over;
    }
  }
}

void World::pointer_phase() {
  // Needed even with no input, because instances may have moved away from a still pointer since
  // the last frame.
  update_hover();
  size_t done = 0;
  for (; done < pointer_queue_.size() && !halted(); ++done) {
    // Copied, since a handler that queues another event may move the queue's storage.
    const PointerEvent e = pointer_queue_[done];
    pointer_.x = e.x;
    pointer_.y = e.y;
    update_hover();
    if (halted()) {
      // The break skips the loop's own increment, so the event is counted as used here. Its
      // position and held state are kept, but no press or release is delivered.
      ++done;
      if (e.type == PointerEvent::Type::down) pointer_.held = true;
      if (e.type == PointerEvent::Type::up) pointer_.held = false;
      break;
    }
    if (e.type == PointerEvent::Type::move) continue;
    const bool down = e.type == PointerEvent::Type::down;
    if (down) {
      pointer_.held = pointer_.pressed = true;
    } else {
      pointer_.held = false;
      pointer_.released = true;
    }
    std::vector<Instance*>& targets = scratch_;  // handlers never re-enter this phase
    under_pointer(targets);
    for (Instance* inst : targets) {
      if (!inst->alive_) continue;
      dispatch([&] { down ? inst->on_press(*this) : inst->on_release(*this); });
      if (halted()) break;
    }
    // Only a release goes on to the instances that listen for it anywhere; one under the pointer
    // with that hook gets both calls.
    if (down || halted()) continue;
    for (size_t i = 0; i < instances_.size() && !halted(); ++i) {
      Instance* inst = instances_[i].get();
      if (inst->alive_ && (inst->hooks_ & kHookReleaseAnywhere))
        dispatch([&] { inst->on_release_anywhere(*this); });
    }
  }
  pointer_queue_.erase(pointer_queue_.begin(),
                       pointer_queue_.begin() + static_cast<std::ptrdiff_t>(done));
}

// A record whose handler ends the screen still counts as delivered: the inner loop stops,
// async_done_ rises, and later records wait for the next frame.
void World::async_phase() {
  for (; async_done_ < async_queue_.size() && !halted(); ++async_done_) {
    const nlohmann::json& record = async_queue_[async_done_];
    services_.observer->async_event(record);
    for (size_t i = 0; i < instances_.size(); ++i) {
      Instance* inst = instances_[i].get();
      if (!inst->alive_ || !(inst->hooks_ & kHookAsync)) continue;
      dispatch([&] { inst->on_async(*this, record); });
      if (halted()) break;
    }
  }
}

void World::step_phase() {
  // The count is fixed first, so an instance made by a step handler takes its first step in the
  // next frame.
  const size_t n = instances_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = instances_[i].get();
    if (!inst->alive_ || !(inst->hooks_ & kHookStep)) continue;
    dispatch([&] { inst->on_step(*this); });
    if (halted()) return;
  }
}

void World::motion_phase() {
  for (auto& inst : instances_)
    if (inst->alive_ && inst->vspeed != 0) inst->y += inst->vspeed;
}

// Calls are one-sided and repeat in each frame of overlap: the other instance gets its own call
// only if it has the touch hook for this kind.
void World::touch_phase() {
  const size_t n = instances_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = instances_[i].get();
    if (!inst->alive_ || !(inst->hooks_ & kHookTouch)) continue;
    const KindId other_kind = inst->touch_;
    for (size_t j = 0; j < instances_.size(); ++j) {
      Instance* other = instances_[j].get();
      if (other == inst || !other->alive_ || other->kind_ != other_kind) continue;
      // Boxes that merely share an edge do not touch: 0 to 10 and 10 to 20 fail the strict
      // comparison, although contains() counts edges as inside.
      if (!inst->bbox().overlaps(other->bbox())) continue;
      dispatch([&] { inst->on_touch(*this, *other); });
      if (halted()) return;
      if (!inst->alive_) break;
    }
  }
}

void World::draw_phase(Painter& painter) {
  // Greater depth is drawn first; lower depth ends in front; equal depths keep
  // creation order (ids rise with it). The order is kept from frame to frame
  // and sorted again only when a depth has changed.
  auto before = [](const Instance* a, const Instance* b) {
    return a->depth != b->depth ? a->depth > b->depth : a->id_ < b->id_;
  };
  if (order_dirty_) {
    draw_order_.clear();
    for (auto& inst : instances_)
      if (inst->alive_) draw_order_.push_back(inst.get());
    order_dirty_ = false;
  }
  if (!std::is_sorted(draw_order_.begin(), draw_order_.end(), before))
    std::sort(draw_order_.begin(), draw_order_.end(), before);
  // Instances made by a draw handler go into instances_, not into this list, so the iteration
  // stays valid and they are first drawn in the next frame.
  for (Instance* inst : draw_order_) {
    if (!inst->alive_ || !inst->visible) continue;
    // A draw hook replaces the default drawing of the picture.
    if (inst->hooks_ & kHookDraw) {
      dispatch([&] { inst->on_draw(*this, painter); });
      if (halted()) return;
    } else if (inst->picture != kNone) {
      painter.picture(inst->picture, inst->frame, inst->x, inst->y, inst->xscale, inst->yscale);
    }
  }
}

void World::compact() {
  std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return !i->alive_; });
  dead_ = false;
  // Forces a rebuild of draw_order_, which may still hold pointers to the instances just freed.
  order_dirty_ = true;
}

// The last request before the screen ends wins. Requests made from screen-end handlers are
// ignored. Called outside any handler, it ends the current screen at once.
void World::goto_screen(ScreenId target) {
  if (ended_ || ending_screen_ || target < 0 || target >= screen_count()) return;
  pending_ = target;
  if (handler_depth_ == 0 && current_ != kNone && !screen_over_) end_screen();
}

void World::goto_next() {
  if (current_ != kNone && current_ + 1 < screen_count()) goto_screen(current_ + 1);
}

void World::goto_previous() {
  if (current_ > 0) goto_screen(current_ - 1);
}

// The screen goes through its normal end and is built again from its placements; persistent
// instances stay.
void World::restart() {
  if (current_ != kNone) goto_screen(current_);
}

// Sets the flag that halts the remaining phases. Screen-end handlers are not run, and the observer
// is told once.
void World::end_app() {
  if (ended_) return;
  ended_ = true;
  services_.observer->app_ended();
}

Instance& World::create(KindId kind, double x, double y) {
  const int depth = 0;
  return create(kind, x, y, depth);
}

Instance* World::make(KindId kind, double x, double y) {
  auto inst = registry_.make(kind);
  Instance* raw = inst.get();
  raw->kind_ = kind;
  raw->id_ = next_id_++;
  raw->x = raw->xstart = x;
  raw->y = raw->ystart = y;
  // Hooks and touch kind are read once here and kept; the phases test these copies, not the
  // virtual methods.
  raw->hooks_ = raw->hooks();
  raw->touch_ = raw->touch_kind();
  instances_.push_back(std::move(inst));
  order_dirty_ = true;
  return raw;
}

Instance& World::create(KindId kind, double x, double y, int depth) {
  if (kind < 0 || kind >= registry_.size()) {
    // An unresolved kind: a stand-in that never counts, so a caller's
    // reference stays valid until the frame ends.
    instances_.push_back(std::make_unique<Instance>());
    Instance* none = instances_.back().get();
    none->alive_ = false;
    dead_ = true;
    return *none;
  }
  Instance* raw = make(kind, x, y);
  raw->depth = depth;
  set_picture(*raw, static_cast<size_t>(kind) < content_.kind_picture.size() ? content_.kind_picture[kind] : kNone);
  // The caller still gets a usable reference, but on_create does not run and compact() removes the
  // instance.
  if (screen_over_) {
    raw->alive_ = false;  // its screen has ended
    dead_ = true;
    return *raw;
  }
  dispatch([&] { raw->on_create(*this); });
  return *raw;
}

void World::destroy(Instance& inst) {
  if (!inst.alive_) return;
  // Marked dead before the handler runs, so a second destroy from inside it returns at once and
  // count() no longer includes it.
  inst.alive_ = false;
  dead_ = true;
  dispatch([&] { inst.on_destroy(*this); });
}

void World::destroy_kind(KindId kind) {
  // Only those that exist now: a destroy handler may make another of the kind.
  const size_t n = instances_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = instances_[i].get();
    if (inst->alive_ && inst->kind_ == kind) destroy(*inst);
  }
}

int World::count(KindId kind) const {
  int n = 0;
  for (const auto& inst : instances_)
    if (inst->alive_ && inst->kind_ == kind) ++n;
  return n;
}

Instance* World::first(KindId kind) const {
  for (const auto& inst : instances_)
    if (inst->alive_ && inst->kind_ == kind) return inst.get();
  return nullptr;
}

Instance* World::find(InstanceId id) const {
  for (const auto& inst : instances_)
    if (inst->alive_ && inst->id_ == id) return inst.get();
  return nullptr;
}

// Stores an absolute frame: 5 frames set during frame 10 fall due in frame 15. Zero or a negative
// number stops the timer.
void World::set_timer(Instance& inst, int index, int frames) {
  if (index < 0 || index > 2) return;
  inst.timer_due_[index] = frames > 0 ? frame_ + frames : -1;
}

int World::timer_left(const Instance& inst, int index) const {
  if (index < 0 || index > 2 || inst.timer_due_[index] < 0) return -1;
  return static_cast<int>(inst.timer_due_[index] - frame_);
}

// The size and origin are copied into the instance, so a picture must be changed through here to
// keep them matching. An id out of range becomes kNone with a zero size.
void World::set_picture(Instance& inst, PictureId picture) {
  inst.picture = picture;
  if (picture >= 0 && picture < static_cast<int>(content_.pictures.size())) {
    const Picture& p = content_.pictures[picture];
    inst.pic_w_ = p.width;
    inst.pic_h_ = p.height;
    inst.pic_ox_ = p.origin_x;
    inst.pic_oy_ = p.origin_y;
  } else {
    inst.picture = kNone;
    inst.pic_w_ = inst.pic_h_ = inst.pic_ox_ = inst.pic_oy_ = 0;
  }
}

// A clip named by its place in the list may lie past the end of a short list.
bool World::known_clip(ClipId clip) const {
  return clip >= 0 && clip < static_cast<int>(content_.clips.size());
}

void World::play(ClipId clip, int priority) {
  if (known_clip(clip)) services_.audio->play(clip, priority);
}

void World::stop(ClipId clip) {
  if (known_clip(clip)) services_.audio->stop(clip);
}

void World::stop_all() { services_.audio->stop_all(); }

// Ids are indexes, so the lowest freed slot is reused and other ids stay valid. An id kept after
// its canvas was freed may later name a different canvas.
CanvasId World::create_canvas(int width, int height) {
  for (size_t i = 0; i < canvases_.size(); ++i) {
    if (!canvases_[i]) {
      canvases_[i] = std::make_unique<Canvas>(width, height);
      return static_cast<CanvasId>(i);
    }
  }
  canvases_.push_back(std::make_unique<Canvas>(width, height));
  return static_cast<CanvasId>(canvases_.size() - 1);
}

bool World::canvas_exists(CanvasId id) const {
  return id >= 0 && id < static_cast<int>(canvases_.size()) && canvases_[id] != nullptr;
}

Canvas* World::canvas(CanvasId id) { return canvas_exists(id) ? canvases_[id].get() : nullptr; }

void World::free_canvas(CanvasId id) {
  if (canvas_exists(id)) canvases_[id].reset();
}

// The slots stay, empty, so old ids fail canvas_exists() until create_canvas fills them again.
void World::discard_canvases() {
  for (auto& c : canvases_) c.reset();
}

}  // namespace ts
