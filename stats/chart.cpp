#include "stats/chart.h"

#include <algorithm>
#include <cmath>

#include "stats/rounding.h"

namespace zelko::stats {
namespace {

constexpr const char* kEighths[9] = {" ", "▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};

// Values in whole units of the last label decimal.
struct Scale {
  long long low = 0;   // the value where the bars start
  long long step = 1;  // the value of one row
  int height = 1;
  int decimals = 0;
  ScaleLabels labels = ScaleLabels::Signed;

  long long row_top(int row) const { return low + (row + 1) * step; }
  std::string label(int row) const {
    const long long value = row_top(row);
    if (labels == ScaleLabels::Handicap && value < 0) return "+" + scaled_text(-value, decimals);
    return scaled_text(value, decimals);
  }
};

long long scaled(double value, int decimals) {
  return std::llround(value * std::pow(10.0, decimals));
}

std::optional<Scale> scale_for(const std::vector<ChartColumn>& columns, std::size_t first,
                               const ChartLayout& layout) {
  std::optional<long long> low;
  std::optional<long long> high;
  for (std::size_t i = first; i < columns.size(); ++i) {
    for (const std::optional<double>& value : {columns[i].bar, columns[i].line}) {
      if (!value) continue;
      const long long v = scaled(*value, layout.decimals);
      low = low ? std::min(*low, v) : v;
      high = high ? std::max(*high, v) : v;
    }
  }
  if (!low) return std::nullopt;
  Scale scale;
  scale.height = std::max(layout.height, 2);
  scale.decimals = layout.decimals;
  scale.labels = layout.labels;
  const long long rows_above_lowest = scale.height - 1;
  scale.step = std::max(1LL, (*high - *low + rows_above_lowest - 1) / rows_above_lowest);
  // The top row ends at the highest value; the lowest still fills at least one row.
  scale.low = *high - scale.height * scale.step;
  // Values none of which is below zero (a share, a count) never get a scale below it:
  // the bars then start at 0, and a value of 0 has none.
  if (*low >= 0 && scale.low < 0) {
    scale.low = 0;
    scale.step = std::max(1LL, (*high + scale.height - 1) / scale.height);
  }
  return scale;
}

std::size_t label_width(const Scale& scale) {
  std::size_t width = 0;
  for (int row = 0; row < scale.height; ++row) width = std::max(width, scale.label(row).size());
  return width;
}

// The labelled rows: top, middle and bottom.
bool has_label(int row, int height) {
  return row == 0 || row == height - 1 || row == height / 2;
}

std::string bar_cell(long long value, int row, const Scale& scale) {
  const long long eighths = divide_half_up(8 * (value - scale.low), scale.step);
  const long long in_row = std::clamp(eighths - 8LL * row, 0LL, 8LL);
  return kEighths[in_row];
}

int line_row(long long value, const Scale& scale) {
  const long long rows_up = (value - scale.low + scale.step - 1) / scale.step;
  return static_cast<int>(std::clamp(rows_up - 1, 0LL, static_cast<long long>(scale.height - 1)));
}

std::string chart_row(const std::vector<ChartColumn>& columns, const Chart& chart, int row,
                      const Scale& scale, std::size_t labels) {
  std::string text;
  if (has_label(row, scale.height)) {
    const std::string label = scale.label(row);
    text = std::string(labels - label.size(), ' ') + label + "┤";
  } else {
    text = std::string(labels, ' ') + "│";
  }
  for (std::size_t i = chart.first_shown; i < columns.size(); ++i) {
    const ChartColumn& column = columns[i];
    if (column.line && line_row(scaled(*column.line, scale.decimals), scale) == row)
      text += kLineMark;
    else if (column.bar)
      text += bar_cell(scaled(*column.bar, scale.decimals), row, scale);
    else
      text += " ";
  }
  return text;
}

}  // namespace

Chart bar_chart(const std::vector<ChartColumn>& columns, const ChartLayout& layout) {
  Chart chart;
  std::size_t labels = 1;
  std::optional<Scale> scale;
  // The label width and the columns shown depend on each other; a few rounds settle them.
  for (int attempt = 0; attempt < 4; ++attempt) {
    const std::size_t room = static_cast<std::size_t>(std::max(layout.width - 1, 1)) - labels;
    chart.first_shown = columns.size() > room ? columns.size() - room : 0;
    scale = scale_for(columns, chart.first_shown, layout);
    if (!scale) return {};
    const std::size_t needed = label_width(*scale);
    if (needed <= labels) break;
    labels = needed;
  }
  const std::size_t room = static_cast<std::size_t>(std::max(layout.width - 1, 1)) - labels;
  chart.first_shown =
      std::max(chart.first_shown, columns.size() > room ? columns.size() - room : 0);
  chart.shown = columns.size() - chart.first_shown;
  for (int row = scale->height - 1; row >= 0; --row)
    chart.rows.push_back(chart_row(columns, chart, row, *scale, labels));
  chart.axis = std::string(labels, ' ') + "└";
  for (std::size_t i = 0; i < chart.shown; ++i) chart.axis += "─";
  return chart;
}

std::size_t display_width(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace zelko::stats
