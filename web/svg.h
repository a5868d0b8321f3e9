#pragma once

#include <string>
#include <vector>

#include "stats/plot.h"
#include "web/html.h"

namespace zelko::web {

// What a chart says besides its shapes (UTF-8 plain texts; escaped here).
struct ChartText {
  std::string id;           // unique on the page, for the text alternative's references
  std::string title;        // drawn above the chart, and its <title>
  std::string description;  // the text alternative: what the chart shows, in words
  std::vector<std::string> bar_classes;  // a class for each column's bar; none: "bar"
  std::vector<std::string> bar_titles;   // a tooltip for each column's bar
};

// The chart as inline SVG: the title, the value axis with its grid and labels, the column
// labels, the bars, the line, and role="img" with the title and description as its label.
Html svg_chart(const stats::PlotGeometry& plot, const ChartText& text);

// A coordinate to two decimals at most: 62.4, 58.88, 200.
std::string svg_number(double value);

}  // namespace zelko::web
