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

// The folder where the build puts the icons the content names.
std::filesystem::path built_icons();

// Loads `dir`/content.json and the files it lists; then binds the registry.
// A drawing's icon "set:name" is `icons`/set/name.svg, listed in `icons`/icons.txt;
// the icons of the set "local" are `dir`/icons/name.svg.
LoadResult load_content(const std::filesystem::path& dir, Registry& registry,
                        const std::filesystem::path& icons = built_icons());

// The path of `relative` inside `dir`, or nothing when it would leave it.
std::optional<std::filesystem::path> inside(const std::filesystem::path& dir,
                                            const std::string& relative);

}  // namespace ts
