// The English exercise screens as the content holds them, checked whole.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "english_support.h"

namespace ts::test {
namespace {

// Checks the loaded content of five series of exercise screens without running them. The helpers
// turn a series into screen names, a name into a Screen, and its placements into kinds, pictures
// and boxes. The tests then compare these with tables of expected letters, positions and counts.
// Much of the checking rests on how kinds are named, since a kind's prefix gives its role and the
// next character its letter.
const Content& content() { return real().content; }
const std::string& kind_name(KindId id) { return real().registry.name(id); }

struct SeriesNames {
  std::string first;
  // Counts the first screen too, so the numbers run from 1 to length.
  int length;
  bool numbered_first;  // rmpattern1, not rmpattern
};

// The lengths add up to 38 screens. Most tests walk this table, so a screen left out here would go
// unchecked by them.
const std::vector<SeriesNames> kSeries{
    {"rm_identify_capital", 4, false}, {"rm_identify_small", 4, false},
    {"rm_matching_capital_small", 5, false}, {"rm_matchthestartletter", 5, false},
    {"rmpattern", 20, true}};

// n counts from 1. "rm_identify_capital" gives the bare name for 1 and "rm_identify_capital2" for
// 2, while "rmpattern" gives "rmpattern1" at once.
std::string nth(const SeriesNames& s, int n) {
  return s.numbered_first || n > 1 ? s.first + std::to_string(n) : s.first;
}

std::vector<std::string> screens_of(const SeriesNames& s) {
  std::vector<std::string> out;
  for (int n = 1; n <= s.length; ++n) out.push_back(nth(s, n));
  return out;
}

std::vector<std::string> all_screens() {
  std::vector<std::string> out;
  for (const auto& s : kSeries)
    for (auto& name : screens_of(s)) out.push_back(name);
  return out;
}

const Screen& screen(const std::string& name) {
  const ScreenId id = content().screen_id(name);
  // Throwing stops the test with the missing name; kNone must not be used as an index.
  if (id == kNone) throw std::runtime_error("no screen " + name);
  return content().screens[id];
}

// The pointers lead into the screen's own list, so they last only as long as the content stays
// loaded and unchanged.
std::vector<const Placement*> placed(const Screen& s, const std::string& kind) {
  std::vector<const Placement*> out;
  for (const auto& p : s.instances)
    if (kind_name(p.kind) == kind) out.push_back(&p);
  return out;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test that
// does not scan the rest of the name.
std::vector<const Placement*> placed_with_prefix(const Screen& s, const std::string& prefix) {
  std::vector<const Placement*> out;
  for (const auto& p : s.instances)
    if (kind_name(p.kind).rfind(prefix, 0) == 0) out.push_back(&p);
  return out;
}

PictureId picture_of(const Placement& p) {
  // A picture set on the placement wins over the one its kind shows. The result can still be
  // kNone, which callers have to handle.
  return p.picture != kNone ? p.picture : content().kind_picture.at(p.kind);
}

const Drawing& drawing_of(const Placement& p) {
  const PictureId pic = picture_of(p);
  if (pic == kNone) throw std::runtime_error(kind_name(p.kind) + " shows nothing");
  // Only the first frame is looked at; at() throws if the picture has none.
  return content().pictures.at(pic).frames.at(0);
}

Box box_of(PictureId picture, double x, double y, double xscale = 1, double yscale = 1) {
  const Picture& pic = content().pictures.at(picture);
  // The origin is the point of the picture that lands on x, y, and it scales along with the size.
  // A width of 100 with origin 50, placed at x 400 with scale 2, spans 300 to 500. Rotation plays
  // no part.
  return {x - pic.origin_x * xscale, y - pic.origin_y * yscale,
          x + (pic.width - pic.origin_x) * xscale, y + (pic.height - pic.origin_y) * yscale};
}

Box box_of(const Placement& p) {
  const PictureId pic = picture_of(p);
  // Something that shows no picture gets a default box instead of an exception, unlike in
  // drawing_of.
  return pic == kNone ? Box{} : box_of(pic, p.x, p.y, p.xscale, p.yscale);
}

// "obj_identify_cap_a1" after "obj_identify_cap_" gives 'a'. at() throws if nothing follows the
// prefix.
char letter_after(const std::string& kind, const std::string& prefix) { return kind.at(prefix.size()); }

TEST(EnglishExercisesContent, EachSeriesStandsTogetherInOrderAndNoFurther) {
  for (const auto& s : kSeries) {
    // The ids must be consecutive: screen n has the first id plus n - 1, so a foreign screen in
    // between breaks the series.
    const ScreenId start = content().screen_id(nth(s, 1));
    ASSERT_NE(start, kNone) << s.first;
    for (int n = 2; n <= s.length; ++n)
      EXPECT_EQ(content().screen_id(nth(s, n)), start + n - 1) << nth(s, n);
    // Looks for one screen past the end, such as "rm_identify_capital5", to catch a series that
    // has grown without its table entry.
    EXPECT_EQ(content().screen_id(nth(s, s.length + 1)), kNone) << s.first;
  }
}

TEST(EnglishExercisesContent, EveryScreenHasTheBackButtonToTheExercisesMenu) {
  for (const auto& name : all_screens()) {
    const Screen& s = screen(name);
    EXPECT_EQ(placed(s, "obj_backto_english_exercises").size(), 1u) << name;
    // The exact kind matches this prefix as well, so a count of one leaves no room for another
    // kind of back button.
    EXPECT_EQ(placed_with_prefix(s, "obj_backto").size(), 1u) << name << ": more than one way back";
  }
}

TEST(EnglishExercisesContent, TheInstructionNarratorStandsWhereItHasSomethingToSay) {
  std::set<std::string> spoken;
  for (const char* first : {"rm_identify_capital", "rm_identify_small", "rm_matchthestartletter"})
    for (const auto& s : kSeries)
      if (s.first == first)
        for (auto& name : screens_of(s)) spoken.insert(name);
  // 4 + 4 + 5 screens. A mistyped name in the list above would match no series and drop out
  // silently, and this total exposes it.
  EXPECT_EQ(spoken.size(), 13u);
  // count() on a set is 0 or 1, which serves as the expected number of narrators: one on the 13
  // spoken screens, none on the other 25.
  for (const auto& name : all_screens())
    EXPECT_EQ(placed(screen(name), "obj_english_audio").size(), spoken.count(name)) << name;
}

TEST(EnglishExercisesContent, IdentifyScreensShowTheWholeAlphabetOnceAndOnlyTheirSeries) {
  struct Case {
    std::string first, own, other, suffix;
    bool capitals;
  };
  for (const Case& c : {Case{"rm_identify_capital", "obj_identify_cap_", "obj_identify_small_", "1", true},
                        Case{"rm_identify_small", "obj_identify_small_", "obj_identify_cap_", "11", false}}) {
    // Gathers letters over all four screens and keeps repeats. A total of 26 with 26 distinct
    // letters then means that each occurs exactly once.
    std::multiset<char> letters;
    for (int n = 1; n <= 4; ++n) {
      const std::string name = n == 1 ? c.first : c.first + std::to_string(n);
      const Screen& s = screen(name);
      EXPECT_TRUE(placed_with_prefix(s, c.other).empty()) << name;
      const auto items = placed_with_prefix(s, c.own);
      EXPECT_GE(items.size(), 5u) << name;
      // Starts with the back button, so letters must keep clear of it too. Each box is compared
      // with those before it, which covers every pair once.
      std::vector<Box> taken{box_of(*placed(s, "obj_backto_english_exercises").at(0))};
      for (const Placement* p : items) {
        const std::string& kind = kind_name(p->kind);
        const char l = letter_after(kind, c.own);
        // Rebuilds the full name, because the prefix search accepts any ending. The letter a must
        // be "obj_identify_cap_a1" or "obj_identify_small_a11".
        EXPECT_EQ(kind, c.own + std::string(1, l) + c.suffix);
        letters.insert(l);
        const std::string shown(1, c.capitals ? static_cast<char>(l - 'a' + 'A') : l);
        EXPECT_EQ(drawing_of(*p).text, shown) << name << ": " << kind;
        const Box b = box_of(*p);
        EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= 1920 && b.bottom <= 1080) << name << ": " << kind;
        for (const Box& t : taken) EXPECT_FALSE(b.overlaps(t)) << name << ": " << kind << " overlaps";
        taken.push_back(b);
      }
    }
    EXPECT_EQ(letters.size(), 26u) << c.first;
    EXPECT_EQ(std::set<char>(letters.begin(), letters.end()).size(), 26u) << c.first;
  }
}

// A drag screen: the box kind of each position and the letter it takes.
struct DragScreen {
  std::string name, token_prefix;
  std::vector<std::string> boxes;
  // boxes, letters and copy_x run in parallel: entry b of each describes the same position.
  std::string letters;
  std::vector<double> copy_x;
  double copy_y;
};

std::vector<DragScreen> drag_screens() {
  std::vector<DragScreen> out;
  // Each string lists the letters in box order, not alphabetically. These five hold 25 letters,
  // with x absent.
  const char* cs[] = {"aebdc", "fhgji", "lomnk", "tprqs", "yuvzw"};
  for (int n = 0; n < 5; ++n) {
    DragScreen d{n == 0 ? "rm_matching_capital_small" : "rm_matching_capital_small" + std::to_string(n + 1),
                 "obj_ide_small_main_", {}, cs[n], {}, n == 4 ? 512.0 : 500.0};
    for (int b = 0; b < 5; ++b) {
      d.boxes.push_back("obj_mat_cap_small_box_0" + std::to_string(b + 1));
      // Gives 256, 608, 960, 1312 and 1664.
      d.copy_x.push_back(256 + 352 * b);
    }
    out.push_back(d);
  }
  // All 26 letters are here, so the last screen has six positions where the others have five.
  const char* sl[] = {"acbed", "ghifj", "olkmn", "pqtsr", "xuvywz"};
  for (int n = 0; n < 5; ++n) {
    DragScreen d{n == 0 ? "rm_matchthestartletter" : "rm_matchthestartletter" + std::to_string(n + 1),
                 "obj_match_letter_", {}, sl[n], {}, 444};
    for (int b = 0; b < static_cast<int>(d.letters.size()); ++b) {
      d.boxes.push_back("obj_matching_btn_grey" + std::to_string(b + 1));
      // Five boxes stand evenly at 320, 640, 960, 1280 and 1600. The six on the last screen have
      // uneven places and are listed one by one.
      d.copy_x.push_back(n == 4 ? std::vector<double>{205, 505, 815, 1117, 1421, 1718}[b] : 320.0 * (b + 1));
    }
    out.push_back(d);
  }
  return out;
}

TEST(EnglishExercisesContent, DragScreensHoldTheirBoxesAndTokensAwayFromEveryBox) {
  for (const DragScreen& d : drag_screens()) {
    const Screen& s = screen(d.name);
    const bool capitals = d.token_prefix == "obj_ide_small_main_";
    std::vector<Box> boxes;
    for (size_t b = 0; b < d.boxes.size(); ++b) {
      const auto found = placed(s, d.boxes[b]);
      // Must be an ASSERT, since the lines below use the first element.
      ASSERT_EQ(found.size(), 1u) << d.name << ": " << d.boxes[b];
      boxes.push_back(box_of(*found[0]));
      const Drawing& shown = drawing_of(*found[0]);
      const char l = d.letters[b];
      if (capitals) {
        EXPECT_EQ(shown.text, std::string(1, static_cast<char>(l - 'a' + 'A'))) << d.name << ": " << d.boxes[b];
        // The copy covers its box where it lands.
        EXPECT_TRUE(boxes.back().contains(d.copy_x[b], d.copy_y)) << d.name << ": " << d.boxes[b];
      } else {
        EXPECT_FALSE(shown.icon.empty()) << d.name << ": " << d.boxes[b];
        ASSERT_FALSE(shown.caption.empty()) << d.name << ": " << d.boxes[b];
        EXPECT_EQ(shown.caption[0], l) << d.name << ": " << d.boxes[b] << " shows " << shown.caption;
        // Here only x is compared, with a tolerance of less than one unit; copy_y is used for the
        // capital screens alone.
        EXPECT_LT(std::abs(found[0]->x - d.copy_x[b]), 1) << d.name << ": the copy lands off its box";
      }
    }
    std::set<char> tokens;
    for (const Placement* p : placed_with_prefix(s, d.token_prefix)) {
      const std::string& kind = kind_name(p->kind);
      // "obj_match_letter_dummy_" also begins with the token prefix, so without this skip its 'd'
      // would be read as a letter. The last check of the loop demands that there are none placed.
      if (kind.find("dummy") != std::string::npos) continue;
      const char l = letter_after(kind, d.token_prefix);
      // insert reports false in second when the letter is already there, which catches a token
      // placed twice.
      EXPECT_TRUE(tokens.insert(l).second) << d.name << ": " << kind << " twice";
      for (const Box& b : boxes) EXPECT_FALSE(box_of(*p).overlaps(b)) << d.name << ": " << kind << " starts on a box";
    }
    // Comparing whole sets finds both a box without its token and a token without a box.
    EXPECT_EQ(tokens, std::set<char>(d.letters.begin(), d.letters.end())) << d.name;
    EXPECT_TRUE(placed_with_prefix(s, capitals ? "obj_ide_small_dummy_" : "obj_match_letter_dummy_").empty());
  }
}

TEST(EnglishExercisesContent, EachPatternScreenBringsItsBuilderAndTwoWallsAroundTheChoices) {
  std::vector<double> choice_widths;
  std::vector<PictureId> choices;
  // Goes through all registered kinds and not a screen's placements, because the pattern screens
  // hold no such pieces themselves, as checked further down.
  for (KindId k = 0; k < real().registry.size(); ++k)
    if (kind_name(k).rfind("obj_pattern_dummy_", 0) == 0) {
      const PictureId pic = content().kind_picture.at(k);
      ASSERT_NE(pic, kNone) << kind_name(k);
      choices.push_back(pic);
    }
  EXPECT_EQ(choices.size(), 24u);
  PictureId card = content().kind_picture.at(real().registry.find("obj_pattern_main_a"));
  for (int n = 1; n <= 20; ++n) {
    const std::string name = "rmpattern" + std::to_string(n);
    const Screen& s = screen(name);
    EXPECT_EQ(placed(s, "obj_seq_ctrl_01").size(), 1u) << name;
    for (const char* piece : {"obj_pattern_", "obj_seq_questionmark", "obj_seq_nextroom"})
      EXPECT_TRUE(placed_with_prefix(s, piece).empty()) << name << " places " << piece;
    const auto walls = placed(s, "obj_wall");
    ASSERT_EQ(walls.size(), 2u) << name;
    Box upper = box_of(*walls[0]), lower = box_of(*walls[1]);
    // The order of the two walls in the content is not relied on; the one with the smaller top
    // becomes the upper.
    if (upper.top > lower.top) std::swap(upper, lower);
    for (const Box& w : {upper, lower}) EXPECT_TRUE(w.top >= 0 && w.bottom <= 1080) << name;
    // The three columns are at 400, 960 and 1520, with the top row at y 250 and the choices at y
    // 750.
    for (double x : {400.0, 960.0, 1520.0})
      EXPECT_FALSE(box_of(card, x, 250).overlaps(upper)) << name << ": the top row touches a wall";
    for (PictureId pic : choices) {
      const double half = content().pictures[pic].width / 2;
      for (const Box& w : {upper, lower}) {
        // The walls must reach past the outermost choices. For a choice 200 wide, half is 100, so
        // each wall has to span at least 300 to 1620.
        EXPECT_LE(w.left, 400 - half) << name;
        EXPECT_GE(w.right, 1520 + half) << name;
      }
      for (double x : {400.0, 960.0, 1520.0}) {
        const Box c = box_of(pic, x, 750);
        EXPECT_FALSE(c.overlaps(upper)) << name;
        EXPECT_FALSE(c.overlaps(lower)) << name;
        // Rising or sinking, it meets a wall before it leaves the band between them.
        EXPECT_GT(c.top, upper.top) << name;
        // Taken with the overlap checks, these two comparisons place the choice below the upper
        // wall and above the lower one, rather than beyond either.
        EXPECT_LT(c.bottom, lower.bottom) << name;
      }
    }
  }
}

TEST(EnglishExercisesContent, TheLetterClipsAndInstructionsAreEnglishWords) {
  std::vector<std::string> names{"snd_identify_the_capital_letters", "snd_identify_the_small_letters",
                                 "snd_match_the_objects", "snd_complete_the_pattern"};
  // Adds one clip for each letter, "snd_a" to "snd_z", to the four instructions, 30 in all.
  for (char l = 'a'; l <= 'z'; ++l) names.push_back(std::string("snd_") + l);
  for (const auto& n : names) {
    const ClipId id = content().clip_id(n);
    // Stops here if the clip is missing, because the id is used as an index next.
    ASSERT_NE(id, kNone) << n;
    EXPECT_EQ(content().clips[id].voice, "en") << n;
    EXPECT_FALSE(content().clips[id].words.empty()) << n;
  }
}

}  // namespace
}  // namespace ts::test
