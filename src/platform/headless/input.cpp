/*
 * Turns an input script into a list of InputLine, reading it line by line. Each line is a frame
 * number, a verb and the arguments of that verb; blank lines and # comments are passed over. The
 * first fault ends the parse and leaves a script with an error and no lines, so a caller never
 * gets half a script. Frame numbers may repeat but not go back, which run_headless relies on when
 * it takes the lines in order.
 */
#include "platform/headless/input.h"

#include <cmath>
#include <sstream>

#include "runtime/json_text.h"
#include "runtime/shown_text.h"

namespace ts {

namespace {

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// The record of an `ad` line without its comment: a `#` inside a string is
// not one.
std::string without_comment(const std::string& rest) {
  bool in_string = false, escaped = false;
  for (size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    // The character after a backslash is skipped, so in "a\"#b" the inner quote doesn't close the
    // string and the # stays part of it.
    if (escaped) escaped = false;
    else if (in_string && c == '\\') escaped = true;
    else if (c == '"') in_string = !in_string;
    else if (c == '#' && !in_string) return rest.substr(0, i);
  }
  return rest;
}

enum class Read { line, end, too_long };

// One line of at most kMaxLineBytes, without its newline.
Read read_line(std::istream& in, std::string& line) {
  line.clear();
  // Reads from the buffer directly to stop at the length limit, so the end-of-file bit has to be
  // set by hand.
  std::streambuf* buf = in.rdbuf();
  if (!buf) return Read::end;
  // Whether this call has consumed a character tells a last line without a newline, which still
  // counts, from the real end.
  for (bool any = false;; any = true) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return any ? Read::line : Read::end;
    }
    if (c == '\n') return Read::line;
    // Tested after the newline, so a line of exactly kMaxLineBytes is still accepted. The rest of
    // a longer line stays unread, which is harmless as the caller stops there.
    if (line.size() == kMaxLineBytes) return Read::too_long;
    line.push_back(static_cast<char>(c));
  }
}

// A frame number: digits only, at most kMaxFrame.
enum class Frame { good, bad, too_late };
Frame parse_frame(const std::string& text, std::int64_t& out) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return Frame::bad;
  const auto first = text.find_first_not_of('0');
  // More than ten digits after the leading zeros are refused before std::stoll, which throws on
  // overflow. Zeros in front don't count: 0007 reads as 7, and all zeros as 0.
  if (first != std::string::npos && text.size() - first > 10) return Frame::too_late;
  out = first == std::string::npos ? 0 : std::stoll(text.substr(first));
  return out > kMaxFrame ? Frame::too_late : Frame::good;
}

}  // namespace

InputScript parse_input(std::istream& in, const std::string& name) {
  InputScript script;
  std::string raw;
  int number = 0;
  std::int64_t last = -1;
  // Names the place as file:line and drops the lines gathered so far.
  auto fail = [&](const std::string& why) {
    script.error = name + ":" + std::to_string(number) + ": " + why;
    script.lines.clear();
    return script;
  };
  for (Read got; (got = read_line(in, raw)) != Read::end;) {
    // Counted before blank and comment lines are skipped, so errors give the line's real place in
    // the file.
    ++number;
    if (got == Read::too_long)
      return fail("line longer than " + std::to_string(kMaxLineBytes) + " bytes");
    std::istringstream words(raw);
    std::string frame_text, verb;
    if (!(words >> frame_text) || frame_text[0] == '#') continue;
    InputLine line;
    switch (parse_frame(frame_text, line.frame)) {
      case Frame::bad:
        return fail("expected a frame number, found " + quote(frame_text));
      case Frame::too_late:
        return fail("frame " + quote(frame_text) + " is past the last frame, " + std::to_string(kMaxFrame));
      case Frame::good:
        break;
    }
    // Equal numbers pass, so several events can share one frame; since last starts at -1, frame 0
    // is fine as the first.
    if (line.frame < last) return fail("frame " + std::to_string(line.frame) + " comes after frame " + std::to_string(last));
    last = line.frame;
    if (!(words >> verb) || verb[0] == '#') return fail("missing verb");
    std::string rest;
    std::getline(words, rest);
    if (const auto hash = verb.find('#'); hash != std::string::npos) {
      verb.resize(hash);  // "5 dump# note"
      rest.clear();
    }
    if (verb == "ad") {
      // The record gets its own comment stripping, because cutting at the first #, as the other
      // verbs do below, would break a string that contains one.
      JsonRead record = read_json(trim(without_comment(rest)));
      if (!record.value) {
        std::string why = "the ad record is not valid JSON";
        // Only a refusal that isn't a plain syntax error names the place inside the record, with /
        // for an empty one.
        if (record.fault.rfind("not valid JSON", 0) != 0)
          why = "the ad record is refused at " + (record.where.empty() ? "/" : shown(record.where, 160)) +
                ": " + record.fault;
        return fail(why);
      }
      line.verb = InputLine::Verb::ad;
      line.record = std::move(*record.value);
    } else {
      const auto hash = rest.find('#');
      if (hash != std::string::npos) rest.resize(hash);
      std::istringstream args(rest);
      if (verb == "down" || verb == "up" || verb == "move") {
        line.verb = verb == "down" ? InputLine::Verb::down
                    : verb == "up" ? InputLine::Verb::up
                                   : InputLine::Verb::move;
        std::string extra;
        if (!(args >> line.x >> line.y) || !std::isfinite(line.x) || !std::isfinite(line.y))
          return fail(verb + " needs X and Y");
        // A third word is an error: down 10 20 30 fails on 30.
        if (args >> extra) return fail("unexpected " + quote(extra));
      } else if (verb == "dump") {
        line.verb = InputLine::Verb::dump;
        if (!trim(rest).empty()) return fail("dump takes nothing");
      } else if (verb == "canvas") {
        line.verb = InputLine::Verb::canvas;
        // Inner spaces survive, so a file name may contain them, but a # would already have ended
        // it.
        line.file = trim(rest);
        if (line.file.empty()) return fail("canvas needs a file name");
      } else {
        return fail("unknown verb " + quote(verb));
      }
    }
    script.lines.push_back(std::move(line));
  }
  return script;
}

}  // namespace ts
