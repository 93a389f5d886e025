// The headless trace contract: the command line, input lines and output lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "platform/headless/headless.h"
#include "support/rig.h"
#include "support/scenario.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// An ad record nested `depth` levels deep.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(CommandLine, BadArgumentsAndInputGiveOneLineAndExitTwo) {
  // A directory stands in for an input that exists but cannot be read as a file.
  const std::string dir = ::testing::TempDir();
  // Two bytes that cannot be printed, which the message must show as \x01 and \xff, and enough
  // letters that it must also be cut short.
  const std::string long_verb = "\x01\xff" + std::string(5000, 'w');
  // The limits are tried on both sides where it matters: frame 1000000000 is accepted and
  // 1000000001 refused, 32 nested levels pass and 30000 do not. The good run with one frame and a
  // dump at frame 1000000000 shows that late input does not lengthen a run of a given length.
  // /dev/zero never ends and has no newline, so reading must stop at the line limit instead of
  // waiting for the end.
  struct Case {
    std::vector<std::string> args;
    std::string input;  // standard input, with "--input -"
    int status;
    std::string fault;  // the start of the one line on stderr; none when the run is good
  } cases[] = {
      {{"--bogus"}, "", 2, "unknown option \"--bogus\""},
      {{"--headless", "--frames"}, "", 2, "option --frames needs a value"},
      {{"--headless", "--frames", "0"}, "", 2, "--frames needs a whole number from 1 to 1000000000, not \"0\""},
      {{"--headless", "--frames", "12x"}, "", 2, "--frames needs a whole number"},
      {{"--headless", "--frames", "99999999999999999999999"}, "", 2, "--frames needs a whole number"},
      {{"--headless", "--frames", "1000000001"}, "", 2, "--frames needs a whole number from 1 to 1000000000"},
      {{"--headless", "--seed", "-3"}, "", 2, "--seed needs a whole number"},
      {{"--headless", "--start", "rm_nope"}, "", 2, "unknown screen \"rm_nope\""},
      {{"--headless", "--input", "/nonexistent/input.txt"}, "", 2, "cannot read input file \"/nonexistent/input.txt\""},
      {{"--headless", "--input", dir}, "", 2, "cannot read input file"},
      {{"--input", "-"}, "", 2, "--input works with --headless"},
      {{"--headless", "--start", ""}, "", 2, "option --start needs a value, not an empty text"},
      {{"--headless", "--content", ""}, "", 2, "option --content needs a value, not an empty text"},
      {{"--headless", "--input", ""}, "", 2, "option --input needs a value, not an empty text"},
      {{"--screenshot", "", "--frames", "1"}, "", 2, "option --screenshot needs a value, not an empty text"},
      {{"--headless", "--start", "rm_\x01" + std::string(5000, 'x')}, "", 2, "unknown screen \"rm_\\x01xxx"},
      {{"--headless", "--input", "-"}, "1 dump\n5 wiggle 1 2\n", 2, "stdin:2: unknown verb \"wiggle\""},
      {{"--headless", "--input", "-"}, "1 " + long_verb + "\n", 2, "stdin:1: unknown verb \"\\x01\\xffwww"},
      {{"--headless", "--input", "-"}, "x down 1 2\n", 2, "stdin:1: expected a frame number, found \"x\""},
      {{"--headless", "--input", "-"}, "-1 dump\n", 2, "stdin:1: expected a frame number"},
      {{"--headless", "--input", "-"}, "1 dump\n9223372036854775807 dump\n", 2,
       "stdin:2: frame \"9223372036854775807\" is past the last frame, 1000000000"},
      {{"--headless", "--input", "-"}, "1000000001 dump\n", 2, "stdin:1: frame \"1000000001\" is past the last frame"},
      {{"--headless", "--frames", "1", "--input", "-"}, "1000000000 dump\n", 0, ""},
      {{"--headless", "--input", "-"}, "3\n", 2, "stdin:1: missing verb"},
      {{"--headless", "--input", "-"}, "3 down 1\n", 2, "stdin:1: down needs X and Y"},
      {{"--headless", "--input", "-"}, "3 up 1 2 3\n", 2, "stdin:1: unexpected \"3\""},
      {{"--headless", "--input", "-"}, "3 move a b\n", 2, "stdin:1: move needs X and Y"},
      {{"--headless", "--input", "-"}, "3 move 1e400 1\n", 2, "stdin:1: move needs X and Y"},
      {{"--headless", "--input", "-"}, "3 dump now\n", 2, "stdin:1: dump takes nothing"},
      {{"--headless", "--input", "-"}, "3 canvas\n", 2, "stdin:1: canvas needs a file name"},
      {{"--headless", "--input", "-"}, "3 ad {\"type\": \n", 2, "stdin:1: the ad record is not valid JSON"},
      {{"--headless", "--input", "-"}, "3 ad {\"n\": 1e400}\n", 2,
       "stdin:1: the ad record is refused at /n: number out of range"},
      {{"--headless", "--input", "-"}, "3 ad " + nested(30000) + "\n", 2,
       "stdin:1: the ad record is refused at /0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0: "
       "nested deeper than 32 levels"},
      {{"--headless", "--frames", "5", "--input", "-"}, "3 ad " + nested(32) + "\n", 0, ""},
      {{"--headless", "--input", "-"}, "3 ad {\"a\": 1, \"a\": 2}\n", 2,
       "stdin:1: the ad record is refused at /a: key given twice"},
      {{"--headless", "--input", "-"}, "1 dump\n2 move " + std::string(100000, '1'), 2,
       "stdin:2: line longer than 65536 bytes"},
      {{"--headless", "--input", "/dev/zero"}, "", 2, "/dev/zero:1: line longer than 65536 bytes"},
      {{"--headless", "--input", "-"}, "# a comment\n\n5 dump\n3 dump\n", 2, "stdin:4: frame 3 comes after frame 5"},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Arguments and input are shortened for the failure text only; the program gets them whole.
    for (const auto& a : c.args) shown += a.substr(0, 40) + " ";
    SCOPED_TRACE(shown + "| " + c.input.substr(0, 60));
    const Process p = run_binary(c.args, c.input);
    EXPECT_EQ(p.status, c.status);
    // A good run may print any trace, so only its silence on stderr is checked before the next
    // case.
    if (c.status == 0) {
      EXPECT_EQ(p.err, "");
      continue;
    }
    EXPECT_EQ(p.out, "");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check; the rest of the message is free.
    EXPECT_EQ(p.err.rfind("tinyscholar: " + c.fault, 0), 0u) << p.err.substr(0, 300);
    // One newline in all, so control bytes in an argument or a verb must not break the message
    // into several lines.
    EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err.substr(0, 300);
    // Holds for the names of 5000 letters too, so what the user typed has to be cut in the
    // message.
    EXPECT_LT(p.err.size(), 300u);
  }
}

