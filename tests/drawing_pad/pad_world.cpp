/*
 * Loads a content folder into a World and stands in for its audio player and painter, so that a
 * test can send pointer events and read back what was played and drawn. A pointer event is queued
 * first and handled by the one frame that follows. The list of drawn pictures is emptied before
 * each frame, while the list of plays keeps growing until a test clears it. Construction starts
 * the first screen without running a frame, and throws if the content or the screen is not there.
 */
#include "pad_world.h"

#include <stdexcept>

#include "app/register_all.h"
#include "content/loader.h"
#include "drawing_pad/register_kinds.h"

namespace ts::test {

// loaded_ is declared before world_, so the world is destroyed first, while the registry and
// content it was built on still exist.
struct PadWorld::Loaded {
  Registry registry;
  Content content;
};

PadWorld::PadWorld(const std::string& dir, const std::string& start, bool all_sections)
    : loaded_(std::make_unique<Loaded>()) {
  if (all_sections) register_all(loaded_->registry);
  else drawing_pad::register_kinds(loaded_->registry);
  auto result = load_content(dir, loaded_->registry);
  if (!result.content) throw std::runtime_error("content does not load: " + result.errors.front());
  loaded_->content = std::move(*result.content);
  world_ = std::make_unique<World>(loaded_->content, loaded_->registry,
                                   Services{this, nullptr, nullptr, nullptr, nullptr}, 1);
  const ScreenId first = loaded_->content.screen_id(start);
  if (first == kNone) throw std::runtime_error("no screen " + start);
  world_->start(first);
}

// Defined here because the unique_ptr needs the complete Loaded to delete it, and the header only
// declares that type.
PadWorld::~PadWorld() = default;

void PadWorld::frame() {
  drawn.clear();
  world_->run_frame(*this);
}

void PadWorld::down(double x, double y) {
  world_->queue_pointer({PointerEvent::Type::down, x, y});
  frame();
}

void PadWorld::up(double x, double y) {
  world_->queue_pointer({PointerEvent::Type::up, x, y});
  frame();
}

void PadWorld::move(double x, double y) {
  world_->queue_pointer({PointerEvent::Type::move, x, y});
  frame();
}

void PadWorld::go(const std::string& screen) {
  world_->goto_screen(loaded_->content.screen_id(screen));
  frame();
}

// The cast is unchecked: it relies on obj_notepad being registered as a Notepad.
drawing_pad::Notepad& PadWorld::pad() {
  Instance* inst = world_->first(loaded_->registry.find("obj_notepad"));
  if (!inst) throw std::runtime_error("no pad on this screen");
  return static_cast<drawing_pad::Notepad&>(*inst);
}

Canvas& PadWorld::canvas() {
  Canvas* c = world_->canvas(pad().srf);
  if (!c) throw std::runtime_error("the pad has no canvas");
  return *c;
}

// Matches the text that play() builds from clip name and priority, so snd_button at another
// priority is not counted.
int PadWorld::clicks() const {
  int n = 0;
  for (const auto& p : plays) n += p == "snd_button 1";
  return n;
}

void PadWorld::play(ClipId clip, int priority) {
  plays.push_back(loaded_->content.clips[clip].name + ' ' + std::to_string(priority));
}

void PadWorld::picture(PictureId picture, int frame, double x, double y, double xscale, double) {
  drawn.push_back({loaded_->content.pictures[picture].name, frame, x, y, xscale});
}

}  // namespace ts::test
