// The song's words, notes and beats as Festival's singing mark-up; the voice
// starts at once (the intro is left to the accompaniment).
#pragma once

#include <string>

#include "runtime/song.h"

namespace ts::singing {

std::string singing_markup(const Song& song);
double note_frequency(int midi);

}  // namespace ts::singing
