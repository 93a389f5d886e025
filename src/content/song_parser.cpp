/*
 * Turns the JSON of a sung clip into a Song, or into faults sent to the caller. SongReader goes
 * through tempo, intro and lines, splits each text at blanks and matches the notes and chords
 * against patterns. A fault sets failed_ but need not stop the reading, so one run can report
 * several; read() drops the song at the end if the flag is set. Each line is also checked as a
 * whole, notes against syllables and chord beats against note beats.
 */
#include "content/song_parser.h"

#include <cmath>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

namespace ts {

namespace {

using nlohmann::json;

std::vector<std::string> tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// Semitones above the C of the same octave, left unwrapped: Cb gives -1 and B# gives 12.
// note_list() needs that to cross into the next octave, while chords() wraps it. The name must be
// a letter from A to G in either case, which the patterns ensure.
int pitch_class(char name, const std::string& accidental) {
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int pc = kSteps[std::toupper(static_cast<unsigned char>(name)) - 'A'];
  if (accidental == "#") ++pc;
  if (accidental == "b") --pc;
  return pc;
}

// A group the pattern did not match comes in as an empty text and means one beat. The patterns let
// "0" through, so zero is refused here, as is more than 64.
std::optional<double> beats_of(const std::string& text) {
  if (text.empty()) return 1.0;
  const double b = std::stod(text);
  if (!(b > 0 && b <= 64)) return std::nullopt;
  return b;
}

class SongReader {
 public:
  explicit SongReader(const SongError& error) : error_(error) {}

  std::optional<Song> read(const json& j) {
    if (!j.is_object()) return fail("", "expected an object with tempo and lines");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "tempo" && it.key() != "intro" && it.key() != "lines") fault("/" + it.key(), "unknown key");
    Song song;
    if (!j.contains("tempo") || !j["tempo"].is_number()) fault("/tempo", "expected the beats a minute");
    else song.tempo = j["tempo"].get<double>();
    if (!(song.tempo >= 30 && song.tempo <= 300)) fault("/tempo", "tempo out of range (30 to 300)");
    if (j.contains("intro")) song.intro = chords(j["intro"], "/intro");
    if (!j.contains("lines") || !j["lines"].is_array() || j["lines"].empty())
      fault("/lines", "expected an array of lines");
    else
      for (size_t i = 0; i < j["lines"].size(); ++i)
        song.lines.push_back(line(j["lines"][i], "/lines/" + std::to_string(i)));
    if (failed_) return std::nullopt;
    return song;
  }

 private:
  std::optional<Song> fail(const std::string& where, const std::string& what) {
    fault(where, what);
    return std::nullopt;
  }
  void fault(const std::string& where, const std::string& what) {
    failed_ = true;
    error_(where, what);
  }

  std::optional<std::string> text(const json& j, const std::string& key, const std::string& where) {
    if (!j.contains(key)) {
      fault(where + "/" + key, "missing");
      return std::nullopt;
    }
    if (!j[key].is_string() || j[key].get<std::string>().empty()) {
      fault(where + "/" + key, "expected a text");
      return std::nullopt;
    }
    return j[key].get<std::string>();
  }

  SongLine line(const json& j, const std::string& where) {
    SongLine out;
    if (!j.is_object()) {
      fault(where, "expected an object with words, notes and chords");
      return out;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "words" && it.key() != "notes" && it.key() != "chords" && it.key() != "text")
        fault(where + "/" + it.key(), "unknown key");
    // All three texts are read before the test, so each missing one gets its own fault.
    const auto words = text(j, "words", where);
    const auto notes = text(j, "notes", where);
    const auto chord_text = text(j, "chords", where);
    if (!words || !notes || !chord_text) return out;
    int syllables = 0;
    for (const std::string& w : tokens(*words)) {
      SungWord sung;
      sung.syllables = 0;
      std::string shown;
      // "Twin-kle," splits into "Twin" and "kle,": two syllables, shown as "Twinkle," and sung as
      // "Twinkle". Empty parts, as from a double hyphen, add no syllable.
      std::stringstream parts(w);
      for (std::string part; std::getline(parts, part, '-');) {
        if (!part.empty()) ++sung.syllables;
        shown += part;
      }
      for (size_t i = 0; i < shown.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(shown[i]);
        // An apostrophe stays only between other characters: "don't" keeps it, a quote mark at
        // either end goes.
        const bool inner = i > 0 && i + 1 < shown.size();
        if (std::isalpha(c) || (c == '\'' && inner)) sung.text += static_cast<char>(c);
      }
      if (sung.text.empty() || sung.syllables == 0) {
        fault(where + "/words", "\"" + w + "\" is no word to sing");
        return out;
      }
      syllables += sung.syllables;
      out.text += (out.text.empty() ? "" : " ") + shown;
      out.words.push_back(sung);
    }
    if (j.contains("text")) {
      if (auto t = text(j, "text", where)) out.text = *t;
    }
    out.notes = note_list(*notes, where + "/notes");
    int sung_notes = 0;
    for (const SongNote& n : out.notes) sung_notes += n.pitch != kRest;
    // failed_ covers the whole song, so after any fault this count is skipped: a list cut short by
    // a bad token would give a misleading second fault.
    if (!failed_ && sung_notes != syllables)
      fault(where + "/notes", std::to_string(sung_notes) + " notes for " + std::to_string(syllables) +
                                   " syllables");
    out.chords = chords(json(*chord_text), where + "/chords");
    double chord_beats = 0;
    for (const SongChord& c : out.chords) chord_beats += c.beats;
    // Sums of fractions such as 0.1 are inexact in a double, hence the tolerance.
    if (!failed_ && std::abs(chord_beats - out.beats()) > 1e-6)
      fault(where + "/chords", "the chords last " + number(chord_beats) + " beats and the notes " +
                                   number(out.beats()));
    return out;
  }

