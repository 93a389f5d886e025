// The awareness exercise screens as the content holds them, checked whole.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "exercise_support.h"

namespace ts::test {
namespace {

using Lines = std::vector<std::string>;

// The tests here read the content held by real(), not a small stage built for the purpose.
const Content& content() { return real().content; }

// The exercise screens, from the section's exercise files.
const Lines& exercise_screens() {
  // The files are read once, on the first call, and the list is kept for the tests that share it.
  static const Lines names = [] {
    std::vector<std::filesystem::path> files;
    // The pattern must match the whole file name, so "93_x.json" is taken while "97_x.json" and
    // "93_x.json.bak" are not. A new exercise file numbered outside 90 to 96 would go unchecked.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(TS_CONTENT_DIR) / "awareness"))
      if (std::regex_match(e.path().filename().string(), std::regex("9[0-6]_.*\\.json"))) files.push_back(e.path());
    // A directory is listed in no fixed order, so sorting keeps the order of the screens the same
    // on every machine.
    std::sort(files.begin(), files.end());
    Lines out;
    for (const auto& f : files)
      for (const auto& s : nlohmann::json::parse(std::ifstream(f)).value("screens", nlohmann::json::array()))
        out.push_back(s["name"]);
    return out;
  }();
  return names;
}

// Records a failure for an unknown name but still returns the id, since a function with a return
// value cannot use a fatal assertion. Callers must cope with kNone.
int position(const std::string& name) {
  const ScreenId id = content().screen_id(name);
  EXPECT_NE(id, kNone) << name;
  return id;
}

TEST(AwarenessExercisesContent, ThePlacesOfThePraiseHoldTheFivePraiseClips) {
  // The highest place read below is 393 + 4 = 397, so the list needs at least 398 clips.
  ASSERT_GT(content().clips.size(), 397u);
  const Lines expected = {"snd_great_job", "snd_well_done", "snd_excellent", "snd_super", "snd_you_got_it"};
  for (int k = 0; k < 5; ++k) {
    // The order is fixed as well as the set, because the tiles find their praise by place.
    // Inserting a clip earlier in the list would shift all five and fail here.
    EXPECT_EQ(content().clips[393 + k].name, expected[k]);
    EXPECT_EQ(content().clips[393 + k].voice, "en");
  }
}

TEST(AwarenessExercisesContent, EverySeriesStandsTogetherFromItsFirstScreenToItsLast) {
  struct Series {
    std::string first, last, prefix;
    int screens;
  };
  // The counts add up to 52 of the 53 exercise screens checked below. A series passes when its
  // first and last screens are exactly that far apart and every screen between them carries the
  // prefix.
  for (const Series& s : {Series{"rm_match_fruit_apple", "rm_match_fruit_pear", "rm_match_fruit_", 9},
                          Series{"rm_match_veg_carrot", "rm_match_veg_onion", "rm_match_veg_", 8},
                          Series{"rm_match_animal_cow", "rm_match_animal_mosqito", "rm_match_animal_", 20},
                          Series{"rm_matching_red", "rm_matching_black", "rm_matching_", 10},
                          Series{"rm_click_living", "rm_click_nonliving", "rm_click_", 2},
                          Series{"rm_click_road_trasnport", "rm_click_air_trasnport", "rm_click_", 3}}) {
    const int first = position(s.first), last = position(s.last);
    EXPECT_EQ(last - first + 1, s.screens) << s.first;
    // The check on i keeps a name that was not found from being used as a negative index.
    for (int i = first; i <= last && i >= 0; ++i)
      EXPECT_EQ(content().screens[i].name.rfind(s.prefix, 0), 0u) << content().screens[i].name;
  }
  // With three screens in a row from road to air, this fixes water as the middle one.
  EXPECT_EQ(position("rm_click_water_trasnport"), position("rm_click_road_trasnport") + 1);
  EXPECT_EQ(content().screen_id("rm_matching_white"), kNone);
}

TEST(AwarenessExercisesContent, EveryScreenHasTheBackButtonOfTheMenuThatLeadsToIt) {
  // The transport screens are spelled "trasnport" in the content, and the pattern has to follow
  // that. rm_click_living and rm_click_nonliving do not match and so belong to the other menu.
  const std::regex awareness_menu("rm_matching_.*|rm_click_.*_trasnport");
  ASSERT_EQ(exercise_screens().size(), 53u);
  for (const auto& name : exercise_screens()) {
    const std::string back =
        std::regex_match(name, awareness_menu) ? "obj_backto_ga_exercises" : "obj_backto_gs_exercises";
    auto dump = dump_screen(name);
    EXPECT_EQ(of_kind(dump, back).size(), 1u) << name;
    // Any other kind beginning with "obj_backto" would lead to the wrong menu, so its mere
    // presence is a failure.
    for (const auto& d : dump)
      EXPECT_TRUE(d.kind == back || d.kind.rfind("obj_backto", 0) != 0) << d.kind << " on " << name;
  }
}

TEST(AwarenessExercisesContent, EveryPictureIsOnTheScreenAndNoneCoversAnother) {
  for (const auto& name : exercise_screens()) {
    auto dump = dump_screen(name);
    for (size_t i = 0; i < dump.size(); ++i) {
      const Dumped& a = dump[i];
      EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= 1920 && a.bottom <= 1080) << a.kind << " on " << name;
      // Starting at i + 1 compares each pair once and never a picture with itself.
      for (size_t j = i + 1; j < dump.size(); ++j) {
        const Dumped& b = dump[j];
        // Edges may touch: a picture ending at 400 and another beginning at 400 count as apart.
        const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
        EXPECT_TRUE(apart) << a.kind << " and " << b.kind << " on " << name;
      }
    }
  }
}

// Taps each tile of every matching screen in a run of its own: exactly one praises and
// moves on, every other says no.
TEST(AwarenessExercisesContent, OnEveryMatchingScreenOneTileIsRightAndEveryOtherSaysNo) {
  // These kinds stand on the matching screens without being choices. The pig, goat and carrot
  // pictures say their word when tapped, which a later test covers.
  const std::set<std::string> not_tiles = {"obj_title", "obj_backto_ga_exercises", "obj_backto_gs_exercises",
                                           "obj_match_pig", "obj_match_goat", "obj_carrot_text1"};
  // The lookahead leaves out names that go on with "hbp", and the click screens match neither
  // half.
  const std::regex matching("rm_match_(fruit|veg|animal)_.*|rm_matching_(?!hbp).*");
  int screens = 0;
  for (const auto& name : exercise_screens()) {
    if (!std::regex_match(name, matching)) continue;
    ++screens;
    int right = 0, wrong = 0;
    for (const Dumped& d : dump_screen(name)) {
      if (not_tiles.count(d.kind)) continue;
      // Pressed in 10 and released in 11, with a change of screen due in 12, so 14 frames are
      // enough to see either answer.
      auto trace = run(tap_on(d, 10), {name, 14, 1});
      const Lines plays = with_verb(trace, "play"), changes = with_verb(trace, "screen");
      // The trace opens with a line for the starting screen, so one screen line means the tile
      // stayed and two mean it moved on.
      if (plays == Lines{"11 play snd_no 0"} && changes.size() == 1) {
        ++wrong;
      } else if (plays.size() == 1 && plays[0].substr(plays[0].size() - 2) == " 1" && changes.size() == 2) {
        ++right;
      } else {
        // A silent tile, or one that mixes the two answers, counts as neither and is reported with
        // what it played.
        ADD_FAILURE() << d.kind << " on " << name << " answers " << testing::PrintToString(plays);
      }
    }
    EXPECT_EQ(right, 1) << name;
    EXPECT_GE(wrong, 1) << name;
  }
  // 9 fruit, 8 vegetable, 20 animal and 10 colour screens. The count keeps the test from passing
  // because the pattern matched too little.
  EXPECT_EQ(screens, 47);
}

TEST(AwarenessExercisesContent, ThePigGoatAndCarrotPicturesSayTheirWords) {
  struct Case {
    std::string screen, kind, clip;
  };
  for (const Case& c : {Case{"rm_match_animal_pig", "obj_match_pig", "snd_pig 0"},
                        Case{"rm_match_animal_goat", "obj_match_goat", "snd_goat 0"},
                        Case{"rm_match_veg_carrot", "obj_carrot_text1", "snd_carrot 1"}}) {
    // Released in frame 11, the picture stops its own clip at once and plays it four frames later,
    // in 15.
    auto trace = run(tap_on(of_kind(dump_screen(c.screen), c.kind).at(0), 10), {c.screen, 20, 1});
    EXPECT_EQ(with_verb(trace, "play"), Lines{"15 play " + c.clip}) << c.kind;
    // Cutting the last two characters removes the priority: "snd_carrot 1" becomes "snd_carrot",
    // the form in which a stop line names the clip.
    EXPECT_TRUE(contains(trace, "11 stop " + c.clip.substr(0, c.clip.size() - 2))) << c.kind;
  }
}

}  // namespace
}  // namespace ts::test
