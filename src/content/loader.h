// Reads the content folder, checks it whole, and binds the kinds' names to it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runtime/content_model.h"
#include "runtime/registry.h"

namespace ts {

struct LoadResult {
  std::optional<Content> content;    // set only when there is no error
  std::vector<std::string> errors;   // one line each: file: place: fault
};

// Loads `dir`/content.json and the files it lists; then binds the registry.
LoadResult load_content(const std::filesystem::path& dir, Registry& registry);

// The path of `relative` inside `dir`, or nothing when it would leave it.
std::optional<std::filesystem::path> inside(const std::filesystem::path& dir,
                                            const std::string& relative);

}  // namespace ts
