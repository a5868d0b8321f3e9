#include "data/entry_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace zelko {
namespace {

struct DateCase {
  const char* typed;
  const char* stored;  // "" when refused
};

TEST(EntryRulesTest, DatesOfTheYearInUseAreStoredAsMonthDayYear) {
  const DateCase cases[] = {
      {"6-5", "06-05-1990"},
      {"6-5-90", "06-05-1990"},
      {"6/5/1990", "06-05-1990"},
      {"06-05-1990", "06-05-1990"},
      {" 12/31 ", "12-31-1990"},
      {"2-28-90", "02-28-1990"},
      {"2-29-90", ""},
      {"02-30", ""},
      {"13-01", ""},
      {"0-5", ""},
      {"6-0-1990", ""},
      {"6-5-1991", ""},
      {"6-5-91", ""},
      {"6-5-1890", ""},
      {"6-5-990", ""},
      {"06051990", ""},
      {"6-5-", ""},
      {"6.5.1990", ""},
      {"x", ""},
      {"", ""},
      {"6-5-1990-1", ""},
      {"006-05", ""},
      {"+6-5", ""},
      {"6--5", ""},
  };
  for (const DateCase& c : cases) {
    const std::optional<std::string> stored = typed_play_date(c.typed, 1990);
    EXPECT_EQ(stored.value_or(""), c.stored) << c.typed;
  }
}

TEST(EntryRulesTest, TheTwentyNinthOfFebruaryInALeapYear) {
  EXPECT_EQ(typed_play_date("2-29", 1992).value_or(""), "02-29-1992");
  EXPECT_EQ(typed_play_date("2-29-00", 2000).value_or(""), "02-29-2000");
  EXPECT_EQ(typed_play_date("2-29", 1900), std::nullopt);
}

TEST(EntryRulesTest, TodayCountsOnlyInItsOwnYear) {
  EXPECT_TRUE(date_in_year("06-15-1990", 1990));
  EXPECT_FALSE(date_in_year("01-02-2027", 1990));
  EXPECT_FALSE(date_in_year("06-31-1990", 1990));
  EXPECT_FALSE(date_in_year("6-5-1990", 1990));
}

TEST(EntryRulesTest, HoleStrokesAreWholeNumbersFromOneToTwenty) {
  const std::pair<const char*, int> cases[] = {
      {"1", 1}, {"4", 4},   {" 12 ", 12}, {"20", 20}, {"08", 8}, {"0", 0},   {"21", 0},
      {"x", 0}, {"4.5", 0}, {"-3", 0},    {"", 0},    {"4x", 0}, {"100", 0}, {"+4", 0},
  };
  for (const auto& [typed, strokes] : cases)
    EXPECT_EQ(typed_hole_strokes(typed).value_or(0), strokes) << typed;
}

TEST(EntryRulesTest, ANineIsPlayedWholeOrNotAtAll) {
  std::array<std::optional<int>, 9> nine{};
  EXPECT_EQ(nine_entry(nine), NineEntry::NotPlayed);
  nine[4] = 5;
  EXPECT_EQ(nine_entry(nine), NineEntry::Partial);
  nine.fill(4);
  EXPECT_EQ(nine_entry(nine), NineEntry::Played);
}

}  // namespace
}  // namespace zelko
