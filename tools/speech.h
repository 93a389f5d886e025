// The voices that speak the clips: which synthesiser says a clip's words, with
// what settings, and how its silence is shaped. The settings are data
// (tools/voices/voices.json).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "wav_shaping.h"

namespace clips {

struct Voice {
  std::vector<std::string> program;  // with {text}, {wav} and {lexicon} to fill in
  std::filesystem::path lexicon;     // empty: none
  Shaping shaping;  // applied to what the program writes
  std::map<std::string, std::string> spoken;  // words on screen -> text said
  std::string stamp;  // changes with the program, the shaping or the lexicon's text
};

class Voices {
 public:
  // Reads <dir>/voices.json; on a fault returns nothing and sets `error`.
  static std::optional<Voices> load(const std::filesystem::path& dir, std::string& error);

  const Voice* find(const std::string& name) const;

 private:
  std::map<std::string, Voice> voices_;
};

// The text the voice says for a clip's words.
std::string spoken_text(const Voice& voice, const std::string& words);

// The command that speaks the text file into the WAV file.
std::vector<std::string> speech_command(const Voice& voice, const std::filesystem::path& text,
                                        const std::filesystem::path& wav);

}  // namespace clips
