// Close, share, rate, download and the developer page on the main menu.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "frame/link_buttons.h"
#include "frame/settings.h"
#include "support/scenario.h"

namespace ts::test {
namespace {

// Must stay above kShare, which is built from it: globals in one source file are initialised from
// top to bottom.
const std::string kBase(frame::settings::kStoreBase);
const std::string kShare = kBase + "/store/apps/details?id=com.vintrellstudio.tinyscholar";

// Builds one input line with its newline, so that calls can be joined with +: frame 2, "down" and
// {960, 540} give "2 down 960 540". The stream writes six significant digits, which rounds longer
// coordinates.
std::string at(std::int64_t frame, const char* verb, std::pair<double, double> p) {
  std::ostringstream s;
  s << frame << ' ' << verb << ' ' << p.first << ' ' << p.second << '\n';
  return s.str();
}

// Every line but the dumps and the menu's own start.
std::vector<std::string> effects(const std::vector<std::string>& trace) {
  // Only the exact line "0 screen rm_menu" is dropped, so a screen change later in the run stays
  // in the result and makes a comparison fail.
  std::vector<std::string> out;
  for (const auto& l : trace)
    if (l.find(" instance ") == std::string::npos && l != "0 screen rm_menu" &&
        l.find(" ads ") == std::string::npos)
      out.push_back(l);
  return out;
}

TEST(LinkButtons, TheStoreTextsAreExact) {
  std::map<std::string, std::string> texts;
  // Keyed by kind, so the order of the table does not matter to the checks.
  for (const auto& row : frame::link_buttons()) texts[row.kind] = row.text;
  EXPECT_EQ(texts["obj_btn_share"], kShare);
  EXPECT_EQ(texts["obj_btn_rate"], kShare + "&hl=en");
  EXPECT_EQ(texts["obj_download"],
            kBase + "/store/apps/details?id=com.vintrellstudio.countingbrook&hl=en");
  EXPECT_EQ(texts["obj_no_ads"], kBase + "/store/apps/dev?id=" +
                                     std::string(frame::settings::kDeveloperId) + "&hl=en");
  EXPECT_EQ(texts["obj_btn_close"], "");
}

TEST(LinkButtons, ActFourFramesAfterTheReleaseSilentOrClicking) {
  struct Case {
    const char* kind;
    std::vector<std::string> effects;  // a press in frame 2, a release in frame 3
  };
  // The action comes at 3 + 4 = 7 for each kind. The two that click also stop all sound at the
  // press, one frame before their own click, so the click is not cut off.
  const std::vector<Case> cases = {
      {"obj_btn_close", {"7 end"}},
      {"obj_btn_share", {"7 share " + kShare}},
      {"obj_btn_rate", {"7 open " + kShare + "&hl=en"}},
      {"obj_download",
       {"2 stopall", "3 play snd_button 0",
        "7 open " + kBase + "/store/apps/details?id=com.vintrellstudio.countingbrook&hl=en"}},
      {"obj_no_ads",
       {"2 stopall", "3 play snd_button 0",
        "7 open " + kBase + "/store/apps/dev?id=" + std::string(frame::settings::kDeveloperId) +
            "&hl=en"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto p = centre_of("rm_menu", c.kind);
    // The dumps in frames 2 and 3 show the button held and then released, which the scale check
    // below reads back.
    const auto trace =
        run(at(2, "down", p) + "2 dump\n" + at(3, "up", p) + "3 dump\n", {"rm_menu", 12, 1});
    EXPECT_EQ(effects(trace), c.effects);
    for (const auto& [frame, scale] : {std::pair{2, 1.3}, std::pair{3, 1.0}})
      for (const auto& d : parse_dump(lines_at(trace, frame)))
        if (d.kind == c.kind) {
          EXPECT_DOUBLE_EQ(d.xscale, scale) << "frame " << frame;
        }
  }
}

TEST(LinkButtons, CloseEndsTheApp) {
  const auto p = centre_of("rm_menu", "obj_btn_close");
  // No frame count is given, so the button itself has to end the run; a run that went on would not
  // have "7 end" as its last line.
  const auto trace = run(tap("rm_menu", "obj_btn_close", 2), {"rm_menu", {}, 1});
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), "7 end");
  // The same two pointer events go through the real program, which must also exit with status 0.
  const auto process = run_binary({"--headless", "--start", "rm_menu", "--input", "-"},
                                  at(2, "down", p) + at(3, "up", p));
  EXPECT_EQ(process.status, 0);
  EXPECT_NE(process.out.find("7 end\n"), std::string::npos);
}

TEST(LinkButtons, AStoreLinkSilencesEveryClipAtThePressEvenWhenNothingOpens) {
  for (const char* kind : {"obj_download", "obj_no_ads"}) {
    SCOPED_TRACE(kind);
    const auto p = centre_of("rm_menu", kind);
    // The pointer leaves before the release, so neither the click nor the opening follows, but the
    // stop already made at the press is not undone.
    const auto trace = run(at(2, "down", p) + at(3, "move", {1800, 560}) +
                               at(4, "up", {1800, 560}),
                           {"rm_menu", 12, 1});
    EXPECT_EQ(effects(trace), std::vector<std::string>{"2 stopall"});
  }
}

TEST(LinkButtons, TwoReleasesOnShareShareOnceAfterTheSecond) {
  const auto p = centre_of("rm_menu", "obj_btn_share");
  // The release in frame 3 alone would share in frame 7. The one in frame 5 starts the wait
  // afresh, so the only share comes at 5 + 4 = 9.
  const auto trace = run(at(2, "down", p) + at(3, "up", p) + at(4, "down", p) + at(5, "up", p),
                         {"rm_menu", 14, 1});
  EXPECT_EQ(effects(trace), std::vector<std::string>{"9 share " + kShare});
}

}  // namespace
}  // namespace ts::test
