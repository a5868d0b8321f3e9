#include "web/svg.h"

#include <gtest/gtest.h>

#include "stats/play_date.h"
#include "web/charts.h"

namespace zelko::web {
namespace {

bool has(const std::string& svg, const std::string& part) {
  return svg.find(part) != std::string::npos;
}

TEST(Svg, Numbers) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{200, "200"}, {62.4, "62.4"},  {58.88, "58.88"},    {-0.5, "-0.5"},
               {0.004, "0"}, {1.006, "1.01"}, {-12.3456, "-12.35"}};
  for (const auto& c : cases) EXPECT_EQ(svg_number(c.value), c.text) << c.value;
}

// The columns of the plot geometry's own test, worked out there by hand: bars of 80, 90, 85
// and 96 on an axis from 75 to 100, the line's one point at (552, 116).
TEST(Svg, TheShapesAtTheirCoordinates) {
  const stats::PlotGeometry plot =
      stats::column_plot({{"1", 80, {}}, {"<2>", 90, {}}, {"3", 85, {}}, {"4", 96, 87.5}}, {});
  const std::string svg =
      svg_chart(plot,
                {"trend", "Trend", "Four rounds & a line.", {"", "over"}, {"first", "second"}})
          .str();
  EXPECT_TRUE(has(svg,
                  "<svg class=\"chart\" viewBox=\"0 0 640 240\" role=\"img\" "
                  "aria-label=\"Trend: Four rounds &amp; a line.\">"));
  EXPECT_TRUE(has(svg, "<title id=\"trend-title\">Trend</title>"));
  EXPECT_TRUE(has(svg, "<desc id=\"trend-desc\">Four rounds &amp; a line.</desc>"));
  EXPECT_TRUE(has(svg, "<text class=\"chart-title\" x=\"48\" y=\"20\">Trend</text>"));
  // The value axis: a grid line and a label at each tick, 75 at the bottom (y 200).
  EXPECT_TRUE(has(svg,
                  "<line class=\"grid\" x1=\"48\" y1=\"200\" x2=\"624\" y2=\"200\"/>"
                  "<text x=\"42\" y=\"204\" text-anchor=\"end\">75</text>"));
  EXPECT_TRUE(has(svg, "<text x=\"42\" y=\"170.4\" text-anchor=\"end\">80</text>"));
  EXPECT_TRUE(has(svg, "<line class=\"axis\" x1=\"48\" y1=\"32\" x2=\"48\" y2=\"200\"/>"));
  EXPECT_TRUE(has(svg,
                  "<rect class=\"bar \" x=\"62.4\" y=\"166.4\" width=\"115.2\" "
                  "height=\"33.6\"><title>first</title></rect>"));
  EXPECT_TRUE(has(svg,
                  "<rect class=\"bar over\" x=\"206.4\" y=\"99.2\" width=\"115.2\" "
                  "height=\"100.8\"><title>second</title></rect>"));
  EXPECT_TRUE(has(svg,
                  "<rect class=\"bar\" x=\"494.4\" y=\"58.88\" width=\"115.2\" "
                  "height=\"141.12\"/>"));
  EXPECT_TRUE(has(svg, "<circle class=\"point\" cx=\"552\" cy=\"116\" r=\"3\"/>"));
  EXPECT_TRUE(has(svg, "<text x=\"264\" y=\"218\" text-anchor=\"middle\">&lt;2&gt;</text>"));
  EXPECT_FALSE(has(svg, "<2>"));
  EXPECT_FALSE(has(svg, "style"));
}

TEST(Svg, ALineOfSeveralPointsIsOnePolyline) {
  stats::PlotLayout layout;
  layout.from_zero = true;
  // From 0 to 10 in steps of 2: 16.8 a unit; bands of 288.
  const stats::PlotGeometry plot = stats::column_plot({{"a", {}, 10}, {"b", {}, 5}}, layout);
  const std::string svg = svg_chart(plot, {"l", "Line", "Two points.", {}, {}}).str();
  EXPECT_TRUE(has(svg, "<polyline class=\"line\" points=\"192,32 480,116\"/>"));
  EXPECT_FALSE(has(svg, "<rect"));
}

