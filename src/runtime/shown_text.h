// Text from outside made safe for a one-line message: cut to a short prefix,
// with control bytes and bytes that are not UTF-8 written as \xNN.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ts {

std::string shown(std::string_view text, std::size_t limit = 60);

// The same, in double quotes.
std::string quote(std::string_view text, std::size_t limit = 60);

}  // namespace ts
