/*
 * Plays scenarios through the headless runner inside the test process and takes the resulting
 * trace apart as text. Input text is parsed and run on the loaded content, and the captured output
 * is split into lines for the filters and the dump parser. Helpers that aim at an instance first
 * make a run of their own to dump its screen, then write input lines for the caller's run. Runs
 * share one loaded copy of the content unless the caller passes its own. The real binary goes
 * through the shell and temporary files instead.
 */
#include "support/scenario.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/register_all.h"
#include "content/loader.h"
#include "platform/headless/headless.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace ts::test {

std::unique_ptr<RealContent> load_real() {
  auto r = std::make_unique<RealContent>();
  // The kinds have to be registered first, as the loader is given the registry to work with.
  register_all(r->registry);
  auto result = load_content(TS_CONTENT_DIR, r->registry);
  // Joins the loader's errors into one exception, so a failing test shows them together.
  if (!result.content) {
    std::string all;
    for (const auto& e : result.errors) all += e + "\n";
    throw std::runtime_error("the real content does not load:\n" + all);
  }
  r->content = std::move(*result.content);
  return r;
}

const RealContent& real() {
  // Loaded on the first call and never deleted, so the reference holds until the process ends. If
  // loading throws, the next call tries again.
  static RealContent* loaded = load_real().release();
  return *loaded;
}

std::vector<std::string> run(const std::string& input, const RunOptions& options) {
  // Uses the shared copy, so kinds that remember state carry it from one run to the next. Pass a
  // load_real() copy to start afresh.
  return run(real(), input, options);
}

std::vector<std::string> run(const RealContent& r, const std::string& input,
                             const RunOptions& options) {
  HeadlessRun h;
  if (!options.start.empty()) {
    h.start = r.content.screen_id(options.start);
    // A misspelt screen name stops the test here instead of reaching the runner as kNone.
    if (h.start == kNone) throw std::runtime_error("no screen " + options.start);
  }
  h.frames = options.frames;
  h.seed = options.seed;
  h.skip_idle = options.skip_idle;
  h.frames_skipped = options.frames_skipped;
  std::istringstream in(input);
  h.input = parse_input(in, "scenario");
  if (!h.input.error.empty()) throw std::runtime_error(h.input.error);
  std::ostringstream out;
  run_headless(r.content, r.registry, h, out);
  std::vector<std::string> lines;
  std::istringstream split(out.str());
  for (std::string l; std::getline(split, l);) lines.push_back(l);
  return lines;
}