TEST(Charts, ScoringAgainstParHasABarOfEachKindByItsSide) {
  stats::ScoringAgainstPar scoring;
  scoring.counts = {0, 2, 10, 6, 2, 0};
  scoring.holes = 20;
  const std::string svg = against_par_chart(scoring).str();
  // Shares 0, 10, 50, 30, 10 and 0 percent; the axis from 0 to 50 in tens: 3.36 a percent,
  // the plot from y 64 (under the titles) to 232. A colour of each kind, each in the legend.
  EXPECT_TRUE(has(svg,
                  "<rect class=\"bar kind-0\" x=\"57.6\" y=\"232\" width=\"76.8\" "
                  "height=\"0\">"));
  EXPECT_TRUE(has(svg,
                  "<rect class=\"bar kind-2\" x=\"249.6\" y=\"64\" width=\"76.8\" "
                  "height=\"168\">"));
  EXPECT_TRUE(has(svg,
                  "<rect class=\"bar kind-3\" x=\"345.6\" y=\"131.2\" width=\"76.8\" "
                  "height=\"100.8\"><title>Bogey: 6 (30.0%)</title>"));
  EXPECT_TRUE(has(svg, "<text class=\"axis-title\" x=\"0\" y=\"44\">Percent of holes</text>"));
  // "Eagle or better" is wider than its band of 96: two lines, under the plot.
  EXPECT_TRUE(has(svg,
                  "<text x=\"96\" y=\"250\" text-anchor=\"middle\"><tspan x=\"96\" dy=\"0\">Eagle "
                  "or</tspan><tspan x=\"96\" dy=\"22\">better</tspan></text>"));
  EXPECT_TRUE(has(svg,
                  "<li><span class=\"swatch bar kind-4\" aria-hidden=\"true\"></span>Double "
                  "bogey</li>"));
  EXPECT_TRUE(has(svg, "<li>Triple or worse: 0 (0.0%)</li>"));
  EXPECT_TRUE(has(svg,
                  "The share of the 20 holes played, in percent: eagle or better 0 (0.0%), "
                  "birdie 2 (10.0%), par 10 (50.0%), bogey 6 (30.0%), double bogey 2 "
                  "(10.0%), triple or worse 0 (0.0%)."));
  EXPECT_EQ(against_par_chart({}).str(), "");
}

stats::DetailPoint detail_point(std::string_view date, int greens_hit, int putts) {
  stats::DetailPoint point;
  point.day = static_cast<std::int32_t>(*stats::play_day(date));
  point.dated = true;
  point.year = 1990;
  point.greens_hit = static_cast<std::uint8_t>(greens_hit);
  point.greens_known = 18;
  point.putts = static_cast<std::uint8_t>(putts);
  point.putts_complete = true;
  return point;
}

// Two rounds: 9 of 18 greens (50%) and 36 putts, then 18 of 18 (100%) and 30 putts. Two
// columns, bands of 576 / 2 = 288, bars of 230.4 from 28.8 into their band.
class DetailCharts : public ::testing::Test {
 protected:
  stats::DetailSeries series{
      {detail_point("04-01-1990", 9, 36), detail_point("04-08-1990", 18, 30)}, 0};
};

TEST_F(DetailCharts, GreensAreBarsFromZeroOnAnAxisToAHundred) {
  const std::string svg = greens_chart(series).str();
  // 0 to 100 in steps of 20: 1.68 a percent from y 232 up.
  EXPECT_TRUE(has(svg, "<text x=\"42\" y=\"236\" text-anchor=\"end\">0</text>"));
  EXPECT_TRUE(has(svg, "<text x=\"42\" y=\"68\" text-anchor=\"end\">100</text>"));
  EXPECT_TRUE(has(svg,
                  "<rect class=\"bar\" x=\"76.8\" y=\"148\" width=\"230.4\" height=\"84\">"
                  "<title>04-01-1990: 50.0%</title></rect>"));
  EXPECT_TRUE(has(svg,
                  "<rect class=\"bar\" x=\"364.8\" y=\"64\" width=\"230.4\" height=\"168\">"
                  "<title>04-08-1990: 100.0%</title></rect>"));
  EXPECT_TRUE(
      has(svg, "<text class=\"chart-title\" x=\"48\" y=\"20\">Greens in regulation</text>"));
  EXPECT_TRUE(has(svg,
                  "<desc id=\"greens-desc\">The share of greens hit in regulation in each round "
                  "that records putts, in percent, in date order, 2 rounds from 04-01-1990 to "
                  "04-08-1990; lowest 50.0%, highest 100.0%.</desc>"));
  EXPECT_TRUE(has(svg, "<text x=\"192\" y=\"250\" text-anchor=\"middle\">04-01-1990</text>"));
  EXPECT_TRUE(has(svg,
                  "<text class=\"axis-title\" x=\"336\" y=\"272\" text-anchor=\"middle\">Rounds "
                  "in date order</text>"));
}

