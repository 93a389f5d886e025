// The content as the build packs it: checked once from the JSON, then read
// back at start without parsing or checking it again.
#pragma once

#include <filesystem>
#include <string>

#include "content/loader.h"

namespace ts {

// The packed bytes of loaded content. Kinds are stored by name, so a pack
// stays right for a program whose kinds are registered in another order.
std::string pack_content(const Content& content, const Registry& registry);

// Reads a file written from pack_content and binds the registry, as
// load_content does. A damaged file or a kind this program lacks is an error.
LoadResult load_packed_content(const std::filesystem::path& file, Registry& registry);

}  // namespace ts
