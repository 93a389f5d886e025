// Random draws and the number format of the trace.
#include <gtest/gtest.h>

#include <map>

#include "runtime/format.h"
#include "runtime/random.h"

namespace ts {
namespace {

// With 30000 draws each of the three values is due about 10000 times, and the check allows 1000
// either way. The spread expected by chance is only about 80.
TEST(Random, RangeIsClosedAndEven) {
  Random r(42);
  std::map<int, int> seen;
  const int n = 30000;
  for (int i = 0; i < n; ++i) ++seen[r.range(1, 3)];
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [value, count] : seen) {
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 3);
    EXPECT_NEAR(count, n / 3, n / 30) << value;
  }
  EXPECT_EQ(r.range(7, 7), 7);
  for (int i = 0; i < 100; ++i) {
    const int v = r.range(5, 2);  // reversed bounds still draw between them
    EXPECT_TRUE(v >= 2 && v <= 5) << v;
  }
}

// Each value is due about 1000 times in 3000 draws, so a count of 800 or less would mean an uneven
// choice.
TEST(Random, ChooseDrawsOnlyTheGivenValues) {
  Random r(3);
  std::map<int, int> seen;
  for (int i = 0; i < 3000; ++i) ++seen[r.choose({10, 20, 40})];
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [value, count] : seen) {
    EXPECT_TRUE(value == 10 || value == 20 || value == 40) << value;
    EXPECT_GT(count, 800);
  }
  EXPECT_EQ(r.choose({5}), 5);
}

// Takes the generator by reference, so each call moves it on and a second call gives the draws
// that follow.
std::vector<int> draws(Random& r, int n = 50) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(r.range(0, 1000000));
  return out;
}

// a and b go through the same calls in step, so equal draws after reseed() show that it depends on
// the seed and not on the clock.
TEST(Random, AFixedSeedRepeatsEveryDrawReseedingIncluded) {
  Random a(7), b(7), c(8);
  std::vector<int> da = draws(a), db = draws(b);
  EXPECT_EQ(da, db);
  EXPECT_NE(da, draws(c));
  a.reseed();
  b.reseed();
  const auto after = draws(a);
  EXPECT_EQ(after, draws(b));
  EXPECT_NE(after, da);  // a reseed moves on to new draws
}

TEST(Random, WithoutASeedRunsDiffer) {
  Random a, b;
  EXPECT_NE(draws(a), draws(b));
}

// Rounding comes before the sign is settled: -0.0004 rounds to zero and loses its minus, while
// -0.0006 becomes -0.001. 0.9999 carries over to 1.
TEST(Format, AtMostThreeDecimalsNoTrailingZerosNoMinusZero) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},           {-0.0, "0"},        {1, "1"},           {960, "960"},
      {1.5, "1.5"},       {1.3, "1.3"},       {0.1 + 0.2, "0.3"}, {1.25, "1.25"},
      {0.125, "0.125"},   {2.0 / 3, "0.667"}, {-1.5, "-1.5"},     {-0.0004, "0"},
      {0.9999, "1"},      {-0.0006, "-0.001"}, {1e6, "1000000"},  {-2.25, "-2.25"},
      {1 - 0.1 * 3, "0.7"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(format_number(value), text) << value;
}

}  // namespace
}  // namespace ts
