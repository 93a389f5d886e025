// A world on a small content built in code, with test kinds whose handlers are
// functions, recording what it plays, stops and starts as trace-like lines.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/world.h"

namespace ts::test {

class Rig;

// A test kind. Handlers left empty note their event ("F press obj_a") when the
// kind is made with Rig::noisy, and do nothing otherwise.
struct Script {
  // Handed to the world as it stands. Setting a handler does not add its bit here, and noisy()
  // reads kHookStep from it to decide about steps.
  unsigned hooks = 0;
  std::string touch = {};  // the kind that on_touch is called for
  bool persistent = false;
  using Handler = std::function<void(World&, Instance&)>;
  // An empty function is skipped when its event comes, so a script names just the events its test
  // cares about.
  Handler create = {}, step = {}, press = {}, release = {}, leave = {}, release_anywhere = {},
          screen_end = {}, destroy = {};
  std::function<void(World&, Instance&, int)> timer = {};
  std::function<void(World&, Instance&, Instance&)> touch_with = {};
  std::function<void(World&, Instance&, const nlohmann::json&)> async = {};
  std::function<void(Fields&, const Instance&)> describe = {};
};

// Passes each event on to the script of its kind. The instances of one kind share one Script, so
// anything a handler captures is shared between them too; state of a single instance has to be
// told apart by the Instance& given to the handler.
class Scripted : public Instance {
 public:
  Scripted(const Script& s, KindId touch) : s_(s), touch_(touch) {}
  void on_create(World& w) override { call(s_.create, w); }
  void on_step(World& w) override { call(s_.step, w); }
  void on_timer(World& w, int i) override {
    if (s_.timer) s_.timer(w, *this, i);
  }
  void on_press(World& w) override { call(s_.press, w); }
  void on_release(World& w) override { call(s_.release, w); }
  void on_leave(World& w) override { call(s_.leave, w); }
  void on_release_anywhere(World& w) override { call(s_.release_anywhere, w); }
  void on_touch(World& w, Instance& other) override {
    if (s_.touch_with) s_.touch_with(w, *this, other);
  }
  void on_screen_end(World& w) override { call(s_.screen_end, w); }
  void on_destroy(World& w) override { call(s_.destroy, w); }
  void on_async(World& w, const nlohmann::json& r) override {
    if (s_.async) s_.async(w, *this, r);
  }
  unsigned hooks() const override { return s_.hooks; }
  KindId touch_kind() const override { return touch_; }
  bool persistent() const override { return s_.persistent; }
  void describe(Fields& f) const override {
    if (s_.describe) s_.describe(f, *this);
  }

 private:
  void call(const std::function<void(World&, Instance&)>& fn, World& w) {
    if (fn) fn(w, *this);
  }
  // A reference, not a copy: the script has to outlive the instance. Rig keeps it in scripts_,
  // which is destroyed after the world.
  const Script& s_;
  KindId touch_;
};

struct Place {
  std::string kind;
  double x = 0, y = 0;
  int depth = 0;
  double scale = 1;
};

// Set up kinds, pictures and screens first, then call world() or anything that uses it, such as
// run_to() or down(). That first use fixes the content. The rig is also the world's audio player,
// observer and painter, so what the world does comes back as lines in log. Factories and noisy
// handlers capture this, so the rig has to stay where it was made.
class Rig : public AudioPlayer, public WorldObserver, public Painter {
 public:
  Rig() {
    picture("spr_box", 100, 100);
    for (const char* c : {"snd_a", "snd_b", "snd_c"}) content_.clips.push_back({c, c, "en", "", {}});
  }

  // The two values after the size are its halves: 100 by 100 gives 50 and 50. There is one default
  // Drawing.
  void picture(const std::string& name, double w, double h) {
    content_.pictures.push_back({name, w, h, w / 2, h / 2, {Drawing{}}});
  }

  // Registers a kind drawn with `picture` ("" for none).
  KindId kind(const std::string& name, Script s, const std::string& picture = "spr_box") {
    // A deque keeps its elements in place when it grows at the end, so the pointer taken next
    // stays good as more kinds are added. A vector could move them.
    scripts_.push_back(std::move(s));
    const Script* script = &scripts_.back();
    // The touch name is looked up when an instance is made, not now, so a script may name itself
    // or a kind registered later.
    registry_.add(name, {}, [this, script] {
      return std::make_unique<Scripted>(*script, registry_.find(script->touch));
    });
    // Kept by name until world() resolves it, so the picture may be added after the kind.
    kind_pictures_.emplace_back(registry_.find(name), picture);
    return registry_.find(name);
  }

