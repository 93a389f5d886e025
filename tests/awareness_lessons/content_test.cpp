// The awareness lesson screens as the content holds them, checked whole.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "series.h"
#include "support/scenario.h"

namespace ts::test {
namespace {

const Content& content() { return real().content; }
const std::string& kind_name(KindId id) { return real().registry.name(id); }

// at() checks the index, so a bad id throws instead of reading outside the list.
const Screen& screen(const std::string& name) { return content().screens.at(content().screen_id(name)); }

// Back buttons come in three spellings, one with a double underscore. A kind spelled in yet
// another way would escape the check for a second back button.
bool is_back_button(const std::string& kind) {
  return kind.rfind("obj_backto", 0) == 0 || kind.rfind("obj__backto", 0) == 0 ||
         kind.rfind("obj_back_to", 0) == 0;
}

int count(const Screen& s, const std::string& kind) {
  return static_cast<int>(std::count_if(s.instances.begin(), s.instances.end(),
                                        [&](const Placement& p) { return kind_name(p.kind) == kind; }));
}

// A picture set on the placement wins over the one of its kind. The result can still be kNone, so
// callers have to check it before looking the picture up.
PictureId picture_of(const Placement& p) {
  return p.picture != kNone ? p.picture : content().kind_picture.at(p.kind);
}

// The origin is the point of the picture that sits at the placement's position. With width 100,
// origin 50 and scale 2 at x = 300, the box runs from 300 - 100 = 200 to 300 + 100 = 400. This
// holds for positive scales; a negative one would swap the edges.
Box box_of(const Placement& p) {
  const Picture& pic = content().pictures.at(picture_of(p));
  return {p.x - pic.origin_x * p.xscale, p.y - pic.origin_y * p.yscale,
          p.x + (pic.width - pic.origin_x) * p.xscale, p.y + (pic.height - pic.origin_y) * p.yscale};
}

bool in_series(const Series& series, const std::string& kind) {
  return std::find(series.kinds.begin(), series.kinds.end(), kind) != series.kinds.end();
}

// Checks the link between series and screens in both directions: a series kind stands on no screen
// outside its run, and every kind listed for the series is placed somewhere.
TEST(AwarenessLessonContent, EachSeriesOpensAtItsEntryAndStandsTogether) {
  ASSERT_EQ(lesson_series().size(), 19u);
  for (const Series& series : lesson_series()) {
    const ScreenId entry = content().screen_id(series.entry);
    ASSERT_NE(entry, kNone) << series.entry;
    const auto names = screens_of(series);
    EXPECT_GE(names.size(), 2u) << series.entry;
    // The entry is the first screen of its series, not one in the middle of it.
    ASSERT_GT(entry, 0);
    // If the screen just before the entry held a kind of the series, the entry would lie in the
    // middle of it and the earlier pages would be missed. The check that entry is above 0 keeps
    // this index valid.
    for (const auto& p : content().screens[entry - 1].instances)
      EXPECT_FALSE(in_series(series, kind_name(p.kind)))
          << content().screens[entry - 1].name << " holds " << kind_name(p.kind) << " before "
          << series.entry;

    const std::set<std::string> run(names.begin(), names.end());
    std::set<std::string> placed;
    // Goes through all screens of the content, not only the lessons, so a stray lesson picture is
    // found wherever it stands.
    for (const Screen& s : content().screens) {
      for (const auto& p : s.instances) {
        const std::string& kind = kind_name(p.kind);
        if (!in_series(series, kind)) continue;
        EXPECT_TRUE(run.count(s.name)) << kind << " stands on " << s.name << ", outside the series at "
                                       << series.entry;
        placed.insert(kind);
      }
    }
    for (const auto& kind : series.kinds) EXPECT_TRUE(placed.count(kind)) << kind << " is placed nowhere";
  }
}

TEST(AwarenessLessonContent, EveryScreenHoldsOnlyItsSeriesAndTheFrameButtons) {
  // Besides these, only the back button of the series itself is allowed. The back button of
  // another series counts as foreign.
  const std::set<std::string> frame = {"obj_title", "obj_btn_left", "obj_btn_right"};
  for (const Series& series : lesson_series()) {
    for (const auto& name : screens_of(series)) {
      for (const auto& p : screen(name).instances) {
        const std::string& kind = kind_name(p.kind);
        EXPECT_TRUE(in_series(series, kind) || frame.count(kind) || kind == series.back)
            << name << " holds " << kind;
      }
    }
  }
}

TEST(AwarenessLessonContent, BackButtonOnEveryScreenAndPageButtonsWithinTheSeries) {
  int screens = 0;
  for (const Series& series : lesson_series()) {
    const auto names = screens_of(series);
    // The screens counter runs along in the same loop header but is not reset for each series, so
    // it ends as the total.
    for (std::size_t i = 0; i < names.size(); ++i, ++screens) {
      const Screen& s = screen(names[i]);
      EXPECT_EQ(count(s, series.back), 1) << names[i];
      int backs = 0;
      // Each match adds one, whatever its spelling, so a back button of another menu beside the
      // right one brings the sum to 2.
      for (const auto& p : s.instances) backs += is_back_button(kind_name(p.kind));
      EXPECT_EQ(backs, 1) << names[i] << " has another back button";
      // Paging never leads out of the series: no previous on its first screen, no next on its last.
      EXPECT_EQ(count(s, "obj_btn_left"), i > 0 ? 1 : 0) << names[i];
      // In a series of three screens the first has only the right button, the second has both and
      // the last has only the left one.
      EXPECT_EQ(count(s, "obj_btn_right"), i + 1 < names.size() ? 1 : 0) << names[i];
    }
  }
  // A lower bound rather than an exact count: pages may be added freely, but a series lookup that
  // came back nearly empty would be noticed.
  EXPECT_GT(screens, 120);
}

TEST(AwarenessLessonContent, EveryPictureIsOnScreenLabelledAndClearOfTheOthers) {
  for (const Series& series : lesson_series()) {
    for (const auto& name : screens_of(series)) {
      const Screen& s = screen(name);
      // Uses the screen's own width and height, so the check does not assume one size for all
      // screens.
      const Box whole{0, 0, static_cast<double>(s.width), static_cast<double>(s.height)};
      for (std::size_t i = 0; i < s.instances.size(); ++i) {
        const Placement& p = s.instances[i];
        const std::string& kind = kind_name(p.kind);
        // This must come before box_of, which looks the picture up by its id and has nothing to
        // measure when there is none.
        ASSERT_NE(picture_of(p), kNone) << name << ": " << kind << " has no picture";
        const Box b = box_of(p);
        EXPECT_TRUE(whole.contains(b.left, b.top) && whole.contains(b.right, b.bottom))
            << name << ": " << kind << " reaches off the screen";
        // A tap lands on one thing only.
        for (std::size_t j = i + 1; j < s.instances.size(); ++j)
          EXPECT_FALSE(b.overlaps(box_of(s.instances[j])))
              << name << ": " << kind << " overlaps " << kind_name(s.instances[j].kind);
        // The title and the buttons have had their position and overlap checked by now. The rules
        // about words apply only to the pictures of the series.
        if (!in_series(series, kind)) continue;
        // A picture of a thing carries its word under it; a word or a colour stands alone.
        const Drawing& d = content().pictures.at(picture_of(p)).frames.at(0);
        // Something must be drawn: an icon, a shape or a text. Only the first frame of the picture
        // is looked at.
        EXPECT_FALSE(d.icon.empty() && d.shape.empty() && d.text.empty()) << name << ": " << kind;
        // The caption is demanded of icons alone, so a plain colour shape or a written word passes
        // without one.
        if (!d.icon.empty()) {
          EXPECT_FALSE(d.caption.empty()) << name << ": " << kind << " shows no word";
        }
      }
    }
  }
}

}  // namespace
}  // namespace ts::test
