// A sung clip's tune: its lines, each with the notes of its syllables and the
// chords under them, and the times at which the lines are sung.
#pragma once

#include <string>
#include <vector>

namespace ts {

inline constexpr int kRest = -1;

struct SongNote {
  int pitch = kRest;  // a MIDI note number (60 is middle C), or kRest
  double beats = 1;
  bool operator==(const SongNote&) const = default;
};

struct SongChord {
  std::vector<int> tones;  // MIDI note numbers, the root first
  double beats = 1;
  bool operator==(const SongChord&) const = default;
};

// One word as sung: its text without punctuation, and how many syllables it has.
struct SungWord {
  std::string text;
  int syllables = 1;
  bool operator==(const SungWord&) const = default;
};

struct SongLine {
  std::string text;  // as shown: the words without syllable marks
  std::vector<SungWord> words;
  std::vector<SongNote> notes;  // one per syllable, and the rests
  std::vector<SongChord> chords;
  double beats() const;
  bool operator==(const SongLine&) const = default;
};

struct Song {
  double tempo = 100;  // beats a minute
  std::vector<SongChord> intro;  // played before the first line is sung
  std::vector<SongLine> lines;

  double seconds(double beats) const { return beats * 60.0 / tempo; }
  double intro_beats() const;
  // Beats from the clip's start to the start of line `index`; the line count
  // gives the end of the last line.
  double line_start(size_t index) const;
  // The line sung `seconds` after the clip's start, or -1 in the intro and after the end.
  int line_at(double seconds) const;
  bool operator==(const Song&) const = default;
};

}  // namespace ts
