/*
 * Runs two frames without input and checks the trace's first line.
 */
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace ts::test {

TEST(Smoke, TheFirstScreenStartsInFrameZero) {
  auto trace = run("", {"", 2, 1});
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace[0], "0 screen rm_splash");
}

}  // namespace ts::test
