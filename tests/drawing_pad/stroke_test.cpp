// Stroke segments on small canvases, pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing_pad/stroke.h"

namespace ts::drawing_pad {
namespace {

// Paints segments and single circles on small canvases and compares the resulting pixels with
// geometry worked out by hand. Each case clears its canvas to transparent white first, because the
// helpers tell painted from unpainted by alpha alone. The cases cover circle spacing, band width,
// erasing, and coordinates that are huge or not numbers.
constexpr Rgba kClear{255, 255, 255, 0};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Row `y` as a string: '#' where painted, '.' where transparent.
std::string row(const Canvas& c, int y) {
  std::string s;
  for (int x = 0; x < c.width(); ++x) s += c.at(x, y).a ? '#' : '.';
  return s;
}

// Counts over the whole canvas, so paint that strays outside the row under test shows up too.
int painted(const Canvas& c) {
  int n = 0;
  for (const Rgba& p : c.pixels()) n += p.a != 0;
  return n;
}

// A circle of radius 0.5 on a pixel centre covers that pixel alone, so each
// painted pixel is one circle.
TEST(Stroke, DrawsOneCirclePerUnitFromTheEndBack) {
  struct Case {
    const char* name;
    Point p, q;
    const char* row;
  } cases[] = {
      {"d = 10.5: floor(d) + 1 circles, the last half a unit short of P", {2.0, 5.5}, {12.5, 5.5},
       "..###########..."},
      {"d = 10: 11 circles, the last on P", {2.5, 5.5}, {12.5, 5.5}, "..###########..."},
      {"d = 3.75 leftwards: 4 circles from Q", {12.25, 5.5}, {8.5, 5.5}, "........####...."},
      {"d = 0: one circle on Q", {4.5, 5.5}, {4.5, 5.5}, "....#..........."},
      {"d = 0.9: one circle, on Q", {3.6, 5.5}, {4.5, 5.5}, "....#..........."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(16, 8);
    canvas.clear(kClear);
    paint_segment(canvas, c.p, c.q, 0.5, kRed, BlendMode::normal);
    EXPECT_EQ(row(canvas, 5), c.row);
    // The expected count comes from the picture itself: the first '#' at 2 and the last at 12 give
    // 11. This holds only while each expected row is one unbroken run.
    EXPECT_EQ(painted(canvas), static_cast<int>(std::string(c.row).find_last_of('#') -
                                                std::string(c.row).find('#') + 1));
  }
}

TEST(Stroke, IsAGaplessBandOfTheRadius) {
  Canvas canvas(200, 120);
  canvas.clear(kClear);
  const Point p{10, 10}, q{190, 110};
  paint_segment(canvas, p, q, 6, kRed, BlendMode::normal);
  const double len = std::hypot(q.x - p.x, q.y - p.y);
  const double ux = (q.x - p.x) / len, uy = (q.y - p.y) / len;
  for (double t = 0; t <= len; t += 0.25) {
    // The offsets are taken at right angles to the stroke. They stop at 5 and not 6, because the
    // pixel centre can lie up to 0.71 from the sampled point.
    for (double off : {-5.0, 0.0, 5.0}) {
      const double x = p.x + t * ux - off * uy, y = p.y + t * uy + off * ux;
      EXPECT_EQ(canvas.at(static_cast<int>(x), static_cast<int>(y)), kRed) << t << ' ' << off;
    }
  }
  // Well beside the band nothing is painted.
  for (double t = 20; t <= len - 20; t += 10)
    for (double off : {-8.0, 8.0})
      EXPECT_EQ(canvas.at(static_cast<int>(p.x + t * ux - off * uy),
                          static_cast<int>(p.y + t * uy + off * ux)).a, 0);
}

TEST(Stroke, EraseLeavesTransparentPixelsUnderItAndNothingElseChanged) {
  Canvas canvas(24, 12);
  canvas.clear(kClear);
  paint_segment(canvas, {0, 6}, {24, 6}, 4, kRed, BlendMode::normal);
  // The copy has to be taken before erasing, as it is what the untouched pixels are compared with.
  const Canvas before = canvas;
  paint_segment(canvas, {12, 0}, {12, 12}, 2, kWhite, BlendMode::subtract);
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const double dx = x + 0.5 - 12;
      // Pixel centres lie at half units from x = 12, so the distances are 0.5, 1.5, 2.5 and so on.
      // Columns 10 to 13 must be clear, columns 9 and 14 outwards unchanged, and no column falls
      // between the two branches.
      if (std::abs(dx) <= 1.5) {
        EXPECT_EQ(canvas.at(x, y).a, 0) << x << ',' << y;
      } else if (std::abs(dx) > 2) {
        EXPECT_EQ(canvas.at(x, y), before.at(x, y)) << x << ',' << y;
      }
    }
  }
  // Never-painted pixels under the eraser stay transparent.
  EXPECT_EQ(canvas.at(12, 0).a, 0);
}

TEST(Stroke, AFarOffPointerPaintsOnlyWhatCrossesTheCanvasAndReturns) {
  Canvas canvas(16, 8);
  canvas.clear(kClear);
  // The segment is 2e12 units long at one circle per unit, so stepping through all of them would
  // not finish in reasonable time. Only the stretch near the canvas may be visited.
  paint_segment(canvas, {-1e12, 4.5}, {1e12, 4.5}, 0.5, kRed, BlendMode::normal);
  EXPECT_EQ(row(canvas, 4), "################");
  EXPECT_EQ(painted(canvas), 16);

  Canvas other(16, 8);
  other.clear(kClear);
  paint_segment(other, {-1e300, -1e300}, {1e300, -1e300}, 22, kRed, BlendMode::normal);
  EXPECT_EQ(painted(other), 0);
  // Beyond what doubles can space a unit apart it still returns at once.
  paint_segment(other, {-1e300, 4.5}, {1e300, 4.5}, 22, kRed, BlendMode::normal);
}

TEST(Stroke, CirclesFarOffOrUndefinedPaintNothing) {
  Canvas canvas(16, 8);
  canvas.clear(kClear);
  // Converting such values to int is undefined in C++, so they have to be ruled out while still
  // doubles. Comparisons with NaN are false, which a plain range check can let through.
  for (double v : {1e300, -1e300, std::nan("")}) {
    canvas.fill_circle(v, 4, 3, kRed, BlendMode::normal);
    canvas.fill_circle(4, v, 3, kRed, BlendMode::normal);
    canvas.fill_circle(4, 4, std::nan(""), kRed, BlendMode::normal);
  }
  EXPECT_EQ(painted(canvas), 0);
  // Must come after the zero count, since it fills the canvas. The square of 1e300 overflows to
  // infinity, and the circle must still cover all 128 pixels.
  canvas.fill_circle(4, 4, 1e300, kRed, BlendMode::normal);
  EXPECT_EQ(painted(canvas), 16 * 8);
}

}  // namespace
}  // namespace ts::drawing_pad
