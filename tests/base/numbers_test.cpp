/*
 * Checks the number helpers against tables of inputs and expected results: reading a number from
 * text, writing one, rounding and adding. Where a result does not fit its type, the tests expect a
 * `Failure` instead of a wrapped or infinite value. Each table check prints its input, so a
 * failing row can be found.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include "base/failure.h"

namespace zelko {
namespace {

struct ValueCase {
  const char* text;
  float value;
};

TEST(NumberValue, ReadsTheNumberTheTextBeginsWith) {
  // Reading stops at the first character that cannot continue the number, and a text without one
  // gives 0, not a failure. D marks an exponent like E, so "1D2" is 100, but an exponent without
  // digits is left out: "1e" is 1.
  const ValueCase cases[] = {
      {"1995", 1995.0f}, {"4.5", 4.5f},         {"12abc", 12.0f},     {"?", 0.0f},
      {"", 0.0f},        {"  1995  ", 1995.0f}, {"+12", 12.0f},       {"-4", -4.0f},
      {"abc", 0.0f},     {"5x", 5.0f},          {"-2", -2.0f},        {".5", 0.5f},
      {"2e3x", 2000.0f}, {"1D2", 100.0f},       {"1e", 1.0f},         {"-", 0.0f},
      {".", 0.0f},       {"3.", 3.0f},          {"1995abc", 1995.0f}, {"19950", 19950.0f},
      {"1 2", 1.0f},     {"2.5e-1", 0.25f},
  };
  for (const ValueCase& c : cases) EXPECT_FLOAT_EQ(number_value(c.text), c.value) << c.text;
}

TEST(NumberValue, BeyondSinglePrecisionIsAnOverflow) {
  // The largest float is about 3.4e38, so 1E39 fits a double but not the result; 1e99999 fits
  // neither.
  for (const char* text : {"1E39", "-1E39", "1e99999"}) {
    try {
      number_value(text);
      ADD_FAILURE() << text << " gave no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::OtherFailure) << text;
    }
  }
}

TEST(NumberText, WritesSignDigitsAndOneBlank) {
  // A blank stands where a negative number has its minus. A zero before the point is dropped, and
  // 87.333333 is cut to seven digits.
  const std::pair<double, const char*> cases[] = {
      {72, " 72 "},       {-3, "-3 "},         {0, " 0 "},       {36.5, " 36.5 "},
      {0.5, " .5 "},      {-0.5, "-.5 "},      {6702, " 6702 "}, {87.333333, " 87.33333 "},
      {32767, " 32767 "}, {-32768, "-32768 "},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(number_text(value), text) << value;
}

TEST(AverageField, TwoDecimalsRightAlignedInSixCharacters) {
  // 85.125 is exact in binary, so it is a true half; it goes away from zero, to 85.13, and its
  // negative to -85.13.
  const std::pair<double, const char*> cases[] = {
      {85.3333, " 85.33"}, {85.125, " 85.13"}, {86.666667, " 86.67"},
      {230, "230.00"},     {7.5, "  7.50"},    {-85.125, "-85.13"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(average_field(value), text) << value;
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, int> cases[] = {{2.5, 2},   {3.5, 4}, {4.5, 4}, {5.5, 6},
                                          {-2.5, -2}, {2.7, 3}, {4.4, 4}, {0.5, 0}};
  for (const auto& [value, rounded] : cases) {
    EXPECT_EQ(round_to_int16(value), rounded) << value;
    EXPECT_EQ(round_half_even(value), rounded) << value;
  }
}

TEST(Rounding, OutsideSixteenBitsIsAnOverflow) {
  // The range applies after rounding. 32767.5 goes to the even 32768 and is too large, while
  // -32768.5 goes to the even -32768 and still fits.
  EXPECT_EQ(round_to_int16(32767.4), 32767);
  EXPECT_EQ(round_to_int16(-32768.5), -32768);
  EXPECT_THROW(round_to_int16(32768), Failure);
  EXPECT_THROW(round_to_int16(32767.5), Failure);
  EXPECT_THROW(round_to_int16(-32769), Failure);
}

TEST(CheckedSum, InfinityIsAnOverflow) {
  EXPECT_FLOAT_EQ(checked_sum(4.5f, 5.5f), 10.0f);
  // The sum, 6e38, is beyond the float range although both parts are within it.
  EXPECT_THROW(checked_sum(3e38f, 3e38f), Failure);
}

}  // namespace
}  // namespace zelko
