// Loading content: the real content whole, and broken folders each refused
// with one clear line and exit status 2, before any frame runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "content/loader.h"
#include "support/scenario.h"

namespace ts::test {
namespace {

namespace fs = std::filesystem;

// Checks what the rest of the program can count on after a load: screen names are unique, ids are
// positions in their lists, and each reference points at something that exists.
TEST(RealContent, LoadsWhole) {
  const RealContent& r = real();
  const Content& c = r.content;
  ASSERT_FALSE(c.screens.empty());
  std::set<std::string> names;
  for (const Screen& s : c.screens) {
    EXPECT_TRUE(names.insert(s.name).second) << s.name;
    // The distance from the start of the list is the screen's position, which must be its id.
    EXPECT_EQ(c.screen_id(s.name), &s - c.screens.data());
    for (const Placement& p : s.instances) {
      // Kinds must lie within the registry. A picture may be kNone, otherwise it must lie within
      // the picture list.
      EXPECT_TRUE(p.kind >= 0 && p.kind < r.registry.size()) << s.name;
      EXPECT_TRUE(p.picture == kNone || p.picture < static_cast<int>(c.pictures.size())) << s.name;
    }
  }
  for (const Clip& clip : c.clips) {
    // Each term counts as 0 or 1, so the sum is 1 only when a clip has exactly one of words, a
    // sound or a song.
    EXPECT_EQ(!clip.words.empty() + !clip.sound.empty() + clip.sung(), 1) << clip.name;
    EXPECT_TRUE(clip.voice == "en" || clip.voice == "hi") << clip.name;
  }
  // One entry for each registered kind, so a kind id can index this list directly.
  EXPECT_EQ(c.kind_picture.size(), static_cast<size_t>(r.registry.size()));

  // --list-screens prints the same order.
  const Process p = run_binary({"--list-screens"});
  ASSERT_EQ(p.status, 0) << p.err;
  std::string expected;
  // The expected text has the position, a space and the name on each line, such as "0 rm_one".
  for (size_t i = 0; i < c.screens.size(); ++i)
    expected += std::to_string(i) + " " + c.screens[i].name + "\n";
  EXPECT_EQ(p.out, expected);
}

// A picture under a word shows the thing itself: a plain shape (or an emoji that
// is one) stands only for a shape or a colour.
TEST(RealContent, PicturesOfThingsAreNoBareShapes) {
  // Words for which a bare shape is the right picture. They are in lower case because the word is
  // lowered before the lookup.
  const std::set<std::string> shape_words = {
      "circle", "rectangle", "square", "triangle", "heart", "oval", "rhombus", "star",
      "red", "blue", "green", "yellow", "orange", "pink", "purple", "brown", "black", "white", "grey",
      "shapes"};
  // Matches an icon whose name ends in a shape, with any words before it: "noto:red-heart" matches
  // and "noto:red-apple" does not. An ending such as "-pointed-up" is allowed for.
  const std::regex geometric(
      R"(^[a-z-]+:([a-z]+-)*(circle|square|diamond|triangle|heart|rectangle)(-pointed-(up|down))?$)");
  int words = 0;
  for (const Picture& picture : real().content.pictures)
    for (const Drawing& d : picture.frames) {
      // The caption is the word under the picture; a drawing without one is judged by its text.
      std::string word = d.caption.empty() ? d.text : d.caption;
      // A drawing with no word has nothing to compare, and one with only a word shows neither a
      // shape nor an icon.
      if (word.empty() || (d.shape.empty() && d.icon.empty())) continue;
      // The character is taken as unsigned because tolower is undefined for negative values, which
      // bytes beyond ASCII can be.
      std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
      ++words;
      if (shape_words.count(word)) continue;
      EXPECT_EQ(d.shape, "") << picture.name << " shows \"" << word << "\" as a shape";
      EXPECT_FALSE(std::regex_match(d.icon, geometric))
          << picture.name << " shows \"" << word << "\" as " << d.icon;
    }
  // Guards against passing without having checked anything: if the content stopped giving captions
  // or texts, the loop above would skip every drawing and report no fault.
  EXPECT_GT(words, 100);
}

// A content folder written by the test. A text "->outside" makes the file a
// symbolic link to a file outside the folder.
fs::path write_folder(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& files) {
  // The content folder sits one level below the base, so that a file can lie outside it and still
  // be within the test's own temporary folder.
  const fs::path base = fs::path(::testing::TempDir()) / ("ts_content_" + std::to_string(::getpid()) + "_" + name);
  fs::remove_all(base);
  const fs::path dir = base / "content";
  fs::create_directories(dir);
  // This file is valid content, so when a path to it is refused, the reason is where it lies and
  // not what it holds.
  std::ofstream(base / "outside.json") << R"({"screens": [{"name": "rm_out"}]})";
  // "$KIND" stands for the first registered kind, so the cases need not name a kind that might be
  // renamed.
  const std::string kind = real().registry.name(0);
  // Taken by value, because the text is changed below.
  for (auto [path, text] : files) {
    fs::create_directories((dir / path).parent_path());
    if (text == "->outside") {
      fs::create_symlink(base / "outside.json", dir / path);
      continue;
    }
    // Replaces each "$KIND" in turn, searching from the start again; 5 is the length of the mark.
    for (size_t k; (k = text.find("$KIND")) != std::string::npos;) text.replace(k, 5, kind);
    std::ofstream(dir / path) << text;
  }
  return dir;
}

// One broken folder and the message it should bring. The file and pointer give the exact start of
// the line, while the fault needs only to appear somewhere in it.
struct Broken {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
  std::string file;     // the file the message names, inside the folder
  std::string pointer;  // where in it
  std::string fault;    // part of what is wrong
};

// The manifest for cases whose fault lies in a.json, or in how that file is reached.
const std::string kManifest = R"({"files": ["a.json"]})";

// Wraps a list of screens as a whole content file, so that screen n of the list is at
// "/screens/n".
std::string screens(const std::string& list) { return R"({"screens": [)" + list + "]}"; }
// One screen and one sung clip of one line.
std::string song(const std::string& line) {
  // The line is the only one of the only clip, so its faults are at "/clips/0/song/lines/0".
  return R"({"screens": [{"name": "rm_one"}], "clips": [{"name": "snd_a", "song": {"tempo": 100, "lines": [)" +
         line + "]}}]}";
}

// Each case is meant to hold a single fault, since the test wants exactly one line of error. What
// surrounds the fault is therefore kept valid: a clip case, for instance, still has its screen.
std::vector<Broken> broken_cases() {
  const std::string one = screens(R"({"name": "rm_one"})");
  // 1000 arrays inside one another, far past the limit of 32 levels.
  const std::string deep = std::string(1000, '[') + std::string(1000, ']');
  std::string deep_pointer = "/screens/0/instances";
  // The root, the screen list, the screen and its instances make 4 levels, and each "/0" goes one
  // deeper. 29 of them reach level 33, the first one past the limit, so that is where the message
  // must point.
  for (int i = 0; i < 29; ++i) deep_pointer += "/0";
  // A very long name, to check that a message quoting it is cut short.
  const std::string long_name = "rm_" + std::string(30000, 'a');
  // Some values sit just past a border. 1e400 is beyond the largest double, about 1.8e308. The
  // broken file of 13 characters fails at column 14, where it ends. "Twin-kle star" has 3
  // syllables for 2 notes, and "C4:4" lasts 4 beats over 2 beats of chords. In the split series,
  // the fourth screen returns to "rm_x_" after another name came between, so the fault is at
  // "/screens/3". The control byte is expected as the visible text "\x01".
  return {
      {"number_beyond_double",
       {{"content.json", kManifest}, {"a.json", screens(R"({"name": "rm_one", "width": 1e400})")}},
       "a.json", "/screens/0/width", "number out of range"},
      {"manifest_number_beyond_double",
       {{"content.json", R"({"files": ["a.json"], "defaults": {"fps": -1e999}})"}, {"a.json", one}},
       "content.json", "/defaults/fps", "number out of range"},
      {"deep_nesting",
       {{"content.json", kManifest}, {"a.json", screens(R"({"name": "rm_one", "instances": [)" + deep + "]}")}},
       "a.json", deep_pointer, "nested deeper than 32 levels"},
      {"whole_number_beyond_64_bits",
       {{"content.json", kManifest},
        {"a.json", screens(R"({"name": "rm_one", "instances": [{"kind": "$KIND", "x": 1, "y": 2, "depth": 18446744073709551615}]})")}},
       "a.json", "/screens/0/instances/0/depth", "out of range"},
      {"control_byte_in_key",
       {{"content.json", kManifest}, {"a.json", screens(R"({"name": "rm_one", "\u0001x": 1})")}},
       "a.json", "/screens/0/\\x01x", "unknown key"},
      {"series_apart_long_names",
       {{"content.json", kManifest},
        {"a.json", screens(R"({"name": ")" + long_name + R"(1"}, {"name": "rm_other"}, {"name": ")" + long_name + R"(2"})")}},
       "a.json", "/screens/2/name", "breaks its series \"rm_aaa"},
      {"malformed_json", {{"content.json", kManifest}, {"a.json", R"({"screens": [)"}},
       "a.json", "/", "not valid JSON: line 1, column 14"},
      {"manifest_not_json", {{"content.json", "{files"}}, "content.json", "/", "not valid JSON"},
      {"missing_file", {{"content.json", R"({"files": ["a.json", "b.json"]})"}, {"a.json", one}},
       "content.json", "/files/1", "no file or folder \"b.json\""},
      {"unknown_kind",
       {{"content.json", kManifest},
        {"a.json", screens(R"({"name": "rm_one", "instances": [{"kind": "obj_nope", "x": 1, "y": 2}]})")}},
       "a.json", "/screens/0/instances/0/kind", "unknown kind \"obj_nope\""},
      {"unknown_picture",
       {{"content.json", kManifest},
        {"a.json", screens(R"({"name": "rm_one", "instances": [
            {"kind": "$KIND", "x": 1, "y": 2}, {"kind": "$KIND", "x": 1, "y": 2, "picture": "spr_nope"}]})")}},
       "a.json", "/screens/0/instances/1/picture", "unknown picture \"spr_nope\""},
      {"unknown_kind_picture",
       {{"content.json", kManifest}, {"a.json", R"({"kinds": {"$KIND": "spr_nope"}, "screens": [{"name": "rm_one"}]})"}},
       "a.json", "/kinds/$KIND", "unknown picture \"spr_nope\""},
      {"unknown_template",
       {{"content.json", kManifest}, {"a.json", screens(R"({"name": "rm_one", "templates": ["t_nope"]})")}},
       "a.json", "/screens/0/templates/0", "unknown template \"t_nope\""},
      {"duplicate_screen",
       {{"content.json", R"({"files": ["a.json", "b.json"]})"}, {"a.json", one}, {"b.json", one}},
       "b.json", "/screens/0/name", "screen \"rm_one\" defined twice"},
      {"duplicate_key",
       {{"content.json", kManifest},
        {"a.json", R"({"screens": [{"name": "rm_one"}], "pictures": {
            "spr_a": {"width": 1, "height": 1, "draw": {"text": "a"}},
            "spr_a": {"width": 2, "height": 2, "draw": {"text": "b"}}}})"}},
       "a.json", "/pictures/spr_a", "key given twice"},
      {"duplicate_key_in_array",
       {{"content.json", kManifest},
        {"a.json", screens(R"({"name": "rm_one", "instances": [{"kind": "$KIND", "x": 1, "y": 2}]},
                              {"name": "rm_two", "instances": [[], {"kind": "$KIND", "x": 1, "y": 2, "x": 3}]})")}},
       "a.json", "/screens/1/instances/1/x", "key given twice"},
      {"number_out_of_range",
       {{"content.json", kManifest}, {"a.json", screens(R"({"name": "rm_one", "fps": 1000})")}},
       "a.json", "/screens/0/fps", "out of range"},
      {"picture_too_small",
       {{"content.json", kManifest},
        {"a.json", R"({"screens": [{"name": "rm_one"}], "pictures": {"spr_a": {"width": 0, "height": 1, "draw": {"text": "a"}}}})"}},
       "a.json", "/pictures/spr_a/width", "out of range"},
      {"wrong_type",
       {{"content.json", kManifest},
        {"a.json", screens(R"({"name": "rm_one", "instances": [{"kind": "$KIND", "x": "10", "y": 2}]})")}},
       "a.json", "/screens/0/instances/0/x", "expected a number"},
      {"fractional_depth",
       {{"content.json", kManifest},
        {"a.json", screens(R"({"name": "rm_one", "instances": [{"kind": "$KIND", "x": 1, "y": 2, "depth": 1.5}]})")}},
       "a.json", "/screens/0/instances/0/depth", "expected a whole number"},
      {"unknown_key",
       {{"content.json", kManifest}, {"a.json", screens(R"({"name": "rm_one", "colour": "red"})")}},
       "a.json", "/screens/0/colour", "unknown key"},
      {"unknown_manifest_key", {{"content.json", R"({"files": ["a.json"], "extra": 1})"}, {"a.json", one}},
       "content.json", "/extra", "unknown key"},
      {"parent_path", {{"content.json", R"({"files": ["../outside.json"]})"}},
       "content.json", "/files/0", "leaves the content folder"},
      {"parent_inside_path", {{"content.json", R"({"files": ["d/../../outside.json"]})"}, {"d/x.json", one}},
       "content.json", "/files/0", "leaves the content folder"},
      {"absolute_path", {{"content.json", R"({"files": ["/etc/hostname"]})"}},
       "content.json", "/files/0", "leaves the content folder"},
      {"symlink_out", {{"content.json", kManifest}, {"a.json", "->outside"}},
       "content.json", "/files/0", "leaves the content folder"},
      {"symlink_out_in_folder", {{"content.json", R"({"files": ["d/"]})"}, {"d/a.json", one}, {"d/b.json", "->outside"}},
       "content.json", "/files/0", "leaves the content folder"},
      {"series_apart",
       {{"content.json", kManifest},
        {"a.json", screens(R"({"name": "rm_x_1"}, {"name": "rm_x_2"}, {"name": "rm_other"}, {"name": "rm_x_3"})")}},
       "a.json", "/screens/3/name", "breaks its series \"rm_x_\""},
      {"series_backwards",
       {{"content.json", kManifest}, {"a.json", screens(R"({"name": "rm5"}, {"name": "rm4"})")}},
       "a.json", "/screens/1/name", "breaks its series \"rm\""},
      {"no_screens", {{"content.json", kManifest}, {"a.json", R"({"clips": []})"}},
       "content.json", "/files", "the content holds no screen"},
      {"no_files", {{"content.json", R"({"defaults": {"fps": 30}})"}},
       "content.json", "/files", "expected an array of file paths"},
      {"clip_without_words",
       {{"content.json", kManifest}, {"a.json", R"({"screens": [{"name": "rm_one"}], "clips": [{"name": "snd_a"}]})"}},
       "a.json", "/clips/0/words", "a clip needs words"},
      {"clip_with_empty_words",
       {{"content.json", kManifest},
        {"a.json", R"({"screens": [{"name": "rm_one"}], "clips": [{"name": "snd_a", "words": ""}]})"}},
       "a.json", "/clips/0/words", "empty text"},
      {"clip_unknown_sound",
       {{"content.json", kManifest},
        {"a.json", R"({"screens": [{"name": "rm_one"}], "clips": [{"name": "snd_a", "sound": "boing"}]})"}},
       "a.json", "/clips/0/sound", "unknown sound \"boing\" (known: click, drop, cheer)"},
      {"clip_words_and_sound",
       {{"content.json", kManifest},
        {"a.json", R"({"screens": [{"name": "rm_one"}], "clips": [{"name": "snd_a", "words": "a", "sound": "click"}]})"}},
       "a.json", "/clips/0", "a clip has one of words, a sound or a song"},
      {"song_notes_short_of_syllables",
       {{"content.json", kManifest},
        {"a.json", song(R"({"words": "Twin-kle star", "notes": "C4 C4", "chords": "C:2"})")}},
       "a.json", "/clips/0/song/lines/0/notes", "2 notes for 3 syllables"},
      {"song_bad_note",
       {{"content.json", kManifest}, {"a.json", song(R"({"words": "star", "notes": "H4", "chords": "C"})")}},
       "a.json", "/clips/0/song/lines/0/notes", "\"H4\" is no note"},
      {"song_chords_too_short",
       {{"content.json", kManifest}, {"a.json", song(R"({"words": "star", "notes": "C4:4", "chords": "C:2"})")}},
       "a.json", "/clips/0/song/lines/0/chords", "the chords last 2 beats and the notes 4"},
      {"clip_twice",
       {{"content.json", kManifest},
        {"a.json", R"({"screens": [{"name": "rm_one"}], "clips": [{"name": "snd_a", "words": "a"}, {"name": "snd_a", "words": "b"}]})"}},
       "a.json", "/clips/1/name", "defined twice"},
      {"bad_colour",
       {{"content.json", kManifest},
        {"a.json", R"({"screens": [{"name": "rm_one"}], "pictures": {"spr_a": {"width": 1, "height": 1, "draw": {"shape": "circle", "color": "red"}}}})"}},
       "a.json", "/pictures/spr_a/draw/color", "expected a colour"},
      {"icon_no_set_has",
       {{"content.json", kManifest},
        {"a.json", R"({"screens": [{"name": "rm_one"}], "pictures": {"spr_a": {"width": 1, "height": 1, "draw": {"icon": "noto:no-such-thing"}}}})"}},
       "a.json", "/pictures/spr_a/draw/icon", "unknown icon \"noto:no-such-thing\""},
      {"icon_without_set",
       {{"content.json", kManifest},
        {"a.json", R"({"screens": [{"name": "rm_one"}], "pictures": {"spr_a": {"width": 1, "height": 1, "frames": [{"icon": "red-apple"}]}}})"}},
       "a.json", "/pictures/spr_a/frames/0/icon", "unknown icon"},
      {"icon_leaving_the_folder",
       {{"content.json", kManifest},
        {"a.json", R"({"screens": [{"name": "rm_one"}], "pictures": {"spr_a": {"width": 1, "height": 1, "draw": {"icon": "local:../a"}}}})"}},
       "a.json", "/pictures/spr_a/draw/icon", "unknown icon"},
      {"own_icon_missing",
       {{"content.json", kManifest},
        {"a.json", R"({"screens": [{"name": "rm_one"}], "pictures": {"spr_a": {"width": 1, "height": 1, "draw": {"icon": "local:papaya"}}}})"}},
       "a.json", "/pictures/spr_a/draw/icon", "unknown icon"},
  };
}

// Runs the real program on each folder, so the exit status and both output streams are checked
// along with the loader's message.
TEST(BrokenContent, EachFaultIsOneClearLineAndExitTwo) {
  for (const Broken& b : broken_cases()) {
    SCOPED_TRACE(b.name);
    const fs::path dir = write_folder(b.name, b.files);
    // The pointer is copied because the case is const, and a kind's name can be part of it.
    std::string pointer = b.pointer;
    if (auto k = pointer.find("$KIND"); k != std::string::npos) pointer.replace(k, 5, real().registry.name(0));
    // The line starts with the file's full path, then the pointer, each followed by a colon and a
    // space.
    const std::string place = (dir / b.file).string() + ": " + pointer + ": ";
    // The trace run and the screen list refuse alike.
    for (const auto& mode : {std::vector<std::string>{"--headless", "--frames", "1"}, {"--list-screens"}}) {
      std::vector<std::string> args = {"--content", dir.string()};
      args.insert(args.end(), mode.begin(), mode.end());
      const Process p = run_binary(args);
      EXPECT_EQ(p.status, 2);
      EXPECT_EQ(p.out, "");  // nothing ran
      // Exactly one line break: a second error, or a name printed with a break in it, would make
      // more.
      EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err.substr(0, 500);
      // Finding the place at position 0 means that the message starts with it.
      EXPECT_EQ(p.err.rfind(place, 0), 0u) << p.err.substr(0, 500);
      EXPECT_NE(p.err.find(b.fault), std::string::npos) << p.err.substr(0, 500);
      // Beyond the place, the message has fewer than 300 characters, so the case with names of
      // 30000 letters cannot print one whole. The texts shown on failure are cut for the same
      // reason.
      EXPECT_LT(p.err.size(), place.size() + 300) << p.err.substr(0, 500);
    }
  }
}

// The counterpart of the refused long names: with nothing between them, the two names ending in 1
// and 2 form a proper series and load. Length alone is no fault.
TEST(HostileContent, LongScreenNamesInASeriesLoad) {
  const std::string name = "rm_" + std::string(30000, 'a');
  const fs::path dir = write_folder(
      "long_names", {{"content.json", kManifest},
                     {"a.json", screens(R"({"name": ")" + name + R"(1"}, {"name": ")" + name + R"(2"})")}});
  // An empty registry is enough, as the screens place no instances.
  Registry registry;
  const LoadResult r = load_content(dir, registry);
  // The error is read only when the load has failed, and is cut because it could quote the long
  // name.
  ASSERT_TRUE(r.content) << r.errors.front().substr(0, 300);
  EXPECT_EQ(r.content->screens.size(), 2u);
}

// With no folder there is no pointer to give, so the message is checked only for the path of the
// manifest that could not be found.
TEST(BrokenContent, AMissingFolderIsRefused) {
  const Process p = run_binary({"--content", "/nonexistent/ts", "--headless", "--frames", "1"});
  EXPECT_EQ(p.status, 2);
  EXPECT_EQ(p.out, "");
  EXPECT_NE(p.err.find("/nonexistent/ts/content.json"), std::string::npos) << p.err;
}

// A family whose table names a screen, a clip, a kind and a picture.
struct Naming : Instance {
  struct Params {
    // The default is a screen that the test folder has, so a row setting only another field brings
    // no second error. The other references start empty, and an empty one is accepted.
    ScreenRef screen = "rm_one";
    ClipRef clip = {};
    KindRef kind = {};
    PictureRef picture = {};
  };
  // The parameters are not kept: only the resolving of their names is tested, and no instance has
  // to do anything.
  explicit Naming(const Params&) {}
  // Passes each reference to the resolver, which looks up the name and reports one it does not
  // know. A reference left out here would go unchecked.
  static void resolve(Params& p, Resolver& r) {
    r(p.screen);
    r(p.clip);
    r(p.kind);
    r(p.picture);
  }
};

TEST(BrokenContent, KindTablesNamingMissingThingsAreRefused) {
  // The folder loads by itself, so an error can come only from the kind's table.
  const fs::path dir = write_folder("bind", {{"content.json", kManifest},
                                             {"a.json", R"({"screens": [{"name": "rm_one"}],
                                                "clips": [{"name": "snd_a", "words": "a"}]})"}});
  struct Case {
    Naming::Params params;
    std::string fault;
  } cases[] = {
      {{.screen = "rm_nope"}, "kind obj_naming: unknown screen \"rm_nope\""},
      {{.clip = "snd_nope"}, "kind obj_naming: unknown clip \"snd_nope\""},
      {{.kind = "obj_nope"}, "kind obj_naming: unknown kind \"obj_nope\""},
      {{.picture = "spr_nope"}, "kind obj_naming: unknown picture \"spr_nope\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // A new registry for each case, so that a row from an earlier case cannot add its own error.
    Registry registry;
    registry.add_family<Naming>("obj_naming", c.params);
    LoadResult r = load_content(dir, registry);
    EXPECT_FALSE(r.content);
    ASSERT_EQ(r.errors.size(), 1u);
    // The whole message is compared. A fault in a kind's table has no place in a content file, so
    // it is given under the manifest, with the kind's name instead of a pointer.
    EXPECT_EQ(r.errors[0], (dir / "content.json").string() + ": " + c.fault);
  }
  Registry good;
  // A kind may name itself, which shows that names are looked up once the kind is registered. The
  // picture is left empty and the load still succeeds.
  good.add_family<Naming>("obj_naming", {.clip = "snd_a", .kind = "obj_naming"});
  LoadResult r = load_content(dir, good);
  ASSERT_TRUE(r.content);
  EXPECT_TRUE(r.errors.empty());
}

TEST(Inside, PathsStayInTheFolder) {
  // "l.json" lies in the folder by name, but is a link to the file outside.
  const fs::path dir = write_folder("inside", {{"content.json", kManifest}, {"a.json", "{}"}, {"l.json", "->outside"}});
  EXPECT_TRUE(inside(dir, "a.json"));
  EXPECT_TRUE(inside(dir, "sub/new.json"));  // not there yet, but inside
  // "../content/a.json" would come back to a file that is in the folder, and is refused all the
  // same. The link is refused for where it leads, and the empty path and the absolute one are
  // refused too.
  for (const char* bad : {"", "..", "../content/a.json", "/etc/hostname", "l.json", "sub/../../x"})
    EXPECT_FALSE(inside(dir, bad)) << bad;
}

}  // namespace
}  // namespace ts::test
