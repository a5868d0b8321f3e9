#include "report/chart_series.h"

#include "data/cp437.h"
#include "report/season_report.h"
#include "stats/play_date.h"

namespace zelko::report {
namespace {

std::size_t first_of_newest(std::size_t count, std::size_t most) {
  return count > most ? count - most : 0;
}

std::string point_label(const stats::DetailPoint& point) {
  return point.dated ? stats::date_text(point.day) : "not dated";
}

// The points that have a value, as bars: the newest `most` of them. `before` such points
// come before those the series holds.
template <class Value>
ChartSeries detail_bars(const stats::DetailSeries& series, std::size_t before, std::size_t most,
                        Value value) {
  std::vector<const stats::DetailPoint*> points;
  for (const stats::DetailPoint& point : series.points)
    if (value(point)) points.push_back(&point);
  ChartSeries bars;
  bars.all = before + points.size();
  bars.first = first_of_newest(bars.all, most);
  for (std::size_t i = bars.first; i < bars.all; ++i)
    bars.columns.push_back(
        {point_label(*points[i - before]), value(*points[i - before]), std::nullopt});
  return bars;
}

}  // namespace

ChartSeries greens_series(const stats::DetailSeries& series, std::size_t most) {
  return detail_bars(series, series.greens_before, most,
                     [](const stats::DetailPoint& point) -> std::optional<double> {
                       const std::optional<long long> tenths = point.greens_percent_tenths();
                       if (!tenths) return std::nullopt;
                       return static_cast<double>(*tenths) / 10.0;
                     });
}

ChartSeries putts_series(const stats::DetailSeries& series, std::size_t most) {
  return detail_bars(series, series.putts_before, most,
                     [](const stats::DetailPoint& point) -> std::optional<double> {
                       const std::optional<int> putts = point.putts_per_round();
                       if (!putts) return std::nullopt;
                       return static_cast<double>(*putts);
                     });
}

ChartSeries trend_series(const stats::Trend& trend, std::size_t most) {
  ChartSeries series;
  series.all = trend.point_count();
  series.first = first_of_newest(series.all, most);
  for (std::size_t i = series.first; i < series.all; ++i) {
    const stats::TrendPoint& point = trend.points[i - trend.points_before];
    stats::PlotColumn column{cp437_to_utf8(point.round->date.view()),
                             static_cast<double>(point.round->total), std::nullopt};
    if (point.moving_average_hundredths) column.line = *point.moving_average_hundredths / 100.0;
    series.columns.push_back(std::move(column));
  }
  return series;
}

ChartSeries against_par_series(const stats::ScoringAgainstPar& scoring) {
  ChartSeries series;
  series.all = stats::kScoreKinds;
  for (int k = 0; k < stats::kScoreKinds; ++k) {
    const auto kind = static_cast<stats::ScoreKind>(k);
    const long long tenths = scoring.percent_tenths(kind).value_or(0);
    series.columns.push_back(
        {score_kind_title(kind), static_cast<double>(tenths) / 10.0, std::nullopt});
  }
  return series;
}

ChartSeries hole_series(const stats::CourseHoles& holes) {
  ChartSeries series;
  series.all = holes.holes.size();
  for (const stats::HoleFigures& hole : holes.holes) {
    stats::PlotColumn column{std::to_string(hole.hole), std::nullopt, std::nullopt};
    if (hole.over_par_hundredths)
      column.bar = static_cast<double>(*hole.over_par_hundredths) / 100.0;
    series.columns.push_back(std::move(column));
  }
  return series;
}

ChartSeries history_series(const std::vector<stats::ScoredRound>& scored, std::size_t most) {
  ChartSeries series;
  series.all = scored.size();
  series.first = first_of_newest(series.all, most);
  for (std::size_t i = series.first; i < series.all; ++i) {
    stats::PlotColumn column{cp437_to_utf8(scored[i].round->date.view()), std::nullopt,
                             std::nullopt};
    if (scored[i].index_after_tenths) column.line = *scored[i].index_after_tenths / 10.0;
    series.columns.push_back(std::move(column));
  }
  return series;
}

std::vector<stats::ChartColumn> chart_columns(const ChartSeries& series) {
  std::vector<stats::ChartColumn> columns;
  columns.reserve(series.columns.size());
  for (const stats::PlotColumn& column : series.columns)
    columns.push_back({column.bar, column.line});
  return columns;
}

}  // namespace zelko::report
