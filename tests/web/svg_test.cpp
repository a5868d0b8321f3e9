#include "web/svg.h"

#include <gtest/gtest.h>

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
  const std::string svg = svg_chart(
      plot, {"trend", "Trend", "Four rounds & a line.", {"", "over"}, {"first", "second"}});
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
  const std::string svg = svg_chart(plot, {"l", "Line", "Two points.", {}, {}});
  EXPECT_TRUE(has(svg, "<polyline class=\"line\" points=\"192,32 480,116\"/>"));
  EXPECT_FALSE(has(svg, "<rect"));
}

TEST(Charts, ScoringAgainstParHasABarOfEachKindByItsSide) {
  stats::ScoringAgainstPar scoring;
  scoring.counts = {0, 2, 10, 6, 2, 0};
  scoring.holes = 20;
  const std::string svg = against_par_chart(scoring);
  // Shares 0, 10, 50, 30, 10 and 0 percent; the axis from 0 to 50 in tens: 3.36 a percent.
  EXPECT_TRUE(has(svg,
                  "<rect class=\"bar under\" x=\"57.6\" y=\"200\" width=\"76.8\" "
                  "height=\"0\">"));
  EXPECT_TRUE(has(svg,
                  "<rect class=\"bar level\" x=\"249.6\" y=\"32\" width=\"76.8\" "
                  "height=\"168\">"));
  EXPECT_TRUE(has(svg,
                  "<rect class=\"bar over\" x=\"345.6\" y=\"99.2\" width=\"76.8\" "
                  "height=\"100.8\"><title>Bogey: 6 (30.0%)</title>"));
  EXPECT_TRUE(has(svg,
                  "The share of the 20 holes played, in percent: eagle or better 0 (0.0%), "
                  "birdie 2 (10.0%), par 10 (50.0%), bogey 6 (30.0%), double bogey 2 "
                  "(10.0%), triple or worse 0 (0.0%)."));
  EXPECT_EQ(against_par_chart({}), "");
}

}  // namespace
}  // namespace zelko::web