std::vector<std::string> lines_at(const std::vector<std::string>& trace, std::int64_t frame) {
  std::vector<std::string> out;
  // The space ends the number: frame 1 looks for "1 " and so passes over "12 play snd_a".
  const std::string prefix = std::to_string(frame) + " ";
  for (const auto& l : trace)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

std::vector<std::string> with_verb(const std::vector<std::string>& trace, const std::string& verb) {
  std::vector<std::string> out;
  for (const auto& l : trace) {
    const auto sp = l.find(' ');
    // Compares the verb with the space after it, so "stop" does not take "5 stopall". The branch
    // below takes a verb that ends its line, such as "5 end".
    if (sp != std::string::npos && l.compare(sp + 1, verb.size() + 1, verb + " ") == 0) out.push_back(l);
    else if (sp != std::string::npos && l.substr(sp + 1) == verb) out.push_back(l);
  }
  return out;
}

bool contains(const std::vector<std::string>& trace, const std::string& line) {
  for (const auto& l : trace)
    if (l == line) return true;
  return false;
}

// A field that is missing and one with an empty value both give "". Of repeated names the first
// wins.
std::string Dumped::field(const std::string& name) const {
  for (const auto& [k, v] : fields)
    if (k == name) return v;
  return "";
}

// Reads lines such as "0 instance obj_a x=10 y=20 bbox=10,20,110,220". Here the box gives cx() 60
// and cy() 120. Names without a member of their own go to fields as text, in line order.
std::vector<Dumped> parse_dump(const std::vector<std::string>& trace) {
  std::vector<Dumped> out;
  for (const auto& l : trace) {
    std::istringstream words(l);
    std::string frame, verb;
    words >> frame >> verb;
    if (verb != "instance") continue;
    Dumped d;
    words >> d.kind;
    for (std::string w; words >> w;) {
      // Splits at the first "=", so a value may hold more of them. Words are cut at blanks, and
      // one without "=" is passed over.
      const auto eq = w.find('=');
      if (eq == std::string::npos) continue;
      const std::string k = w.substr(0, eq), v = w.substr(eq + 1);
      if (k == "x") d.x = std::stod(v);
      else if (k == "y") d.y = std::stod(v);
      else if (k == "xscale") d.xscale = std::stod(v);
      else if (k == "yscale") d.yscale = std::stod(v);
      else if (k == "depth") d.depth = std::stoi(v);
      else if (k == "bbox") std::sscanf(v.c_str(), "%lf,%lf,%lf,%lf", &d.left, &d.top, &d.right, &d.bottom);
      else d.fields.emplace_back(k, v);
    }
    out.push_back(d);
  }
  return out;
}

std::vector<Dumped> dump_screen(const std::string& screen, std::int64_t frame) {
  // Frames run from 0 to N-1, so a dump in frame 3 needs 4 frames. The fixed seed 1 makes repeated
  // dumps comparable.
  return parse_dump(run(std::to_string(frame) + " dump\n", {screen, frame + 1, 1}));
}

std::pair<double, double> centre_of(const std::string& screen, const std::string& kind) {
  // Takes the middle of the box, not x and y, which need not lie in the middle.
  for (const auto& d : dump_screen(screen))
    if (d.kind == kind) return {d.cx(), d.cy()};
  throw std::runtime_error("no " + kind + " on " + screen);
}

std::string tap(const std::string& screen, const std::string& kind, std::int64_t frame) {
  // The place is read at the screen's first frame, whatever the frame of the tap, so this suits
  // instances that have not moved by then.
  auto [x, y] = centre_of(screen, kind);
  return tap_at(x, y, frame);
}

std::vector<Dumped> of_kind(const std::vector<Dumped>& dump, const std::string& kind) {
  std::vector<Dumped> out;
  for (const auto& d : dump)
    if (d.kind == kind) out.push_back(d);
  return out;
}

Dumped only(const std::string& screen, const std::string& kind, std::int64_t frame) {
  auto found = of_kind(dump_screen(screen, frame), kind);
  // EXPECT, because ASSERT cannot be used in a function that returns a value. The test fails but
  // goes on, with a default Dumped when none was found.
  EXPECT_EQ(found.size(), 1u) << kind << " on " << screen;
  return found.empty() ? Dumped{} : found.front();
}

std::string tap_at(double x, double y, std::int64_t frame) {
  std::ostringstream s;
  // tap_at(10, 20, 5) gives "5 down 10 20" and "6 up 10 20". The stream writes six significant
  // digits, so 1234.567 becomes 1234.57.
  s << frame << " down " << x << ' ' << y << '\n' << frame + 1 << " up " << x << ' ' << y << '\n';
  return s.str();
}

std::string drag(double x0, double y0, double x1, double y1, std::int64_t frame) {
  std::ostringstream s;
  s << frame << " down " << x0 << ' ' << y0 << '\n'
    << frame + 1 << " move " << x1 << ' ' << y1 << '\n'
    << frame + 2 << " up " << x1 << ' ' << y1 << '\n';
  return s.str();
}

std::string in_order(const std::string& input) {
  std::vector<std::string> lines;
  std::istringstream split(input);
  for (std::string l; std::getline(split, l);)
    if (!l.empty()) lines.push_back(l);
  // stoll reads the leading frame number and stops at the space, so 9 sorts before 10 as text
  // would not. It throws on a line that does not begin with a number.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return std::stoll(a) < std::stoll(b); });
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

std::vector<std::string> from_frame(const std::vector<std::string>& trace, std::int64_t frame,
                                    const std::string& verb) {
  std::vector<std::string> out;
  for (const auto& l : with_verb(trace, verb))
    if (std::stoll(l) >= frame) out.push_back(l);
  return out;
}

Process run_binary(const std::vector<std::string>& args, const std::string& stdin_text) {
  // The process id keeps test processes running side by side out of each other's files. Calls
  // within one process reuse the names.
  const std::string base = std::string(::testing::TempDir()) + "ts_proc_" + std::to_string(::getpid());
  const std::string in_path = base + ".in", out_path = base + ".out", err_path = base + ".err";
  // The unnamed stream is closed at the end of this statement, so the text is on file before the
  // command reads it.
  std::ofstream(in_path) << stdin_text;
  std::string cmd = "'" TS_TINYSCHOLAR "'";
  for (const auto& a : args) {
    std::string q;
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped one and
    // opens them again: it's becomes 'it'\''s'.
    for (char c : a) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    cmd += " '" + q + "'";
  }
  cmd += " <'" + in_path + "' >'" + out_path + "' 2>'" + err_path + "'";
  Process p;
  const int rc = std::system(cmd.c_str());
  // system() returns a wait status, not the exit code. The -1 stands for a shell that did not exit
  // normally.
  p.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  auto slurp = [](const std::string& path) {
    std::ifstream f(path);
    std::stringstream b;
    b << f.rdbuf();
    return b.str();
  };
  p.out = slurp(out_path);
  p.err = slurp(err_path);
  std::remove(in_path.c_str());
  std::remove(out_path.c_str());
  std::remove(err_path.c_str());
  return p;
}

}  // namespace ts::test
