/*
 * Loads named voices from JSON, checking each entry strictly, and turns a chosen voice into a
 * command line. Loading is all or nothing: the first bad entry fails the whole file with a message
 * naming the voice. The stamp made for each voice on loading lets a caller notice that its
 * settings or lexicon have changed. Running the command and shaping its output are left to the
 * caller.
 */
#include "speech.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace clips {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Unsigned arithmetic wraps on overflow, which the hash relies on. Taking each char as unsigned
// keeps bytes above 127 from sign-extending into the upper bits. The result has no leading zeros,
// so its length can vary.
std::string hex_fnv1a(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  std::ostringstream out;
  out << std::hex << h;
  return out.str();
}

std::optional<std::string> read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // An unreadable file gives nothing, while an empty one gives an empty string; the callers report
  // only the first as unreadable.
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// One voice's entry, or a one-line reason it is not one.
std::optional<Voice> parse_voice(const fs::path& dir, const std::string& name, const json& v,
                                 std::string& error) {
  const std::string where = (dir / "voices.json").string() + ": voice \"" + name + "\"";
  auto bad = [&](const std::string& what) {
    error = where + ": " + what;
    return std::nullopt;
  };
  if (!v.is_object()) return bad("is not an object");
  // Unknown keys are refused so that a misspelt setting is reported rather than silently ignored.
  for (const auto& [key, _] : v.items())
    if (key != "program" && key != "lexicon" && key != "lead_seconds" && key != "tail_seconds" &&
        key != "peak_db" && key != "spoken")
      return bad("unknown key \"" + key + "\"");
  Voice voice;
  if (!v.contains("program") || !v["program"].is_array() || v["program"].empty())
    return bad("\"program\" must be a list of strings, the first the synthesiser");
  for (const auto& a : v["program"]) {
    if (!a.is_string()) return bad("\"program\" must be a list of strings");
    voice.program.push_back(a);
  }
  std::string lexicon_text;
  if (v.contains("lexicon")) {
    if (!v["lexicon"].is_string()) return bad("\"lexicon\" must be a file name");
    // A relative name is taken from the folder of voices.json; an absolute path replaces that
    // folder.
    voice.lexicon = dir / v["lexicon"].get<std::string>();
    auto text = read_text(voice.lexicon);
    if (!text) return bad("cannot read the lexicon " + voice.lexicon.string());
    lexicon_text = *text;
  }
  // Pairs each key with its inclusive range and the Shaping field it fills. A peak_db of -3 is
  // stored, while 3 is refused. A new numeric setting needs a row here and its key in the list of
  // known keys above.
  const struct {
    const char* key;
    double low, high;
    std::optional<double> Shaping::*field;
  } numbers[] = {{"lead_seconds", 0, 5, &Shaping::lead_seconds},
                 {"tail_seconds", 0, 5, &Shaping::tail_seconds},
                 {"peak_db", -40, 0, &Shaping::peak_db}};
  for (const auto& n : numbers) {
    // An absent key leaves the field empty, which tells shape_wav to skip that step; this differs
    // from giving 0.
    if (!v.contains(n.key)) continue;
    const json& x = v[n.key];
    if (!x.is_number() || x.get<double>() < n.low || x.get<double>() > n.high)
      return bad(std::string("\"") + n.key + "\" must be a number from " + json(n.low).dump() +
                 " to " + json(n.high).dump());
    voice.shaping.*n.field = x.get<double>();
  }
  if (v.contains("spoken")) {
    if (!v["spoken"].is_object()) return bad("\"spoken\" must map words to the text said");
    for (const auto& [words, said] : v["spoken"].items()) {
      if (!said.is_string() || said.get<std::string>().empty())
        return bad("\"spoken\" \"" + words + "\" must be a text to say");
      voice.spoken[words] = said;
    }
  }
  json settings = v;  // each clip's own spoken text is stamped with the clip
  settings.erase("spoken");
  // The JSON library keeps object keys sorted, so reordering or reindenting the entry leaves the
  // stamp alone, while editing the lexicon's text changes it even under the same file name.
  voice.stamp = hex_fnv1a(settings.dump() + '\n' + lexicon_text);
  return voice;
}

}  // namespace

std::optional<Voices> Voices::load(const fs::path& dir, std::string& error) {
  const fs::path file = dir / "voices.json";
  auto text = read_text(file);
  if (!text) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  // With exceptions turned off, broken JSON comes back as a discarded value, which the object
  // check below also catches.
  const json all = json::parse(*text, nullptr, false);
  if (!all.is_object()) {
    error = file.string() + ": not a JSON object";
    return std::nullopt;
  }
  Voices voices;
  for (const auto& [name, v] : all.items()) {
    auto voice = parse_voice(dir, name, v, error);
    if (!voice) return std::nullopt;
    voices.voices_[name] = std::move(*voice);
  }
  return voices;
}

// The pointer leads into this object's map, so it must not outlive it. An unknown name gives null.
const Voice* Voices::find(const std::string& name) const {
  auto it = voices_.find(name);
  return it == voices_.end() ? nullptr : &it->second;
}

// Only a match of the whole text counts: an entry for one word does not change a longer phrase
// containing it.
std::string spoken_text(const Voice& voice, const std::string& words) {
  auto it = voice.spoken.find(words);
  return it == voice.spoken.end() ? words : it->second;
}

// A placeholder is filled in only when it is the entire argument; one such as "--out={wav}" is
// passed on unchanged. Without a lexicon, {lexicon} becomes an empty argument.
std::vector<std::string> speech_command(const Voice& voice, const fs::path& text,
                                        const fs::path& wav) {
  std::vector<std::string> args;
  for (const std::string& a : voice.program) {
    if (a == "{text}") args.push_back(text.string());
    else if (a == "{wav}") args.push_back(wav.string());
    else if (a == "{lexicon}") args.push_back(voice.lexicon.string());
    else args.push_back(a);
  }
  return args;
}

}  // namespace clips
