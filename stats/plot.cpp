#include "stats/plot.h"

#include <algorithm>
#include <cmath>

#include "stats/rounding.h"

namespace zelko::stats {
namespace {

// Each bar leaves a tenth of its band free on either side.
constexpr double kBarGap = 0.1;

// The value axis in whole units of the label's last decimal.
struct Axis {
  long long lower = 0;
  long long upper = 1;
  long long step = 1;
  double scale = 1;  // 10^decimals

  double lower_value() const { return static_cast<double>(lower) / scale; }
  double upper_value() const { return static_cast<double>(upper) / scale; }
};

// A value in units of the last decimal, taken down (or up) to a whole unit; a value that is
// a whole unit but for the error of binary fractions is that unit.
long long whole_units(double value, double scale, bool up) {
  const double units = value * scale;
  const double nearest = std::round(units);
  if (std::fabs(units - nearest) < 1e-6) return std::llround(nearest);
  return std::llround(up ? std::ceil(units) : std::floor(units));
}

long long floor_to(long long value, long long step) {
  long long q = value / step;
  if (value % step != 0 && value < 0) --q;
  return q * step;
}

long long ceil_to(long long value, long long step) {
  return -floor_to(-value, step);
}

// Steps of 1, 2 and 5 times a power of ten, from one unit up.
long long step_after(long long step) {
  long long power = 1;
  while (step >= power * 10) power *= 10;
  const long long digit = step / power;
  if (digit == 1) return 2 * power;
  if (digit == 2) return 5 * power;
  return 10 * power;
}

std::optional<Axis> axis_for(const std::vector<PlotColumn>& columns, const PlotLayout& layout) {
  Axis axis;
  axis.scale = std::pow(10.0, layout.decimals);
  std::optional<long long> low;
  std::optional<long long> high;
  for (const PlotColumn& column : columns) {
    for (const std::optional<double>& value : {column.bar, column.line}) {
      if (!value) continue;
      const long long down = whole_units(*value, axis.scale, false);
      const long long up = whole_units(*value, axis.scale, true);
      low = low ? std::min(*low, down) : down;
      high = high ? std::max(*high, up) : up;
    }
  }
  if (!low) return std::nullopt;
  if (layout.from_zero) {
    low = std::min(*low, 0LL);
    high = std::max(*high, 0LL);
  }
  const long long most = std::max(layout.most_ticks, 1);
  for (long long step = 1;; step = step_after(step)) {
    axis.step = step;
    axis.lower = floor_to(*low, step);
    axis.upper = ceil_to(*high, step);
    // Away from 0 the floor lies below the lowest value, so that the lowest bar shows.
    if (!layout.from_zero && axis.lower == *low) axis.lower -= step;
    if (axis.upper == axis.lower) axis.upper += step;
    if ((axis.upper - axis.lower) / step <= most) return axis;
  }
}

double y_of(double value, const Axis& axis, const PlotArea& area) {
  const double span = axis.upper_value() - axis.lower_value();
  return area.top + area.height * (axis.upper_value() - value) / span;
}

}  // namespace

PlotGeometry column_plot(const std::vector<PlotColumn>& columns, const PlotLayout& layout) {
  PlotGeometry plot;
  plot.width = layout.width;
  plot.height = layout.height;
  plot.area = {layout.left, layout.top, layout.width - layout.left - layout.right,
               layout.height - layout.top - layout.bottom};
  const std::optional<Axis> axis = axis_for(columns, layout);
  if (!axis) return plot;
  const PlotArea& area = plot.area;
  plot.baseline = y_of(layout.from_zero ? 0.0 : axis->lower_value(), *axis, area);
  for (long long tick = axis->lower; tick <= axis->upper; tick += axis->step)
    plot.ticks.push_back({y_of(static_cast<double>(tick) / axis->scale, *axis, area),
                          scaled_text(tick, layout.decimals)});

  const double band = area.width / static_cast<double>(columns.size());
  const std::size_t most_labels = std::max<std::size_t>(layout.most_labels, 1);
  const std::size_t label_every = (columns.size() + most_labels - 1) / most_labels;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const PlotColumn& column = columns[i];
    const double left = area.left + band * static_cast<double>(i);
    const double middle = left + band / 2;
    if (i % label_every == 0 && !column.label.empty())
      plot.labels.push_back({middle, column.label});
    if (column.bar) {
      const double y = y_of(*column.bar, *axis, area);
      plot.bars.push_back({i, left + band * kBarGap, std::min(y, plot.baseline),
                           band * (1 - 2 * kBarGap), std::fabs(plot.baseline - y)});
    }
    if (column.line) plot.line.push_back({i, middle, y_of(*column.line, *axis, area)});
  }
  return plot;
}

}  // namespace zelko::stats
