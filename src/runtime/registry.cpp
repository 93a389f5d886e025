/*
 * Keeps the registered kinds in a list, where a kind's position is its id, and resolves the names
 * they refer to. bind() passes one Resolver to each binder in turn; it looks names up in the
 * content or the registry and collects a message for each miss instead of stopping. Bind after
 * adding the kinds, since one may refer to a kind registered later.
 */
#include "runtime/registry.h"

#include <stdexcept>

#include "runtime/content_model.h"

namespace ts {

Resolver::Resolver(const Content& content, const Registry& registry)
    : content_(content), registry_(registry) {}

void Resolver::error(const std::string& message) {
  errors_.push_back(context_.empty() ? message : context_ + ": " + message);
}

void Resolver::operator()(ScreenRef& ref) {
  // An empty reference is skipped without an error.
  if (ref.empty()) return;
  ref.id = content_.screen_id(ref.name);
  if (ref.id == kNone) error("unknown screen \"" + ref.name + "\"");
}

void Resolver::operator()(ClipRef& ref) {
  if (ref.empty()) return;
  ref.id = content_.clip_id(ref.name);
  if (ref.id == kNone) error("unknown clip \"" + ref.name + "\"");
}

void Resolver::operator()(KindRef& ref) {
  if (ref.empty()) return;
  ref.id = registry_.find(ref.name);
  if (ref.id == kNone) error("unknown kind \"" + ref.name + "\"");
}

void Resolver::operator()(PictureRef& ref) {
  if (ref.empty()) return;
  ref.id = content_.picture_id(ref.name);
  if (ref.id == kNone) error("unknown picture \"" + ref.name + "\"");
}

void Registry::add(std::string name, Binder bind, Maker make) {
  if (ids_.count(name)) throw std::logic_error("kind registered twice: " + name);
  // The size before push_back is the new entry's position. The name is copied here because the
  // next line moves it.
  ids_.emplace(name, static_cast<KindId>(entries_.size()));
  entries_.push_back({std::move(name), std::move(bind), std::move(make)});
}

KindId Registry::find(std::string_view name) const {
  auto it = ids_.find(std::string(name));
  return it == ids_.end() ? kNone : it->second;
}

std::vector<std::string> Registry::bind(const Content& content) {
  Resolver resolver(content, *this);
  for (auto& e : entries_) {
    // Kinds added without a binder hold an empty function, which would throw if called.
    if (!e.bind) continue;
    resolver.set_context("kind " + e.name);
    e.bind(resolver);
  }
  return resolver.errors();
}

}  // namespace ts
