#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zelko::stats {

// The charts of the web pages as shapes in a drawing of plot units, apart from how they are
// drawn: a value axis with round ticks, one band a column with a bar rising from the
// baseline, and a line through the columns' line values. The web pages turn the shapes into
// SVG; the terminal keeps its block characters (chart.h).

// One column: the text under it, and its bar and its point of the line; either may be
// missing.
struct PlotColumn {
  std::string label;
  std::optional<double> bar;
  std::optional<double> line;
};

struct PlotLayout {
  double width = 640;  // the whole drawing
  double height = 240;
  double left = 48;  // room for the value labels
  double right = 16;
  double top = 32;         // room for the title
  double bottom = 40;      // room for the column labels
  int decimals = 0;        // of the value labels; values are taken to this many decimals
  bool from_zero = false;  // bars rise from 0 (which the axis then holds); else from its floor
  std::size_t most_labels = 10;  // column labels written at most, evenly spaced
  int most_ticks = 5;            // intervals of the value axis at most
};

struct PlotArea {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

struct PlotTick {
  double y = 0;
  std::string label;
};

struct PlotLabel {
  double x = 0;  // the middle of its column
  std::string label;
};

struct PlotBar {
  std::size_t column = 0;
  double x = 0;
  double y = 0;  // the top
  double width = 0;
  double height = 0;
};

struct PlotPoint {
  std::size_t column = 0;
  double x = 0;
  double y = 0;
};

struct PlotGeometry {
  double width = 0;
  double height = 0;
  PlotArea area;                  // inside the axes
  double baseline = 0;            // the y the bars rise from (or fall from, below 0)
  std::vector<PlotTick> ticks;    // bottom up
  std::vector<PlotLabel> labels;  // left to right
  std::vector<PlotBar> bars;
  std::vector<PlotPoint> line;  // the columns with a line value, left to right
  bool empty() const { return bars.empty() && line.empty(); }
};

// The shapes of the columns in the layout. Nothing to draw (no column with a value) gives a
// geometry without bars or line.
PlotGeometry column_plot(const std::vector<PlotColumn>& columns, const PlotLayout& layout);

}  // namespace zelko::stats
