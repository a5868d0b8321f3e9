#include "stats/play_date.h"

#include <gtest/gtest.h>

namespace zelko::stats {
namespace {

TEST(PlayDate, OnlyRealDaysWrittenMmDdYyyy) {
  for (const char* text : {"06-14-1995", "02-29-1996", "02-29-2000", "12-31-1999", "01-01-0001"})
    EXPECT_TRUE(play_day(text).has_value()) << text;
  for (const char* text :
       {"02-29-1995", "02-29-1900", "13-01-1990", "00-10-1990", "04-31-1990", "04-00-1990",
        "6-14-1995 ", "06/14/1995", "1995-06-14", "          ", "", "06-14-19x5", "06-14-199"})
    EXPECT_FALSE(play_day(text).has_value()) << text;
}

TEST(PlayDate, DaysCountAcrossMonthsAndLeapYears) {
  EXPECT_EQ(*play_day("01-01-1970"), 0);
  EXPECT_EQ(*play_day("01-01-1971"), 365);
  EXPECT_EQ(*play_day("03-01-2000") - *play_day("02-28-2000"), 2);
  EXPECT_EQ(*play_day("03-01-1900") - *play_day("02-28-1900"), 1);
  EXPECT_EQ(*play_day("01-01-1990") - *play_day("12-31-1989"), 1);
  EXPECT_EQ(*play_day("12-31-1969"), -1);
}

TEST(PlayDate, ADayWrittenBackAsItsDate) {
  for (const char* text : {"01-01-1970", "12-31-1969", "02-29-1996", "03-01-2000", "02-28-2100",
                           "03-01-2100", "12-31-9999", "01-01-0001", "07-04-1990"})
    EXPECT_EQ(date_text(*play_day(text)), text) << text;
  EXPECT_EQ(date_text(0), "01-01-1970");
  EXPECT_EQ(date_text(365 + 31), "02-01-1971");
}

// The rounds of a day ask for their date one after another.
TEST(PlayDate, ADateAskedAgainAndTheNextOneAfterIt) {
  EXPECT_EQ(*play_day("01-02-1970"), 1);
  EXPECT_EQ(*play_day("01-02-1970"), 1);
  EXPECT_EQ(*play_day("01-03-1970"), 2);
  EXPECT_FALSE(play_day("01-03-197").has_value());
  EXPECT_FALSE(play_day("01-03-1970 ").has_value());
  EXPECT_EQ(date_text(1), "01-02-1970");
  EXPECT_EQ(date_text(1), "01-02-1970");
  EXPECT_EQ(date_text(2), "01-03-1970");
}

}  // namespace
}  // namespace zelko::stats
