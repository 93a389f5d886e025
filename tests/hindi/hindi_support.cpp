/*
 * Cuts traces down to their sound lines and reads kind and screen names out of the loaded content,
 * so the Hindi tests share one meaning of sound, speaker and lesson screen.
 */
#include "hindi_support.h"

#include <regex>

namespace ts::test {

Lines sounds_from(const Lines& trace, std::int64_t frame) {
  // The whole line must match, and stoll then reads just the leading frame number.
  static const std::regex sound("[0-9]+ (play|stop|stopall)( .*)?");
  Lines out;
  for (const auto& l : trace)
    if (std::regex_match(l, sound) && std::stoll(l) >= frame) out.push_back(l);
  return out;
}

std::vector<std::string> kinds_on(const std::string& screen) {
  const Content& c = real().content;
  std::vector<std::string> out;
  for (const auto& p : c.screens.at(c.screen_id(screen)).instances) out.push_back(real().registry.name(p.kind));
  return out;
}

bool hindi_speaker(const std::string& kind) {
  return (kind.rfind("obj_hindi_", 0) == 0 || kind.rfind("ob_hindi_", 0) == 0) &&
         kind.rfind("obj_hindi_btn_", 0) != 0;
}

const std::vector<std::string>& hindi_screens() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<std::string> names = [] {
    static const std::regex lesson(
        "rm_hindi_(achulu|hallulu|phonics)_[0-9]+|rm_hindi_matras_[0-9]+|rm_tracing_hindi_numbers_[0-9]+|rm_letters_menu");
    std::vector<std::string> out;
    for (const auto& s : real().content.screens)
      if (std::regex_match(s.name, lesson)) out.push_back(s.name);
    return out;
  }();
  return names;
}

}  // namespace ts::test
