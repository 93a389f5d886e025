// The advertising controller and the advert actions, through `ad` input lines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "stage.h"
#include "support/scenario.h"

namespace ts::test {
namespace {

using nlohmann::json;

// The spaces on both sides make it match the verb after the frame number. Both verbs stay in one
// list in trace order, so tests can tell that a log line comes before the call it leads to.
std::vector<std::string> ads_and_logs(const std::vector<std::string>& trace) {
  std::vector<std::string> out;
  for (const auto& l : trace)
    if (l.find(" ads ") != std::string::npos || l.find(" log ") != std::string::npos)
      out.push_back(l);
  return out;
}

// stoll reads the leading number and stops at the space, so "76 ads is_loaded" counts as 76. Every
// line given must begin with its frame.
std::vector<std::string> from_frame(const std::vector<std::string>& lines, std::int64_t first) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (std::stoll(l) >= first) out.push_back(l);
  return out;
}

// A tap on the maths button of the main menu in frame 70 opens the maths
// menu, which holds obj_show_interstitial, in frame 76.
std::string to_maths_menu() { return tap("rm_menu", "obj_btn_maths", 70); }

TEST(Adverts, TheServiceIsSetUpChildDirectedBeforeAnyAdvert) {
  // A long road: the splash, the main menu, a section menu with an
  // interstitial, the rhymes menu with its banner.
  const std::string input = "1 ad {\"type\":\"ads_initialized\"}\n"
                            "2 ad {\"type\":\"interstitial_loaded\"}\n" +
                            to_maths_menu() + tap("rm_maths", "obj_backtomainhome", 80) +
                            tap("rm_menu", "obj_btn_rhymes", 100);
  // The taps lie far enough apart for each screen change to finish before the next button is
  // pressed.
  const auto lines = ads_and_logs(run(input, {"", 120, 1}));
  // Guards begin() + 4 below, which would run past the end of a shorter list.
  ASSERT_GE(lines.size(), 4u);
  // The order is what counts: child_directed comes in frame 0, before any load, show or banner.
  // The setup lines end in a space, which is part of the traced text.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            (std::vector<std::string>{"0 ads init", "0 ads setup_banner ",
                                      "0 ads setup_interstitial ", "0 ads child_directed 1"}));
  EXPECT_TRUE(contains(lines, "76 ads show_interstitial"));
  EXPECT_TRUE(contains(lines, "106 ads create_banner 0 1"));
}

// The setup in frame 0 asks for no advert. The load comes in the same frame as the event, after
// its log line, and nothing more follows up to the end of the run.
TEST(Adverts, TheOnlyLoadBeforeAnyAdvertActionFollowsTheInitialisedEvent) {
  const auto trace = run("5 ad {\"type\":\"ads_initialized\"}\n", {"", 61, 1});
  EXPECT_EQ(ads_and_logs(trace),
            (std::vector<std::string>{"0 ads init", "0 ads setup_banner ",
                                      "0 ads setup_interstitial ", "0 ads child_directed 1",
                                      "5 log AdMob: {\"type\":\"ads_initialized\"}",
                                      "5 ads load_interstitial"}));
}

// Both runs ask is_loaded first, and the answer picks the branch. The loaded event in 2 makes it a
// show in 76; with no event it becomes a load. Cutting at 76 drops the setup and the log line of
// the event.
TEST(Adverts, AScreenWithTheActionShowsALoadedInterstitialElseLoadsOne) {
  const std::string loaded = "2 ad {\"type\":\"interstitial_loaded\"}\n";
  const auto shown = from_frame(ads_and_logs(run(loaded + to_maths_menu(), {"", 80, 1})), 76);
  EXPECT_EQ(shown, (std::vector<std::string>{"76 ads is_loaded", "76 ads show_interstitial"}));
  const auto loads = from_frame(ads_and_logs(run(to_maths_menu(), {"", 80, 1})), 76);
  EXPECT_EQ(loads, (std::vector<std::string>{"76 ads is_loaded", "76 ads load_interstitial"}));
}

