// The numbers and maths screens as the content holds them, checked whole.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/scenario.h"

namespace ts::test {
namespace {

const Content& content() { return real().content; }
const std::string& kind_name(KindId id) { return real().registry.name(id); }

// The section's screens, in the order of its files.
const std::vector<std::string>& section_screens() {
  // The lambda runs on the first call and its result is kept, so the directory is read and parsed
  // once per process however many tests ask for the list.
  static const std::vector<std::string> names = [] {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(TS_CONTENT_DIR) / "numbers_maths"))
      if (e.path().extension() == ".json") files.push_back(e.path());
    // directory_iterator gives entries in an unspecified order, so the sort is what makes the list
    // the same on every machine.
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (const auto& f : files) {
      auto doc = nlohmann::json::parse(std::ifstream(f));
      // A file without a "screens" key falls back to an empty array and adds nothing. A screen
      // entry without a string name would throw here.
      for (const auto& s : doc.value("screens", nlohmann::json::array())) out.push_back(s["name"]);
    }
    return out;
  }();
  return names;
}

const Screen& screen(const std::string& name) {
  const ScreenId id = content().screen_id(name);
  // Throwing ends the calling test with the screen's name in the message, and keeps kNone from
  // being used as an index below.
  if (id == kNone) throw std::runtime_error("no screen " + name);
  return content().screens[id];
}

// Unlike screen(), this records a failure and goes on, returning kNone, so one missing screen does
// not hide the checks after it.
int position(const std::string& name) {
  const ScreenId id = content().screen_id(name);
  EXPECT_NE(id, kNone) << name;
  return id;
}

// The pointers lead into s.instances and stay good only while that screen does. The whole kind
// name must match, and a name that stands nowhere gives an empty vector, so a check for absence
// depends on exact spelling.
std::vector<const Placement*> placed(const Screen& s, const std::string& kind) {
  std::vector<const Placement*> out;
  for (const auto& p : s.instances)
    if (kind_name(p.kind) == kind) out.push_back(&p);
  return out;
}

// rfind with position 0 can match only at the start of the name, which makes it a prefix test.
bool has_kind_with_prefix(const Screen& s, const std::string& prefix) {
  for (const auto& p : s.instances)
    if (kind_name(p.kind).rfind(prefix, 0) == 0) return true;
  return false;
}

// The origin is the point of the picture that lands on (x, y), and scaling spreads the picture
// around it. A picture 100 wide with origin_x 50, at x 400 and xscale 2, runs from 400 - 100 = 300
// to 400 + 100 = 500. A negative scale would leave left greater than right.
Box box_of(PictureId picture, double x, double y, double xscale = 1, double yscale = 1) {
  const Picture& pic = content().pictures.at(picture);
  return {x - pic.origin_x * xscale, y - pic.origin_y * yscale,
          x + (pic.width - pic.origin_x) * xscale, y + (pic.height - pic.origin_y) * yscale};
}

// A picture set on the placement wins over the one its kind carries. With neither, the result is a
// default Box.
Box box_of(const Placement& p) {
  const PictureId pic = p.picture != kNone ? p.picture : content().kind_picture.at(p.kind);
  if (pic == kNone) return {};
  return box_of(pic, p.x, p.y, p.xscale, p.yscale);
}

// An unknown kind and a kind without a picture both come back as kNone, so one check by the caller
// covers both.
PictureId picture_of(const std::string& kind) {
  const KindId id = real().registry.find(kind);
  return id == kNone ? kNone : content().kind_picture.at(id);
}

// Checks that the screens named prefix + first .. prefix + last stand one after another.
void expect_series(const std::string& prefix, int first, int last) {
  // Every later screen is measured from the first one: if number 1 stands at position 20, number 4
  // has to stand at 23. A gap, a swap or a foreign screen in between shifts the positions and
  // fails.
  const int start = position(prefix + std::to_string(first));
  for (int n = first + 1; n <= last; ++n)
    EXPECT_EQ(position(prefix + std::to_string(n)), start + (n - first)) << prefix << n;
}

