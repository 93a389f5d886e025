/*
 * Sums note and chord lengths in beats, and finds the line sung at a given time by walking the
 * lines' end times.
 */
#include "runtime/song.h"

namespace ts {

namespace {

template <class T>
double total_beats(const std::vector<T>& items) {
  double sum = 0;
  for (const T& item : items) sum += item.beats;
  return sum;
}

}  // namespace

double SongLine::beats() const { return total_beats(notes); }

double Song::intro_beats() const { return total_beats(intro); }

double Song::line_start(size_t index) const {
  double beats = intro_beats();
  for (size_t i = 0; i < index && i < lines.size(); ++i) beats += lines[i].beats();
  return beats;
}

// A time exactly on a boundary belongs to the line that starts there, since each end is exclusive.
int Song::line_at(double at) const {
  double start = seconds(intro_beats());
  if (at < start) return -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    start += seconds(lines[i].beats());
    if (at < start) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace ts