TEST(CommandLine, ListScreens) {
  const Process p = run_binary({"--list-screens"});
  ASSERT_EQ(p.status, 0);
  EXPECT_EQ(p.err, "");
  std::istringstream in(p.out);
  int expected = 0;
  const std::regex line("^([0-9]+) (rm[A-Za-z0-9_]*)$");
  // The counter moves on only after a line has passed, so it is both the number expected on the
  // next line and, at the end, the count of lines.
  for (std::string l; std::getline(in, l); ++expected) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(l, m, line)) << l;
    // Numbers must run 0, 1, 2 and so on without a gap, in the order printed.
    EXPECT_EQ(std::stoi(m[1]), expected);
  }
  EXPECT_EQ(expected, static_cast<int>(real().content.screens.size()));
}

TEST(CommandLine, FramesRunsZeroToNMinusOne) {
  // Three frames are 0, 1 and 2. The dump asked for in frame 3 is valid input but lies past the
  // end and must leave no line.
  const Process p = run_binary({"--headless", "--frames", "3", "--input", "-"}, "0 dump\n2 dump\n3 dump\n");
  ASSERT_EQ(p.status, 0) << p.err;
  std::istringstream in(p.out);
  std::string last;
  bool saw0 = false, saw2 = false;
  for (std::string l; std::getline(in, l);) {
    saw0 = saw0 || l.rfind("0 instance ", 0) == 0;
    saw2 = saw2 || l.rfind("2 instance ", 0) == 0;
    last = l;
  }
  EXPECT_TRUE(saw0);
  EXPECT_TRUE(saw2);
  // A frame 3 that ran after all would leave its dump as the last lines, starting with "3 ".
  EXPECT_EQ(last.rfind("2 ", 0), 0u) << last;
}

