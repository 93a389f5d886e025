/*
 * Builds a small world from rows of screens and clips, feeds it pointer events by frame, and keeps
 * a text trace of what it plays, stops and shows. A test registers its kinds and names their
 * pictures first; building then makes the content, binds the registry to it, creates the world and
 * starts screen 0. Pointer events only wait in a map until the frames they belong to are run. One
 * recorder serves as both audio player and observer, so sound and screen lines share a single
 * order that the trace queries filter.
 */
#include "stage.h"

#include <gtest/gtest.h>

#include <sstream>


namespace ts::test {

namespace {

class NullPainter : public Painter {
 public:
  void picture(PictureId, int, double, double, double, double) override {}
  void canvas(CanvasId, const Canvas&, double, double) override {}
};

}  // namespace

// With no world attached the frame reads -1.
std::string Recorder::frame() const { return std::to_string(world ? world->frame() : -1); }

void Recorder::play(ClipId clip, int priority) {
  lines.push_back(frame() + " play " + content->clips[clip].name + " " + std::to_string(priority));
}

void Recorder::stop(ClipId clip) { lines.push_back(frame() + " stop " + content->clips[clip].name); }

void Recorder::stop_all() { lines.push_back(frame() + " stopall"); }

void Recorder::screen_started(ScreenId screen) {
  lines.push_back(frame() + " screen " + content->screens[screen].name);
}

void Stage::make_content(const std::vector<ScreenSpec>& screens,
                         const std::vector<std::string>& clips) {
  content_ = Content{};
  content_.pictures.push_back({"box", 100, 100, 50, 50, {}});
  content_.pictures.push_back({"wall", 1400, 20, 700, 10, {}});
  for (const auto& c : clips) content_.clips.push_back({c, c, "en", "", {}});
  // The index comes before the picture lookups below, and again at the end once the screens are
  // in.
  content_.index();
  // Picture 0 is "box", so a kind with no entry in the picture map shows the box.
  content_.kind_picture.assign(registry.size(), 0);
  for (const auto& [kind, picture] : pictures) {
    // A picture given for a kind that was not registered is skipped.
    const KindId k = registry.find(kind);
    if (k != kNone) content_.kind_picture[k] = content_.picture_id(picture);
  }
  for (const auto& s : screens) {
    Screen screen;
    screen.name = s.name;
    for (const auto& p : s.placed) {
      const KindId k = registry.find(p.kind);
      // A failed expectation does not stop the function: the row still goes in, with kNone as its
      // kind.
      EXPECT_NE(k, kNone) << "unregistered kind " << p.kind;
      screen.instances.push_back({k, p.x, p.y, p.scale, p.scale, p.depth, kNone});
    }
    content_.screens.push_back(std::move(screen));
  }
  content_.index();
}

std::vector<std::string> Stage::bind_errors(const std::vector<ScreenSpec>& screens,
                                            const std::vector<std::string>& clips) {
  make_content(screens, clips);
  return registry.bind(content_);
}

void Stage::build(const std::vector<ScreenSpec>& screens, const std::vector<std::string>& clips,
                  std::uint64_t seed) {
  const auto errors = bind_errors(screens, clips);
  // Binding errors fail the test, but the world is still made.
  for (const auto& e : errors) ADD_FAILURE() << e;
  recorder_.content = &content_;
  Services services;
  services.audio = &recorder_;
  services.observer = &recorder_;
  world_ = std::make_unique<World>(content_, registry, services, seed);
  // Attached before the start, so that lines from the first screen can read the frame.
  recorder_.world = world_.get();
  world_->start(0);
}

void Stage::down(std::int64_t frame, double x, double y) {
  // Events of one frame keep the order in which they were added, since a multimap holds equal keys
  // in insertion order.
  input_.emplace(frame, PointerEvent{PointerEvent::Type::down, x, y});
}

void Stage::up(std::int64_t frame, double x, double y) {
  input_.emplace(frame, PointerEvent{PointerEvent::Type::up, x, y});
}

void Stage::move(std::int64_t frame, double x, double y) {
  input_.emplace(frame, PointerEvent{PointerEvent::Type::move, x, y});
}

void Stage::tap(std::int64_t frame, double x, double y) {
  down(frame, x, y);
  up(frame + 1, x, y);
}

void Stage::run_to(std::int64_t last) {
  NullPainter painter;
  while (world_->frame() < last && !world_->ended()) {
    // Events are queued just before their frame runs; one given for a frame already run is not
    // delivered. From frame 9, a run to 11 runs 10 and 11.
    const std::int64_t next = world_->frame() + 1;
    auto [from, to] = input_.equal_range(next);
    for (auto it = from; it != to; ++it) world_->queue_pointer(it->second);
    world_->run_frame(painter);
  }
}

Instance* Stage::first(const std::string& kind) const {
  const KindId k = registry.find(kind);
  return k == kNone ? nullptr : world_->first(k);
}

int Stage::count(const std::string& kind) const {
  const KindId k = registry.find(kind);
  return k == kNone ? 0 : world_->count(k);
}

std::vector<std::string> Stage::at(std::int64_t frame) const {
  std::vector<std::string> out;
  // The space keeps frame 1 from matching the lines of frame 11.
  const std::string prefix = std::to_string(frame) + " ";
  for (const auto& l : trace())
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

std::vector<std::string> Stage::verb(const std::string& v) const {
  std::vector<std::string> out;
  for (const auto& l : trace()) {
    std::istringstream in(l);
    std::string frame, word;
    in >> frame >> word;
    // Whole words are compared, so "stop" leaves out "stopall".
    if (word == v) out.push_back(l);
  }
  return out;
}

std::string Stage::screen_name() const { return content_.screens[world_->screen()].name; }

}  // namespace ts::test
