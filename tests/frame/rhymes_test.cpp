// The rhyme screens sing their verse by themselves, again when tapped, and stop when left.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace ts::test {
namespace {

TEST(Rhymes, EachSingsItsVerseAfterOpeningAgainOnATapAndStopsWhenLeft) {
  const char* rhymes[] = {"johny", "ding", "jack", "ringa", "twinkle"};
  for (const char* r : rhymes) {
    SCOPED_TRACE(r);
    const std::string screen = std::string("rm_") + r, clip = std::string("snd_rhyme_") + r;
    const std::string kind = std::string("obj_rhyme_") + r;
    auto [bx, by] = centre_of(screen, "obj_backtorhymes");
    const std::string input = tap(screen, kind, 30) + "60 down " + std::to_string(bx) + " " +
                              std::to_string(by) + "\n61 up " + std::to_string(bx) + " " +
                              std::to_string(by) + "\n";
    auto trace = run(input, {screen, 90, 1});
    const std::vector<std::string> expected = {
        "15 play " + clip + " 1",   // by itself
        "31 stop " + clip,          // the tap cuts it off
        "35 play " + clip + " 1",   // and sings it again
        "71 stop " + clip,          // leaving stops it
    };
    std::vector<std::string> got;
    for (const auto& l : trace)
      if (l.find(clip) != std::string::npos) got.push_back(l);
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(contains(trace, "72 screen rm_rhymes"));
  }
}

}  // namespace
}  // namespace ts::test