// Each type is logged, whether it reloads or not, and so is one the controller has no special case
// for. Of the failures, a failed show asks for a new advert and a failed load does not.
TEST(Adverts, ReloadsAfterADismissalOrAFailedShowButNotAfterAFailedLoad) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"interstitial_dismissed", true},    {"interstitial_show_failed", true},
      {"ads_initialized", true},           {"interstitial_load_failed", false},
      {"interstitial_loaded", false},      {"interstitial_shown", false},
      {"banner_loaded", false},            {"banner_load_failed", false},
      {"something_new", false},
  };
  for (const auto& [type, reloads] : cases) {
    SCOPED_TRACE(type);
    const std::string record = "{\"type\":\"" + type + "\"}";
    // Starting from 1 leaves out the setup lines of frame 0.
    const auto lines = from_frame(ads_and_logs(run("3 ad " + record + "\n", {"", 10, 1})), 1);
    std::vector<std::string> expected{"3 log AdMob: " + record};
    if (reloads) expected.push_back("3 ads load_interstitial");
    EXPECT_EQ(lines, expected);
  }
}

TEST(Adverts, RecordsWithoutATypeAreIgnoredWithoutALogLine) {
  // The array and the string contain the text "type" but have no such key, and the other values
  // aren't objects with it either.
  for (const char* record : {"{}", "{\"kind\":\"interstitial_dismissed\"}", "[\"type\"]",
                             "\"type\"", "42", "null"}) {
    SCOPED_TRACE(record);
    const auto lines = from_frame(
        ads_and_logs(run(std::string("3 ad ") + record + "\n", {"", 10, 1})), 1);
    // front() is evaluated just when the check fails, and the list then has a line.
    EXPECT_TRUE(lines.empty()) << lines.front();
  }
}

// Covers nested values, escapes and numbers at the edges of 64 bits or beyond. A type that is a
// number or an object still counts as a type, so those records are logged too.
TEST(Adverts, EveryLoggedRecordIsValidJsonOfTheWholeRecord) {
  const std::vector<std::string> records = {
      R"({"type":"interstitial_shown","detail":{"code":3,"inner":{"list":[1,[2,{"x":null}]]}}})",
      R"({"type":"banner_loaded","text":"é \u00fc \ud83d\ude00 \"quoted\" \\ back\nline"})",
      R"({"type":"x","big":123456789012345678901234567890,"max":18446744073709551615,"min":-9223372036854775808,"tiny":1e-300})",
      R"({"type":7,"flag":true})",
      R"({"type":{"nested":"type"}})",
  };
  for (const auto& record : records) {
    SCOPED_TRACE(record);
    const auto lines = from_frame(ads_and_logs(run("3 ad " + record + "\n", {"", 10, 1})), 1);
    ASSERT_FALSE(lines.empty());
    const std::string prefix = "3 log AdMob: ";
    ASSERT_EQ(lines.front().rfind(prefix, 0), 0u) << lines.front();
    const json logged = json::parse(lines.front().substr(prefix.size()));
    EXPECT_EQ(logged, json::parse(record));
    EXPECT_EQ(lines.size(), 1u);  // none of these asks for a load
  }
}

// nlohmann's dump throws on invalid UTF-8 unless told to replace it. JSON text with such bytes
// would not parse, so the record is queued as a ready value and not as an input line.
TEST(Adverts, AStringThatIsNotUtf8IsLoggedWithReplacementsAndNothingThrows) {
  Stage stage("rm_splash");
  // The literal is split because a hex escape takes in all hex digits that follow: "\xfeb" would
  // be read as one escape.
  stage.world().queue_async(json{{"type", "interstitial_dismissed"}, {"bad", "a\xff\xfe" "b"}});
  EXPECT_NO_THROW(stage.frame());
  const auto lines = from_frame(ads_and_logs(stage.trace()), 1);
  ASSERT_EQ(lines.size(), 2u);
  const std::string prefix = "1 log AdMob: ";
  ASSERT_EQ(lines[0].rfind(prefix, 0), 0u);
  const json logged = json::parse(lines[0].substr(prefix.size()));
  // Each of the two bad bytes becomes one U+FFFD, written EF BF BD, and the letters around them
  // survive.
  EXPECT_EQ(logged["bad"], "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
  // The bad text must not keep the record from being acted on: the reload still follows the log
  // line.
  EXPECT_EQ(lines[1], "1 ads load_interstitial");
}

// The main menu was left for the maths menu in 76, yet the event in 90 is handled. Exactly one log
// line and one load also show that no second controller answers.
TEST(Adverts, TheControllerOutlivesEveryScreen) {
  const std::string input = to_maths_menu() + "90 ad {\"type\":\"interstitial_dismissed\"}\n";
  const auto lines = from_frame(ads_and_logs(run(input, {"", 95, 1})), 77);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "90 log AdMob: {\"type\":\"interstitial_dismissed\"}",
                       "90 ads load_interstitial"}));
}

}  // namespace
}  // namespace ts::test