TEST_F(DetailCharts, PuttsAreBarsFromZero) {
  const std::string svg = putts_chart(series).str();
  // 0 to 36 in at most 5 intervals: steps of 10 to 40, 4.2 a putt from y 232 up, so that 30
  // putts look five sixths of 36.
  EXPECT_TRUE(has(svg, "<text x=\"42\" y=\"236\" text-anchor=\"end\">0</text>"));
  EXPECT_TRUE(has(svg, "<text x=\"42\" y=\"194\" text-anchor=\"end\">10</text>"));
  EXPECT_TRUE(has(svg, "<text x=\"42\" y=\"68\" text-anchor=\"end\">40</text>"));
  EXPECT_TRUE(has(svg,
                  "<rect class=\"bar\" x=\"76.8\" y=\"80.8\" width=\"230.4\" height=\"151.2\">"
                  "<title>04-01-1990: 36</title></rect>"));
  EXPECT_TRUE(has(svg,
                  "<rect class=\"bar\" x=\"364.8\" y=\"106\" width=\"230.4\" height=\"126\">"
                  "<title>04-08-1990: 30</title></rect>"));
  EXPECT_TRUE(has(svg, "; lowest 30, highest 36.</desc>"));
}

TEST_F(DetailCharts, ARoundWithoutTheFigureHasNoBarAndNoneDrawsNothing) {
  series.points[0].greens_known = 0;        // no putts recorded
  series.points[1].putts_complete = false;  // a hole without putts
  // One bar left in each, over the whole width: x 48 + 57.6, width 460.8.
  EXPECT_TRUE(
      has(greens_chart(series).str(), "<rect class=\"bar\" x=\"105.6\" y=\"64\" width=\"460.8\""));
  EXPECT_TRUE(has(putts_chart(series).str(), "<title>04-01-1990: 36</title>"));
  EXPECT_FALSE(has(putts_chart(series).str(), "04-08-1990"));
  EXPECT_EQ(greens_chart({}).str(), "");
  EXPECT_EQ(putts_chart({}).str(), "");
}

report::YearFigures season(std::string year, std::optional<long long> average_hundredths,
                           std::optional<int> index_tenths) {
  report::YearFigures figures;
  figures.year = std::move(year);
  figures.average_hundredths = average_hundredths;
  figures.index_tenths = index_tenths;
  return figures;
}

// Three seasons, the last without an 18-hole round: every season a column of a small chart
// 360 wide, its plot 296 wide (bands of 98.67, bars of 78.93) and 126 high from y 64. The
// averages 90.00 and 85.00 on an axis of 0 to 100 in twenties: 1.26 a stroke.
TEST(Charts, EachFigureOfTheSeasonsIsASmallChartOfItsOwn) {
  std::vector<report::YearFigures> years = {season("1989", 9000, -10), season("1990", 8500, 54),
                                            season("1991", {}, {})};
  years[1].greens_percent_tenths = 389;  // one season only: not drawn
  const YearsCharts charts = years_charts(years);
  ASSERT_EQ(charts.charts.size(), 2U);
  EXPECT_EQ(charts.not_drawn, (std::vector<std::string>{"greens in regulation", "putts",
                                                        "fairways hit", "three-putts"}));
  const std::string average = charts.charts[0].str();
  EXPECT_TRUE(has(average, "<svg class=\"chart small\" viewBox=\"0 0 360 260\""));
  EXPECT_TRUE(has(average,
                  "<rect class=\"bar\" x=\"57.87\" y=\"76.6\" width=\"78.93\" "
                  "height=\"113.4\"><title>1989: 90.00</title></rect>"));
  EXPECT_TRUE(has(average, "<text class=\"axis-title\" x=\"0\" y=\"44\">Strokes per round</text>"));
  EXPECT_TRUE(has(average, ">Season</text>"));
  EXPECT_TRUE(has(average, "<li>1991: no figure</li>"));
  EXPECT_FALSE(has(average, "<title>1991"));
  EXPECT_TRUE(has(average,
                  "<li><span class=\"swatch bar\" aria-hidden=\"true\"></span>The average of "
                  "the season&#39;s 18-hole rounds</li>"));
  // A plus index is below 0, and written as the golfer reads it.
  EXPECT_TRUE(has(charts.charts[1].str(),
                  "The estimated handicap index at the end of each season: 1989: +1.0, 1990: "
                  "5.4, 1991: no figure.</desc>"));
  years.resize(1);
  EXPECT_TRUE(years_charts(years).charts.empty());
}

}  // namespace
}  // namespace zelko::web