TEST(NumbersContent, EverySeriesStandsTogetherInOrder) {
  for (const char* pair :
       {"same_different", "tall_short", "big_small", "more_less", "heavy_light", "full_empty"}) {
    const std::string prefix = std::string("rm_pmc_") + pair + "_";
    // Counts upward until a number is missing. A series that lacks its number 2 therefore counts
    // as 1 and fails the check for at least two, even if a number 3 exists.
    int count = 0;
    while (content().screen_id(prefix + std::to_string(count + 1)) != kNone) ++count;
    EXPECT_GE(count, 2) << prefix;
    expect_series(prefix, 1, count);
  }
  expect_series("rm_tracing_", 1, 100);
  expect_series("rm_identify_", 1, 10);
  expect_series("rmpatternmaths", 1, 40);
  EXPECT_EQ(position("rm_nos6to10"), position("rm_nos1to5") + 1);
  // expect_series looks no further than its last number, so these two checks are what pins the
  // ends of the series at 40 and 100.
  EXPECT_EQ(content().screen_id("rmpatternmaths41"), kNone);
  EXPECT_EQ(content().screen_id("rm_tracing_101"), kNone);
}

TEST(NumbersContent, EveryScreenHasItsBackButtonAndLessonsTheirPageButtons) {
  // regex_match needs the whole name to fit, so a name such as rm_addition_worksheet is no lesson
  // here and only its back button is checked.
  const std::regex lesson("rm_pmc_.*|rm_tracing_[0-9]+|rm_(circle|rectangle|square|triangle|heart|oval|rhombus|star)|rm_addtions_[0-9]+|rm_subtractions_[0-9]+");
  // Without this floor a wrong directory or an empty list would let the loop below pass with
  // nothing checked.
  ASSERT_GT(section_screens().size(), 190u);
  for (const auto& name : section_screens()) {
    const Screen& s = screen(name);
    EXPECT_TRUE(has_kind_with_prefix(s, "obj_backto")) << name;
    if (std::regex_match(name, lesson)) {
      // Paging stays inside the series: no previous on its first screen, no next on its last.
      const auto series = [&](ScreenId id) -> std::string {
        // Past either end of the content the key is empty. No lesson screen has an empty key, so
        // the very first or last screen counts as having no neighbour in its series.
        if (id < 0 || id >= static_cast<ScreenId>(content().screens.size())) return "";
        const std::string& n = content().screens[id].name;
        if (std::regex_match(n, std::regex("rm_(circle|rectangle|square|triangle|heart|oval|rhombus|star)")))
          return "shapes";
        // Dropping the trailing digits leaves the key of the series: rm_tracing_7 becomes
        // rm_tracing_, the same as for rm_tracing_8. The shapes have no number, which is why they
        // share a fixed key above.
        return std::regex_replace(n, std::regex("[0-9]+$"), "");
      };
      const ScreenId at = content().screen_id(name);
      // The neighbours are those in the order of the whole content, not of this section's list. If
      // the screen before rm_tracing_1 has another key, a left button there is an error, while the
      // right button must be there exactly once.
      EXPECT_EQ(placed(s, "obj_btn_left").size(), series(at - 1) == series(at) ? 1u : 0u) << name;
      EXPECT_EQ(placed(s, "obj_btn_right").size(), series(at + 1) == series(at) ? 1u : 0u) << name;
    }
  }
}

TEST(NumbersContent, EachNumbersScreenHasItsNarratorAndItsNumber) {
  for (int n = 1; n <= 100; ++n) {
    const Screen& s = screen("rm_tracing_" + std::to_string(n));
    EXPECT_EQ(placed(s, "obj_numbers_dummy").size(), 1u) << s.name;
    // Only pictures set on the placement itself are searched, and the text of the first frame must
    // equal the number in full, so a "10" does not pass for 1.
    bool shows_number = false;
    for (const auto& p : s.instances)
      if (p.picture != kNone && content().pictures[p.picture].frames[0].text == std::to_string(n))
        shows_number = true;
    EXPECT_TRUE(shows_number) << s.name;
    // Nothing on the screen may stop the narrator's number at screen end.
    EXPECT_FALSE(has_kind_with_prefix(s, "obj_main_numbers_")) << s.name;
  }
}

TEST(NumbersContent, EachPatternScreenHoldsOneBuilderAndNothingElseOfThePuzzle) {
  for (int n = 1; n <= 40; ++n) {
    const Screen& s = screen("rmpatternmaths" + std::to_string(n));
    EXPECT_EQ(placed(s, "obj_maths_seq_ctrl_01").size(), 1u) << s.name;
    for (const char* prefix : {"obj_dummy_numbers_", "obj_main_numbers_", "obj_maths_questionmark", "obj_wall"})
      EXPECT_FALSE(has_kind_with_prefix(s, prefix)) << s.name << " places " << prefix;
  }
}

