// Small helpers for the Hindi scenarios.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace ts::test {

using Lines = std::vector<std::string>;

// Sound lines (play, stop, stopall) from `frame` on, in trace order.
Lines sounds_from(const Lines& trace, std::int64_t frame);

// The kind names placed on a screen, in placement order.
std::vector<std::string> kinds_on(const std::string& screen);

// True for the kinds of this section that speak (everything named obj_hindi_ or
// ob_hindi_ but the menu buttons).
bool hindi_speaker(const std::string& kind);

// Every Hindi lesson screen with the letters menu, in screen order.
const std::vector<std::string>& hindi_screens();

}  // namespace ts::test
