#include "stats/rounding.h"

#include <gtest/gtest.h>

namespace zelko::stats {
namespace {

struct QuotientCase {
  long long numerator;
  long long denominator;
  long long half_up;
  long long half_away;
};

TEST(Rounding, HalvesGoUpOrAwayFromZero) {
  const QuotientCase cases[] = {
      {5, 2, 3, 3},     {-5, 2, -2, -3},       {7, 2, 4, 4},        {-31, 2, -15, -16},
      {681, 8, 85, 85}, {68125, 1000, 68, 68}, {6812, 100, 68, 68}, {-6851, 100, -69, -69},
      {4, 3, 1, 1},     {-4, 3, -1, -1},       {0, 7, 0, 0},        {-1, 3, 0, 0},
  };
  for (const QuotientCase& c : cases) {
    EXPECT_EQ(divide_half_up(c.numerator, c.denominator), c.half_up) << c.numerator;
    EXPECT_EQ(divide_half_away(c.numerator, c.denominator), c.half_away) << c.numerator;
  }
}

TEST(Rounding, ScaledValuesAsText) {
  EXPECT_EQ(scaled_text(8667, 2), "86.67");
  EXPECT_EQ(scaled_text(7, 2), "0.07");
  EXPECT_EQ(scaled_text(-15, 1), "-1.5");
  EXPECT_EQ(scaled_text(-5, 1), "-0.5");
  EXPECT_EQ(scaled_text(540, 1), "54.0");
  EXPECT_EQ(scaled_text(72, 0), "72");
}

TEST(Rounding, RatingInTenths) {
  EXPECT_EQ(rating_tenths(71.3), 713);
  EXPECT_EQ(rating_tenths(69.9), 699);
  EXPECT_EQ(rating_tenths(72.0), 720);
}

}  // namespace
}  // namespace zelko::stats