// A trace of the headless front end on a content built in code.
Lines trace(Rig& rig, const std::string& input, std::optional<std::int64_t> frames = std::nullopt,
            std::optional<std::uint64_t> seed = 1) {
  rig.world();  // indexes and binds the content
  HeadlessRun run;
  run.frames = frames;
  // Fixed at 1 unless a test asks otherwise; an empty value leaves the run without a given seed.
  run.seed = seed;
  std::istringstream in(input);
  run.input = parse_input(in, "test");
  // A mistake in a test's own input is reported here rather than as a puzzling trace further on.
  EXPECT_EQ(run.input.error, "");
  std::ostringstream out;
  EXPECT_EQ(run_headless(rig.content(), rig.registry(), run, out), 0);
  Lines lines;
  std::istringstream split(out.str());
  for (std::string l; std::getline(split, l);) lines.push_back(l);
  return lines;
}

// obj_tick plays snd_a in every frame.
void ticking(Rig& rig) {
  // One line for each frame makes the last line of the trace tell which frame ran last. The
  // handler keeps a reference to the rig, so the rig must outlive the run.
  rig.kind("obj_tick", {.hooks = kHookStep, .step = [&rig](World& w, Instance&) { w.play(rig.clip("snd_a"), 0); }});
  rig.screen("rm_a", {{"obj_tick", 0, 0}});
}

TEST(Trace, RunLength) {
  struct Case {
    const char* name;
    std::string input;
    // Empty stands for a command line without --frames.
    std::optional<std::int64_t> frames;
    std::string last;
  } cases[] = {
      {"--frames N runs frames 0 to N-1", "", 5, "4 play snd_a 0"},
      {"--frames wins over later input", "9 dump\n", 5, "4 play snd_a 0"},
      {"without --frames and without input: 600 frames", "", std::nullopt, "599 play snd_a 0"},
      {"without --frames: 600 frames past the last input line", "3 move 1 1\n10 move 2 2 # last\n",
       std::nullopt, "610 play snd_a 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case, since ticking adds its kind and screen to the one it is given.
    Rig rig;
    ticking(rig);
    // Without a frame count the run goes on for 600 frames after the last input line: input in
    // frame 10 makes 610 the last frame, and no input at all makes it 599.
    const Lines t = trace(rig, c.input, c.frames);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), "0 screen rm_a");
    EXPECT_EQ(t.back(), c.last);
  }
}

TEST(Trace, TheAppEndingEndsTheRun) {
  Rig rig;
  rig.kind("obj_tick", {.hooks = kHookStep, .step = [&rig](World& w, Instance&) { w.play(rig.clip("snd_a"), 0); }});
  // The timer set in frame 0 runs out in frame 3 and ends the app there.
  rig.kind("obj_close", {.create = [](World& w, Instance& i) { w.set_timer(i, 0, 3); },
                         .timer = [](World& w, Instance&, int) { w.end_app(); }});
  rig.screen("rm_a", {{"obj_close", 0, 0}, {"obj_tick", 0, 0}});
  // Frame 3 has no play line, so the end comes before obj_tick's step of that frame. Neither the
  // 100 frames allowed nor the dump asked for in frame 50 keeps the run going.
  EXPECT_EQ(trace(rig, "50 dump\n", 100),
            (Lines{"0 screen rm_a", "0 play snd_a 0", "1 play snd_a 0", "2 play snd_a 0", "3 end"}));
}

