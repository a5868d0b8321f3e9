#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelko::stats {

// One column of a chart: a bar and a point of a line drawn over it; either may be missing.
struct ChartColumn {
  std::optional<double> bar;
  std::optional<double> line;
};

// How the scale labels write a value: signed, or as a golfer writes a handicap, a value
// below 0 with a plus ("+1.5") and one above without a sign.
enum class ScaleLabels { Signed, Handicap };

struct ChartLayout {
  int width = 80;    // columns the chart may use, labels included
  int height = 10;   // rows of bars
  int decimals = 0;  // of the scale labels
  ScaleLabels labels = ScaleLabels::Signed;
};

// A bar chart in plain text: each column one value, bars of the block characters
// "▁▂▃▄▅▆▇█" rising from the lowest value (from 0 when that would take the scale below 0
// and no value is), the line as "─", the scale on the left. When
// the columns do not fit, the oldest (leftmost) are left out.
struct Chart {
  std::vector<std::string> rows;  // top row first
  std::string axis;               // the line under the bars
  std::size_t first_shown = 0;    // index of the first column drawn
  std::size_t shown = 0;
};

inline constexpr const char* kLineMark = "─";

// Nothing to draw (no column with a value) gives a chart without rows.
Chart bar_chart(const std::vector<ChartColumn>& columns, const ChartLayout& layout);

// The number of characters of a UTF-8 text, for measuring chart lines.
std::size_t display_width(std::string_view text);

}  // namespace zelko::stats
