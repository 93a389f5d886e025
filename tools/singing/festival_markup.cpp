/*
 * Turns each line of a song into rests and pitched words by walking its notes once, with the words
 * claiming notes in order. Pitches go out as frequencies in hertz, lengths as beats.
 */
#include "singing/festival_markup.h"

#include <cmath>
#include <sstream>

namespace ts::singing {

double note_frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

std::string singing_markup(const Song& song) {
  std::ostringstream x;
  x.precision(6);
  // Festival counts BPM / 50 beats a second.
  x << "<?xml version=\"1.0\"?>\n"
    << "<!DOCTYPE SINGING PUBLIC \"-//SINGING//DTD SINGING mark up//EN\" \"Singing.v0_1.dtd\" []>\n"
    << "<SINGING BPM=\"" << song.tempo * 50.0 / 60.0 << "\">\n";
  for (const SongLine& line : song.lines) {
    size_t n = 0;
    auto rests = [&] {
      for (; n < line.notes.size() && line.notes[n].pitch == kRest; ++n)
        x << "<REST BEATS=\"" << line.notes[n].beats << "\"></REST>\n";
    };
    for (const SungWord& word : line.words) {
      rests();
      std::ostringstream freqs, beats;
      freqs.precision(6);
      // A word takes one note per syllable, so a line needs at least as many sounding notes as
      // syllables. Two syllables on notes 69 and 81 give the frequencies 440,880. Rests are
      // skipped only between words, not inside one.
      for (int s = 0; s < word.syllables; ++s, ++n) {
        if (s) freqs << ',', beats << ',';
        freqs << note_frequency(line.notes[n].pitch);
        beats << line.notes[n].beats;
      }
      x << "<PITCH FREQ=\"" << freqs.str() << "\"><DURATION BEATS=\"" << beats.str() << "\">" << word.text
        << "</DURATION></PITCH>\n";
    }
    rests();
  }
  x << "</SINGING>\n";
  return x.str();
}

}  // namespace ts::singing
