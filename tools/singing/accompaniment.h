// A soft accompaniment rendered from the song's chords: a plucked bass note at
// each chord and the chord's notes, higher up, picked one a beat.
#pragma once

#include "runtime/song.h"
#include "singing/wav.h"

namespace ts::singing {

Sound accompaniment(const Song& song, int rate, double seconds);

}  // namespace ts::singing
