#pragma once

#include <filesystem>
#include <optional>

#include "runtime/content_model.h"
#include "runtime/registry.h"

namespace ts {

// Every section's kinds, in one visible list.
void register_all(Registry& registry);

// For the build tools: registers every kind and loads the content folder. On a
// fault it prints each error line to stderr and returns nothing.
std::optional<Content> load_with_all_kinds(const std::filesystem::path& dir, Registry& registry);

}  // namespace ts
