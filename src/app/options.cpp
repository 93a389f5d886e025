/*
 * Reads the arguments from left to right into an Options, stopping at the first one that is
 * unknown or has a missing or unusable value. Rules that link several options are checked after
 * the loop, so the order on the command line does not matter. A fault is returned as text in
 * error, and the options beside it may then be only partly filled.
 */
#include "app/options.h"

#include "platform/headless/input.h"
#include "runtime/shown_text.h"

namespace ts {

namespace {

template <class T>
bool parse_whole(const std::string& text, T& out, bool allow_zero) {
  // Digits only, checked first because stoull would also accept leading spaces and a sign, and
  // would wrap "-1" round to a huge number.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  try {
    // Text beyond 64 bits throws and is refused. For a signed T, 9223372036854775808 fits stoull
    // but turns negative here, and the out > 0 test refuses it when zero is not allowed.
    out = static_cast<T>(std::stoull(text));
  } catch (const std::exception&) {
    return false;
  }
  return allow_zero || out > 0;
}

}  // namespace

ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions r;
  Options& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it, so the loop does not read it as an option. The
    // value is taken whatever it looks like: "--start --headless" asks for a screen named
    // "--headless".
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        r.error = "option " + a + " needs a value";
        return false;
      }
      if (args[i + 1].empty()) {
        r.error = "option " + a + " needs a value, not an empty text";
        return false;
      }
      into = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--list-screens") {
      o.list_screens = true;
    } else if (a == "--content") {
      if (!value(o.content_dir)) return r;
    } else if (a == "--start") {
      if (!value(o.start)) return r;
    } else if (a == "--input") {
      if (!value(o.input)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--frames") {
      if (!value(v)) return r;
      std::int64_t n = 0;
      if (!parse_whole(v, n, false) || n > kMaxFrame) {
        r.error = "--frames needs a whole number from 1 to " + std::to_string(kMaxFrame) + ", not " + quote(v);
        return r;
      }
      o.frames = n;
    } else if (a == "--seed") {
      if (!value(v)) return r;
      std::uint64_t n = 0;
      if (!parse_whole(v, n, true)) {
        r.error = "--seed needs a whole number, not " + quote(v);
        return r;
      }
      o.seed = n;
    } else {
      r.error = "unknown option " + quote(a);
      return r;
    }
  }
  // Each failing check overwrites the one before. A screenshot asked for with --headless and no
  // --frames therefore reports the --headless conflict.
  if (!o.screenshot.empty() && !o.frames) r.error = "--screenshot needs --frames N";
  if (!o.screenshot.empty() && o.headless) r.error = "--screenshot needs the real renderer, not --headless";
  if (!o.input.empty() && !o.headless) r.error = "--input works with --headless";
  return r;
}

}  // namespace ts