  static std::string number(double d) {
    std::ostringstream s;
    s << d;
    return s.str();
  }

  std::vector<SongNote> note_list(const std::string& text, const std::string& where) {
    static const std::regex kNote(R"(([A-Ga-g])([#b]?)([0-8])(?::(\d+(?:\.\d+)?))?)");
    static const std::regex kRestNote(R"(r(?::(\d+(?:\.\d+)?))?)");
    std::vector<SongNote> out;
    for (const std::string& t : tokens(text)) {
      std::smatch m;
      std::optional<double> beats;
      SongNote note;
      if (std::regex_match(t, m, kNote)) {
        // C4 gives 12 * 5 + 0 = 60 and F#3 gives 12 * 4 + 6 = 54, the MIDI numbers. A small b in
        // first place is the note B, so "bb3" is B flat: 12 * 4 + 10 = 58.
        note.pitch = 12 * (std::stoi(m[3]) + 1) + pitch_class(m[1].str()[0], m[2]);
        beats = beats_of(m[4]);
      } else if (std::regex_match(t, m, kRestNote)) {
        // Only the beats are set: the pitch stays as a new SongNote has it, and line() counts on
        // that being kRest.
        beats = beats_of(m[1]);
      } else {
        fault(where, "\"" + t + "\" is no note (a note is like C4, F#3:2 or r:1)");
        return out;
      }
      if (!beats) {
        fault(where, "\"" + t + "\": beats out of range");
        return out;
      }
      note.beats = *beats;
      out.push_back(note);
    }
    return out;
  }

  std::vector<SongChord> chords(const json& j, const std::string& where) {
    static const std::regex kChord(R"(([A-G])([#b]?)(m7|m|7)?(?::(\d+(?:\.\d+)?))?)");
    std::vector<SongChord> out;
    if (!j.is_string()) {
      fault(where, "expected a text of chords");
      return out;
    }
    for (const std::string& t : tokens(j.get<std::string>())) {
      std::smatch m;
      if (!std::regex_match(t, m, kChord)) {
        fault(where, "\"" + t + "\" is no chord (a chord is like G, Am:2 or D7:4)");
        return out;
      }
      const auto beats = beats_of(m[4]);
      if (!beats) {
        fault(where, "\"" + t + "\": beats out of range");
        return out;
      }
      // Adding 12 before the remainder keeps it from going negative: Cb gives 11 and root 59, B#
      // gives 0 and root 48. Roots thus lie from 48 to 59.
      const int root = 48 + (pitch_class(m[1].str()[0], m[2]) + 12) % 12;
      const std::string kind = m[3];
      const bool minor = !kind.empty() && kind[0] == 'm';
      // Am:2 has root 57 and the tones 57, 60 and 64 for two beats; D7 has 50, 54 and 57, then 60
      // from the seventh added below.
      SongChord chord{{root, root + (minor ? 3 : 4), root + 7}, *beats};
      if (kind.find('7') != std::string::npos) chord.tones.push_back(root + 10);
      out.push_back(chord);
    }
    return out;
  }

  const SongError& error_;
  bool failed_ = false;
};

}  // namespace

std::optional<Song> parse_song(const json& song, const SongError& error) {
  return SongReader(error).read(song);
}

}  // namespace ts
