#include "stats/plot.h"

#include <gtest/gtest.h>

namespace zelko::stats {
namespace {

// The default layout: a drawing of 640 x 240 whose area inside the axes starts at (48, 32)
// and is 576 wide and 168 high.

std::vector<std::string> tick_labels(const PlotGeometry& plot) {
  std::vector<std::string> labels;
  for (const PlotTick& tick : plot.ticks) labels.push_back(tick.label);
  return labels;
}

void expect_bar(const PlotBar& bar, double x, double y, double width, double height) {
  EXPECT_NEAR(bar.x, x, 1e-9);
  EXPECT_NEAR(bar.y, y, 1e-9);
  EXPECT_NEAR(bar.width, width, 1e-9);
  EXPECT_NEAR(bar.height, height, 1e-9);
}

TEST(ColumnPlot, BarsRiseFromAFloorBelowTheLowestValue) {
  // 80 to 96 in at most 5 steps of 1, 2 or 5: steps of 5 from 75 (below 80, so its bar
  // shows) to 100; each unit is 168 / 25 = 6.72 high. Four bands of 144, bars 115.2 wide.
  const std::vector<PlotColumn> columns = {
      {"1", 80, {}}, {"2", 90, {}}, {"3", 85, {}}, {"4", 96, 87.5}};
  const PlotGeometry plot = column_plot(columns, {});
  EXPECT_EQ(tick_labels(plot), (std::vector<std::string>{"75", "80", "85", "90", "95", "100"}));
  EXPECT_NEAR(plot.ticks.front().y, 200, 1e-9);
  EXPECT_NEAR(plot.ticks[1].y, 166.4, 1e-9);
  EXPECT_NEAR(plot.ticks.back().y, 32, 1e-9);
  EXPECT_NEAR(plot.baseline, 200, 1e-9);
  ASSERT_EQ(plot.bars.size(), 4u);
  expect_bar(plot.bars[0], 62.4, 166.4, 115.2, 33.6);
  expect_bar(plot.bars[1], 206.4, 99.2, 115.2, 100.8);
  expect_bar(plot.bars[2], 350.4, 132.8, 115.2, 67.2);
  expect_bar(plot.bars[3], 494.4, 58.88, 115.2, 141.12);
  ASSERT_EQ(plot.line.size(), 1u);
  EXPECT_EQ(plot.line[0].column, 3u);
  EXPECT_NEAR(plot.line[0].x, 552, 1e-9);
  EXPECT_NEAR(plot.line[0].y, 116, 1e-9);
  ASSERT_EQ(plot.labels.size(), 4u);
  EXPECT_NEAR(plot.labels[0].x, 120, 1e-9);
  EXPECT_EQ(plot.labels[3].label, "4");
}

TEST(ColumnPlot, BarsFromZeroGoDownForValuesBelowIt) {
  // -0.5 to 1.2 with 0 in tenths: steps of 0.5 from -0.5 to 1.5, 84 a unit; 0 at y 158.
  // Three bands of 192; with two labels at most, every second column has one.
  PlotLayout layout;
  layout.decimals = 1;
  layout.from_zero = true;
  layout.most_labels = 2;
  const PlotGeometry plot = column_plot({{"1", -0.5, {}}, {"2", 1.2, {}}, {"3", 0.0, {}}}, layout);
  EXPECT_EQ(tick_labels(plot), (std::vector<std::string>{"-0.5", "0.0", "0.5", "1.0", "1.5"}));
  EXPECT_NEAR(plot.baseline, 158, 1e-9);
  ASSERT_EQ(plot.bars.size(), 3u);
  expect_bar(plot.bars[0], 67.2, 158, 153.6, 42);
  expect_bar(plot.bars[1], 259.2, 57.2, 153.6, 100.8);
  expect_bar(plot.bars[2], 451.2, 158, 153.6, 0);
  ASSERT_EQ(plot.labels.size(), 2u);
  EXPECT_NEAR(plot.labels[0].x, 144, 1e-9);
  EXPECT_NEAR(plot.labels[1].x, 528, 1e-9);
  EXPECT_EQ(plot.labels[1].label, "3");
}

TEST(ColumnPlot, OneValueFillsTheArea) {
  const PlotGeometry plot = column_plot({{"", 72, {}}}, {});
  EXPECT_EQ(tick_labels(plot), (std::vector<std::string>{"71", "72"}));
  ASSERT_EQ(plot.bars.size(), 1u);
  expect_bar(plot.bars[0], 48 + 57.6, 32, 460.8, 168);
  EXPECT_TRUE(plot.labels.empty());
}

TEST(ColumnPlot, NothingToDraw) {
  EXPECT_TRUE(column_plot({}, {}).empty());
  EXPECT_TRUE(column_plot({{"1", {}, {}}, {"2", {}, {}}}, {}).empty());
  EXPECT_TRUE(column_plot({}, {}).ticks.empty());
}

}  // namespace
}  // namespace zelko::stats
