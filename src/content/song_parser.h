// Reads the tune of a sung clip:
//
//   {"tempo": 100, "intro": "D:4",
//    "lines": [{"words": "Twin-kle, twin-kle, lit-tle star,",
//               "notes": "D3 D3 A3 A3 B3 B3 A3:2", "chords": "D:4 G:2 D:2"}]}
//
// A note is a name, an optional # or b and an octave (C4 is middle C), or r for
// a rest, then :beats (default 1); a chord is a root, an optional m, 7 or m7,
// then :beats. A line has one note per syllable (hyphens part a word's syllables)
// and its chords last as long as its notes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "runtime/song.h"

namespace ts {

// Each fault goes to `error` with its place inside the song (a JSON pointer) and
// the result is empty.
using SongError = std::function<void(const std::string& where, const std::string& fault)>;
std::optional<Song> parse_song(const nlohmann::json& song, const SongError& error);

}  // namespace ts
