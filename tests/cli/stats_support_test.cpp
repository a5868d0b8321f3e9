#include "cli/stats_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zelko::cli {
namespace {

TEST(ChartText, ColouredOnlyWhenColourIsOn) {
  // 2 a row from 8: the line at 11 stands in the top row, over the second bar.
  const stats::Chart chart = stats::bar_chart({{10, {}}, {12, 11}}, {80, 2, 0});
  std::ostringstream out;
  std::ostringstream err;
  const CommandContext plain{".", out, err, false};
  EXPECT_EQ(chart_text(plain, chart), "12┤ ─\n10┤██\n  └──\n");
  const CommandContext colour{".", out, err, true};
  // The scale as it is; bars cyan, the line bright yellow, back to normal at the row's end.
  EXPECT_EQ(chart_text(colour, chart), "12┤ \x1b[1;33m─\x1b[0m\n10┤\x1b[36m██\x1b[0m\n  └──\n");
}

}  // namespace
}  // namespace zelko::cli
