#pragma once

#include <string>
#include <vector>

#include "stats/plot.h"
#include "web/html.h"

namespace zelko::web {

// One entry of a chart's legend: a bar's colour (its class) or the line, and what it is.
struct LegendEntry {
  std::string css_class;  // of the bar it stands for; "line" for the line
  std::string text;
};

// What a chart says besides its shapes (UTF-8 plain texts; escaped here).
struct ChartText {
  std::string id;           // unique on the page, for the text alternative's references
  std::string title;        // drawn above the chart, and its <title>
  std::string description;  // the text alternative: what the chart shows, in words
  std::vector<std::string> bar_classes;        // a class for each column's bar; none: "bar"
  std::vector<std::string> bar_titles;         // a tooltip for each column's bar
  std::string value_title = {};                // of the value axis, with its unit, above it
  std::string column_title = {};               // of the columns, under their labels
  std::vector<std::string> point_titles = {};  // a tooltip for each column's point of the line
  std::vector<LegendEntry> legend = {};        // shown under the chart
  std::string css_class = {};                  // of the svg besides "chart"; none when empty
};

// The chart as inline SVG: the title, the value axis with its grid, labels and title, the
// column labels (two lines where one would not fit its column) and title, the bars, the
// line and its points, and role="img" with the title and description as its label. Under it
// the legend, and every bar's and point's figure in a list that opens.
Html svg_chart(const stats::PlotGeometry& plot, const ChartText& text);

// A coordinate to two decimals at most: 62.4, 58.88, 200.
std::string svg_number(double value);

}  // namespace zelko::web
