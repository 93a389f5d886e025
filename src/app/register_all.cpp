/*
 * Collects the kinds of all six sections in one registry, and for the tools also loads a content
 * folder against it. Registration must come first, because the loader is handed the registry to
 * work with. Error lines are printed before the content, possibly empty, is moved out to the
 * caller.
 */
#include "app/register_all.h"

#include <iostream>

#include "awareness/register_kinds.h"
#include "content/loader.h"
#include "drawing_pad/register_kinds.h"
#include "english/register_kinds.h"
#include "frame/register_kinds.h"
#include "hindi/register_kinds.h"
#include "numbers_maths/register_kinds.h"

namespace ts {

void register_all(Registry& registry) {
  frame::register_kinds(registry);
  numbers_maths::register_kinds(registry);
  english::register_kinds(registry);
  awareness::register_kinds(registry);
  hindi::register_kinds(registry);
  drawing_pad::register_kinds(registry);
}

std::optional<Content> load_with_all_kinds(const std::filesystem::path& dir, Registry& registry) {
  register_all(registry);
  auto loaded = load_content(dir, registry);
  for (const auto& e : loaded.errors) std::cerr << e << '\n';
  return std::move(loaded.content);
}

}  // namespace ts