  // A script whose unset handlers note their event.
  Script noisy(Script s = {}) {
    // Keeps the bare pointer, which is enough because the event names below are string literals.
    // The handlers write to this rig's log, so the script belongs with this rig.
    auto note0 = [this](const char* ev) {
      return [this, ev](World& w, Instance& i) { note(w, std::string(ev) + ' ' + name(i)); };
    };
    if (!s.create) s.create = note0("create");
    if (!s.press) s.press = note0("press");
    if (!s.release) s.release = note0("release");
    if (!s.leave) s.leave = note0("leave");
    if (!s.release_anywhere) s.release_anywhere = note0("release_anywhere");
    if (!s.screen_end) s.screen_end = note0("screen_end");
    if (!s.destroy) s.destroy = note0("destroy");
    // Steps are noted just for scripts that ask for the hook; other scripts keep an empty step
    // handler.
    if (!s.step && (s.hooks & kHookStep)) s.step = note0("step");
    // The index is joined to the word: timer 2 of obj_a in frame 5 gives "5 timer2 obj_a".
    if (!s.timer)
      s.timer = [this](World& w, Instance& i, int t) {
        note(w, "timer" + std::to_string(t) + ' ' + name(i));
      };
    if (!s.touch_with)
      s.touch_with = [this](World& w, Instance& i, Instance& o) {
        note(w, "touch " + name(i) + ' ' + name(o));
      };
    return s;
  }

  // Kinds are resolved here, unlike touch names and pictures, so they have to be registered before
  // the screen that places them.
  void screen(const std::string& name, const std::vector<Place>& places) {
    Screen s;
    s.name = name;
    for (const Place& p : places) {
      Placement pl;
      pl.kind = registry_.find(p.kind);
      if (pl.kind == kNone) throw std::logic_error("no kind " + p.kind);
      pl.x = p.x;
      pl.y = p.y;
      pl.depth = p.depth;
      pl.xscale = pl.yscale = p.scale;
      s.instances.push_back(pl);
    }
    content_.screens.push_back(std::move(s));
  }

  // Builds the world on first use, starting on the first screen.
  World& world(std::optional<std::uint64_t> seed = 1) {
    // The seed counts on the call that builds the world; later calls return the same world and
    // ignore it. For another seed, call world(seed) before anything else that needs the world.
    if (!world_) {
      content_.index();
      // One entry for each registered kind, so the kind ids can index it below.
      content_.kind_picture.assign(registry_.size(), kNone);
      for (const auto& [k, pic] : kind_pictures_)
        content_.kind_picture[k] = pic.empty() ? kNone : content_.picture_id(pic);
      if (!registry_.bind(content_).empty()) throw std::logic_error("bind failed");
      // Stored before it is started, because the callbacks below write their notes through world_
      // and may already be called during start().
      world_ = std::make_unique<World>(content_, registry_,
                                       Services{this, nullptr, nullptr, nullptr, this}, seed);
      world_->start(start_);
    }
    return *world_;
  }
  void start_on(const std::string& screen) {
    // An unknown name leaves the start as it was, and a name used twice picks the later screen.
    // Call this after adding the screens and before the world is built.
    for (size_t i = 0; i < content_.screens.size(); ++i)
      if (content_.screens[i].name == screen) start_ = static_cast<ScreenId>(i);
  }

  // Runs frames until frame `last` has run.
  void run_to(std::int64_t last) {
    // Does nothing when the world is already at or past that frame, and stops early when the app
    // ends.
    World& w = world();
    while (w.frame() < last && !w.ended()) w.run_frame(*this);
  }
  // Queues the event for a later frame to handle. As a first call it also builds the world, with
  // seed 1.
  void down(double x, double y) { world().queue_pointer({PointerEvent::Type::down, x, y}); }
  void up(double x, double y) { world().queue_pointer({PointerEvent::Type::up, x, y}); }
  void move(double x, double y) { world().queue_pointer({PointerEvent::Type::move, x, y}); }

  void note(const World& w, const std::string& text) {
    log.push_back(std::to_string(w.frame()) + ' ' + text);
  }
  std::string name(const Instance& i) const { return registry_.name(i.kind()); }
  KindId id(const std::string& kind) const { return registry_.find(kind); }
  ClipId clip(const std::string& name) const { return content_.clip_id(name); }
  ScreenId screen_id(const std::string& name) const { return content_.screen_id(name); }
  const Content& content() const { return content_; }
  const Registry& registry() const { return registry_; }

  // AudioPlayer, WorldObserver, Painter.
  void play(ClipId c, int priority) override {
    note(*world_, "play " + content_.clips[c].name + ' ' + std::to_string(priority));
  }
  void stop(ClipId c) override { note(*world_, "stop " + content_.clips[c].name); }
  void stop_all() override { note(*world_, "stopall"); }
  void screen_started(ScreenId s) override { note(*world_, "screen " + content_.screens[s].name); }
  void app_ended() override { note(*world_, "end"); }
  // Adds to drawn_x frame after frame; a test that wants one frame's pictures clears it before
  // running that frame.
  void picture(PictureId, int, double x, double, double, double) override { drawn_x.push_back(x); }
  void canvas(CanvasId, const Canvas&, double, double) override {}

  std::vector<std::string> log;
  std::vector<double> drawn_x;  // x of each picture drawn, in draw order

 private:
  // Members are destroyed in reverse order, so world_ goes before the scripts, registry and
  // content its instances use. Keep world_ below them.
  Content content_;
  Registry registry_;
  std::deque<Script> scripts_;
  std::vector<std::pair<KindId, std::string>> kind_pictures_;
  std::unique_ptr<World> world_;
  ScreenId start_ = 0;
};

}  // namespace ts::test
