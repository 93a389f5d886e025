/*
 * Writes a song as nested JSON arrays under three named keys, with pairs in place of objects for
 * chords, words and notes.
 */
#include "singing/song_json.h"

namespace ts::singing {

namespace {

nlohmann::json chords_json(const std::vector<SongChord>& chords) {
  // Starts as an explicit array so that a song with no intro gives [] and not null.
  nlohmann::json out = nlohmann::json::array();
  for (const SongChord& c : chords) out.push_back({c.tones, c.beats});
  return out;
}

}  // namespace

nlohmann::json song_json(const Song& song) {
  nlohmann::json lines = nlohmann::json::array();
  for (const SongLine& line : song.lines) {
    nlohmann::json words = nlohmann::json::array(), notes = nlohmann::json::array();
    for (const SungWord& w : line.words) words.push_back({w.text, w.syllables});
    for (const SongNote& n : line.notes) notes.push_back({n.pitch, n.beats});
    lines.push_back({words, notes, chords_json(line.chords)});
  }
  return {{"tempo", song.tempo}, {"intro", chords_json(song.intro)}, {"lines", lines}};
}

}  // namespace ts::singing
