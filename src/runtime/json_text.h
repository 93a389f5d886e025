// JSON text from outside, read whole or refused with the place and the fault.
// Values nest at most kMaxJsonDepth levels deep, so nothing that walks them
// later (copying, printing, comparing) recurses far; every number fits a
// double; no object gives one key twice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ts {

inline constexpr int kMaxJsonDepth = 32;

struct JsonRead {
  std::optional<nlohmann::json> value;  // set when the text is good
  std::string where;                    // a JSON pointer to the fault; "" for the whole text
  std::string fault;                    // one line
};

JsonRead read_json(std::string_view text);

// A key written as one step of a JSON pointer ("~" as "~0", "/" as "~1").
std::string pointer_part(const std::string& key);

}  // namespace ts