TEST(NumbersContent, TheWallsSpanTheThreeColumnsAndMissAChoiceAtItsStart) {
  const PictureId wall = picture_of("obj_wall");
  ASSERT_NE(wall, kNone);
  // The pattern screens place no walls, as the test above checks, so the two boxes are built from
  // the wall's picture at fixed points.
  const Box upper = box_of(wall, 960, 576), lower = box_of(wall, 960, 896);
  int choices = 0;
  for (KindId k = 0; k < real().registry.size(); ++k) {
    if (kind_name(k).rfind("obj_dummy_numbers_", 0) != 0) continue;
    ++choices;
    const PictureId pic = content().kind_picture.at(k);
    ASSERT_NE(pic, kNone) << kind_name(k);
    // Widens the span asked of the walls by half a choice on each side. For a choice 200 wide,
    // each wall must begin left of 300 and end right of 1620.
    const double half = content().pictures[pic].width / 2;
    for (const Box& w : {upper, lower}) {
      EXPECT_LT(w.left, 400 - half) << kind_name(k);
      EXPECT_GT(w.right, 1520 + half) << kind_name(k);
    }
    for (double x : {400.0, 960.0, 1520.0}) {
      const Box c = box_of(pic, x, 750);
      EXPECT_FALSE(c.overlaps(upper)) << kind_name(k);
      EXPECT_FALSE(c.overlaps(lower)) << kind_name(k);
      // Rising or sinking, it meets a wall before it leaves the band between them.
      EXPECT_GT(c.top, upper.top) << kind_name(k);
      EXPECT_LT(c.bottom, lower.bottom) << kind_name(k);
    }
  }
  // The exact count shows that the prefix still finds every choice. Registering or removing a kind
  // with this prefix means changing the number too.
  EXPECT_EQ(choices, 72);
}

TEST(NumbersContent, NoTokenStartsOverItsOwnTarget) {
  const std::regex cm("obj_cm_main_([0-9]+)"), ws("obj_ase_ans_([0-9]+)");
  int tokens = 0;
  for (const auto& name : section_screens()) {
    const Screen& s = screen(name);
    for (const auto& p : s.instances) {
      std::smatch m;
      // The match results in m point into this string, so it has to live as long as they are read.
      const std::string& k = kind_name(p.kind);
      std::string target;
      if (std::regex_match(k, m, cm)) {
        const int n = std::stoi(m[1]);
        // Shadow names pad the number to two digits and box names do not: obj_cm_main_3 belongs to
        // spr_cm_shadow_03, but obj_ase_ans_3 to obj_maths_box3.
        target = std::string("spr_cm_shadow_") + (n < 10 ? "0" : "") + std::to_string(n);
      } else if (std::regex_match(k, m, ws)) {
        target = "obj_maths_box" + std::string(m[1]);
      } else {
        continue;
      }
      ++tokens;
      // The token is held against each copy of its target, since one answer may have several
      // boxes. A token without a target on its screen has nothing to overlap and passes.
      for (const Placement* t : placed(s, target))
        EXPECT_FALSE(box_of(p).overlaps(box_of(*t))) << name << ": " << k << " starts over " << target;
    }
  }
  EXPECT_GT(tokens, 20);
}

TEST(NumbersContent, IdentificationScreensHoldTheirNarratorRightAndWrongItems) {
  for (int n = 1; n <= 10; ++n) {
    const Screen& s = screen("rm_identify_" + std::to_string(n));
    EXPECT_EQ(placed(s, "obj_identify_main_" + std::to_string(n)).size(), 1u) << s.name;
    EXPECT_GE(placed(s, "obj_identify_" + std::to_string(n)).size(), 2u) << s.name;
    auto wrong = placed(s, "obj_identify_wrong_1");
    EXPECT_GE(wrong.size(), 2u) << s.name;
    for (const Placement* w : wrong) {
      // This kind serves all ten screens, so the number it shows has to come from the placement.
      // The assertion also guards the index in the next line.
      ASSERT_NE(w->picture, kNone) << s.name;
      const std::string shown = content().pictures[w->picture].frames[0].text;
      EXPECT_NE(shown, std::to_string(n)) << s.name << ": a wrong item shows the right number";
    }
    for (int k = 1; k <= 10; ++k)
      if (k != n) {
        // placed() compares whole names, so obj_identify_10 is not mistaken for obj_identify_1 on
        // the first screen.
        EXPECT_TRUE(placed(s, "obj_identify_" + std::to_string(k)).empty()) << s.name;
        EXPECT_TRUE(placed(s, "obj_identify_main_" + std::to_string(k)).empty()) << s.name;
      }
  }
}

