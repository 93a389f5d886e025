// A song as JSON, to tell when a sung clip's tune has changed.
#pragma once

#include <nlohmann/json.hpp>

#include "runtime/song.h"

namespace ts::singing {

nlohmann::json song_json(const Song& song);

}  // namespace ts::singing
