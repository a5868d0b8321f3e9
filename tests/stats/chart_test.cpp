#include "stats/chart.h"

#include <gtest/gtest.h>

namespace zelko::stats {
namespace {

TEST(BarChart, BarsInEighthsWithTheLineOverThem) {
  // Lowest 10, highest 16 over 4 rows: 2 a row, the bars start at 8.
  const std::vector<ChartColumn> columns = {{10, {}}, {11, {}}, {12, {}}, {16, 13}};
  const Chart chart = bar_chart(columns, {80, 4, 0});
  const std::vector<std::string> expected = {
      "16┤   █",
      "14┤   ─",
      "  │ ▄██",
      "10┤████",
  };
  EXPECT_EQ(chart.rows, expected);
  EXPECT_EQ(chart.axis, "  └────");
  EXPECT_EQ(chart.first_shown, 0u);
  EXPECT_EQ(chart.shown, 4u);
}

TEST(BarChart, ColumnsWithoutAValueStayEmpty) {
  const Chart chart = bar_chart({{}, {{}, 5.0}, {5.5, {}}}, {80, 2, 1});
  // From 5.0 to 5.5 over 2 rows: 0.5 a row from 4.5.
  const std::vector<std::string> expected = {"5.5┤  █", "5.0┤ ─█"};
  EXPECT_EQ(chart.rows, expected);
}

TEST(BarChart, ALongSeasonKeepsItsNewestRoundsWithin80Columns) {
  std::vector<ChartColumn> columns;
  for (int i = 0; i < 200; ++i) columns.push_back({static_cast<double>(70 + i % 40), {}});
  columns.back().bar = 150;  // the newest round must be drawn
  const Chart chart = bar_chart(columns, {80, 10, 0});
  for (const std::string& row : chart.rows) EXPECT_EQ(display_width(row), 80u) << row;
  EXPECT_EQ(display_width(chart.axis), 80u);
  // Three-digit labels and the axis leave 76 columns for the newest 76 rounds.
  EXPECT_EQ(chart.shown, 76u);
  EXPECT_EQ(chart.first_shown, 124u);
  EXPECT_EQ(chart.rows.front(), "150┤" + std::string(75, ' ') + "█");
}

TEST(BarChart, HandicapLabelsWriteValuesBelowZeroWithAPlus) {
  // From -2.0 to 1.0 over 3 rows: 1.5 a row from -3.5, rows ending at -2.0, -0.5 and 1.0.
  // 0.0 is 3.5 above -3.5: 18.7 eighths, to 19: two full rows and 3 eighths.
  const Chart chart =
      bar_chart({{-2.0, {}}, {0.0, {}}, {1.0, {}}}, {80, 3, 1, ScaleLabels::Handicap});
  const std::vector<std::string> expected = {" 1.0┤ ▃█", "+0.5┤ ██", "+2.0┤███"};
  EXPECT_EQ(chart.rows, expected);
}

TEST(BarChart, ValuesNoneBelowZeroKeepTheScaleAtZeroOrAbove) {
  // Every share 0 %: the rows end at 1 to 8 above 0, and a bar of 0 fills nothing.
  const Chart zeros = bar_chart({{0.0, {}}, {0.0, {}}, {0.0, {}}}, {80, 8, 0});
  const std::vector<std::string> empty = {"8┤   ", " │   ", " │   ", "5┤   ",
                                          " │   ", " │   ", " │   ", "1┤   "};
  EXPECT_EQ(zeros.rows, empty);
  // 0 % and 50 %: 7 a row from 0 (not 8 from -14), so the top row ends at 56.
  // 50 is 400/7 = 57.1 eighths, to 57: seven full rows and one eighth.
  const Chart shares = bar_chart({{0.0, {}}, {50.0, {}}}, {80, 8, 0});
  const std::vector<std::string> expected = {"56┤ ▁", "  │ █", "  │ █", "35┤ █",
                                             "  │ █", "  │ █", "  │ █", " 7┤ █"};
  EXPECT_EQ(shares.rows, expected);
}

TEST(BarChart, NothingToDraw) {
  EXPECT_TRUE(bar_chart({}, {}).rows.empty());
  EXPECT_TRUE(bar_chart({{}, {}}, {}).rows.empty());
}

}  // namespace
}  // namespace zelko::stats