TEST(NumbersContent, CountAndMatchScreensHoldOneGroupEach) {
  for (auto [name, first] : {std::pair{"rm_nos1to5", 1}, {"rm_nos6to10", 6}}) {
    const Screen& s = screen(name);
    for (int n = 1; n <= 10; ++n) {
      // With first at 6, the numbers 6 to 10 expect one token and one shadow, and 1 to 5 expect
      // none.
      const size_t expected = (n >= first && n < first + 5) ? 1 : 0;
      EXPECT_EQ(placed(s, "obj_cm_main_" + std::to_string(n)).size(), expected) << name << " " << n;
      EXPECT_EQ(placed(s, std::string("spr_cm_shadow_") + (n < 10 ? "0" : "") + std::to_string(n)).size(),
                expected)
          << name << " " << n;
    }
  }
}

TEST(NumbersContent, WorksheetsStandTogetherAndEveryBoxHasItsToken) {
  const int first = position("rm_addition_worksheet"), last = position("rm_subtraction_worksheet");
  ASSERT_GE(last - first + 1, 4);
  for (int i = 0; i < static_cast<int>(content().screens.size()); ++i) {
    const Screen& s = content().screens[i];
    const bool inside = i >= first && i <= last;
    // Comparing the two flags checks both directions: a sheet without boxes fails, and so does a
    // box on a screen outside the range.
    EXPECT_EQ(has_kind_with_prefix(s, "obj_maths_box"), inside) << s.name;
    if (!inside) continue;
    for (int n = 1; n <= 10; ++n) {
      // A number may have several boxes but must have one token, because one drop fills them all.
      // Tokens without a box are allowed and not looked at.
      if (placed(s, "obj_maths_box" + std::to_string(n)).empty()) continue;
      EXPECT_EQ(placed(s, "obj_ase_ans_" + std::to_string(n)).size(), 1u) << s.name << " answer " << n;
    }
  }
}

TEST(NumbersContent, EveryLessonKindIsShownWithAPictureOfItsOwn) {
  std::set<std::string> shown;
  for (const auto& name : section_screens())
    for (const auto& p : screen(name).instances)
      if (p.picture != kNone || content().kind_picture.at(p.kind) != kNone) shown.insert(kind_name(p.kind));
  const std::regex lesson_kind(
      "obj_(sd|ts|bs|BS|ml|hl|fe)_.*|obj_tall_tallbuilding|obj_big_4|obj_more_[12]|obj_btn_(same|different|tall|short|big|small|more|less|heavy|light|full|empty)|obj_(circle|rectangle|square|triangle|heart|oval|rhombus|star)_[12]");
  int lesson_kinds = 0;
  for (KindId k = 0; k < real().registry.size(); ++k) {
    if (!std::regex_match(kind_name(k), lesson_kind)) continue;
    ++lesson_kinds;
    EXPECT_TRUE(shown.count(kind_name(k))) << kind_name(k) << " stands on no screen";
  }
  // The shape part of the pattern can match 8 names with 2 endings, which gives the 16. The 59 are
  // the kinds matched by the other parts.
  EXPECT_EQ(lesson_kinds, 59 + 16);
}

TEST(NumbersContent, TheSectionsClipsAreEnglishWords) {
  auto doc = nlohmann::json::parse(std::ifstream(std::filesystem::path(TS_CONTENT_DIR) / "numbers_maths" / "00_clips.json"));
  for (const auto& c : doc["clips"]) {
    if (c.contains("sound")) continue;  // the cheer and the drop
    EXPECT_EQ(c["voice"], "en") << c["name"];
    EXPECT_FALSE(c["words"].get<std::string>().empty()) << c["name"];
  }
  for (int n = 0; n <= 100; ++n) EXPECT_NE(content().clip_id("snd_" + std::to_string(n)), kNone) << n;
}

}  // namespace
}  // namespace ts::test