TEST(Trace, DumpFormat) {
  Rig rig;
  // Creation runs after the layout's values are set, so these scales replace the 3 and -1 that the
  // second obj_d is placed with.
  rig.kind("obj_d", {.create = [](World&, Instance& i) {
                       i.xscale = 1.3;
                       i.yscale = 0.7;
                       i.depth = -5;
                     },
                     .describe = [](Fields& f, const Instance&) {
                       f.add("n", 2.5);
                       f.add("flag", true);
                       f.add("name", std::string("abc"));
                     }});
  // Destroyed while it is being created, so it must not appear in the dump.
  rig.kind("obj_gone", {.create = [](World& w, Instance& i) { w.destroy(i); }});
  // Has no picture, so its box shrinks to the point where it stands.
  rig.kind("obj_bare", {}, "");
  rig.screen("rm_a", {{"obj_d", 10.5, -2}, {"obj_gone", 0, 0}, {"obj_bare", 1.0 / 3, 7}, {"obj_d", 200, 200, 3, -1}});
  // A # starts a comment even when it touches the word before it.
  const Lines t = trace(rig, "1 move 5 5# comments anywhere\n2 dump# the screen\n", 3);
  // Numbers are cut to three decimals, so a third prints as 0.333, and true prints as 1. The box
  // follows the scale: 50 to each side times 1.3 around x 10.5 gives -54.5 to 75.5, and 50 times
  // 0.7 around y -2 gives -37 to 33.
  EXPECT_EQ(t, (Lines{
                   "0 screen rm_a",
                   "2 instance obj_d x=10.5 y=-2 xscale=1.3 yscale=0.7 depth=-5 bbox=-54.5,-37,75.5,33 n=2.5 flag=1 name=abc",
                   "2 instance obj_bare x=0.333 y=7 xscale=1 yscale=1 depth=0 bbox=0.333,7,0.333,7",
                   "2 instance obj_d x=200 y=200 xscale=1.3 yscale=0.7 depth=-5 bbox=135,165,265,235 n=2.5 flag=1 name=abc",
               }));
}

TEST(Trace, AdRecordsKeepAHashInsideAString) {
  Rig rig;
  // Logs the record as it arrives, so the trace shows exactly what was left after the comment was
  // taken off.
  rig.kind("obj_ads", {.hooks = kHookAsync, .async = [](World& w, Instance&, const nlohmann::json& r) {
                         w.log().log(r.dump());
                       }});
  rig.screen("rm_a", {{"obj_ads", 0, 0}});
  // A # inside a JSON string belongs to the record, while one after the record starts a comment,
  // with or without a space. The first record comes back with n before type because nlohmann::json
  // keeps object keys sorted.
  const Lines t = trace(rig,
                        "2 ad {\"type\": \"a#b\", \"n\": 1}   # the event\n"
                        "3 ad {\"type\":\"x\"}#no space\n"
                        "4 ad [1, \"#\"]\n",
                        6);
  EXPECT_EQ(t, (Lines{"0 screen rm_a", "2 log {\"n\":1,\"type\":\"a#b\"}", "3 log {\"type\":\"x\"}",
                      "4 log [1,\"#\"]"}));
}

// obj_dice draws every frame, plays the clip it drew, and sometimes reseeds.
void dice(Rig& rig) {
  // Each frame draws in several ways, so a single draw out of step would change the rest of the
  // trace. The reseed comes in about one frame of fifty, roughly a hundred times in a run of 5000.
  rig.kind("obj_dice", {.hooks = kHookStep, .step = [](World& w, Instance&) {
                          const int d = w.random().range(0, 2);
                          w.play(d, w.random().choose({0, 1, 10}));
                          if (w.random().range(1, 50) == 1) w.random().reseed();
                        }});
  rig.screen("rm_a", {{"obj_dice", 0, 0}});
}

std::size_t hash_of(std::optional<std::uint64_t> seed) {
  Rig rig;
  dice(rig);
  std::string all;
  // The newline keeps the borders between lines in the hashed text.
  for (const auto& l : trace(rig, "", 5000, seed)) all += l + "\n";
  return std::hash<std::string>{}(all);
}

TEST(Trace, ASeedMakesALongRandomRunRepeatable) {
  // Equal hashes need the reseeds inside the run to be repeatable as well, not only the first
  // seed.
  EXPECT_EQ(hash_of(11), hash_of(11));
  EXPECT_NE(hash_of(11), hash_of(12));
  // Without a given seed, two runs must not come out alike.
  EXPECT_NE(hash_of(std::nullopt), hash_of(std::nullopt));
}

}  // namespace
}  // namespace ts::test
