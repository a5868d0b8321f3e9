#include "web/charts.h"

#include <algorithm>
#include <cmath>

#include "data/cp437.h"
#include "report/chart_series.h"
#include "stats/plot.h"
#include "stats/rounding.h"
#include "web/svg.h"

namespace zelko::web {
namespace {

using stats::scaled_text;

std::string signed_hundredths(long long value) {
  return (value > 0 ? "+" : "") + scaled_text(value, 2);
}

std::string rounds_span(std::size_t shown, std::size_t count, const std::string& first,
                        const std::string& last) {
  const std::string rounds = shown == 1 ? "1 round" : std::to_string(shown) + " rounds";
  const std::string of = shown < count ? " (the newest of " + std::to_string(count) + ")" : "";
  return rounds + of + " from " + first + " to " + last;
}

// The room of every chart: its title, the value axis's title above the axis, two lines of
// column labels and their title under it. Bars rise from 0, so their heights compare.
stats::PlotLayout chart_layout() {
  stats::PlotLayout layout;
  layout.height = 302;
  layout.top = 64;
  layout.bottom = 70;
  layout.from_zero = true;
  return layout;
}

constexpr const char* kInDateOrder = "Rounds in date order";

Html chart_or_empty(const stats::PlotGeometry& plot, const ChartText& text) {
  return plot.empty() ? Html() : svg_chart(plot, text);
}

const char* side_of_par(double over) {
  if (over < 0) return "under";
  if (over > 0) return "over";
  return "level";
}

// Each bar titled by its label and figure; the description says what the bars are, over
// which rounds, and their lowest and highest figure.
ChartText detail_text(const report::ChartSeries& series, const char* id, const char* title,
                      const std::string& what, const std::string& unit, int decimals) {
  ChartText text;
  text.id = id;
  text.title = title;
  const auto figure = [&](double value) {
    return scaled_text(std::llround(value * (decimals == 1 ? 10.0 : 1.0)), decimals) + unit;
  };
  double lowest = 0;
  double highest = 0;
  for (std::size_t i = 0; i < series.columns.size(); ++i) {
    const double value = series.columns[i].bar.value_or(0);
    text.bar_titles.push_back(series.columns[i].label + ": " + figure(value));
    lowest = i == 0 ? value : std::min(lowest, value);
    highest = i == 0 ? value : std::max(highest, value);
  }
  text.description = what + ", " +
                     rounds_span(series.columns.size(), series.all, series.columns.front().label,
                                 series.columns.back().label) +
                     "; lowest " + figure(lowest) + ", highest " + figure(highest) + ".";
  return text;
}

}  // namespace

Html trend_chart(const stats::Trend& trend) {
  const report::ChartSeries series = report::trend_series(trend, kTrendRounds);
  if (series.columns.empty()) return {};
  ChartText text;
  text.id = "trend";
  text.title = "Total of each round";
  text.value_title = "Strokes";
  text.column_title = kInDateOrder;
  text.legend = {{"bar", "The round's total"}};
  int lowest = 0;
  int highest = 0;
  for (std::size_t i = series.first; i < series.all; ++i) {
    const stats::PlayedRound& round = *trend.points[i].round;
    const std::string day =
        cp437_to_utf8(round.date.view()) + ", " + cp437_to_utf8(round.course.view());
    text.bar_titles.push_back(day + ": " + std::to_string(round.total));
    const std::optional<long long>& average = trend.points[i].moving_average_hundredths;
    text.point_titles.push_back(average ? day + ": five-round average " + scaled_text(*average, 2)
                                        : std::string());
    lowest = i == series.first ? round.total : std::min<int>(lowest, round.total);
    highest = i == series.first ? round.total : std::max<int>(highest, round.total);
  }
  stats::PlotLayout layout = chart_layout();
  layout.most_labels = 5;
  text.description = "The total of each 18-hole round in date order, " +
                     rounds_span(series.columns.size(), series.all, series.columns.front().label,
                                 series.columns.back().label) +
                     ", lowest " + std::to_string(lowest) + " and highest " +
                     std::to_string(highest) + "; the line is the five-round average";
  if (const auto& last = trend.points.back().moving_average_hundredths) {
    text.description += ", last " + scaled_text(*last, 2);
    text.legend.push_back({"line", "Five-round average"});
  }
  text.description += ".";
  return chart_or_empty(stats::column_plot(series.columns, layout), text);
}

Html against_par_chart(const stats::ScoringAgainstPar& scoring) {
  if (scoring.holes <= 0) return {};
  const report::ChartSeries series = report::against_par_series(scoring);
  ChartText text;
  text.id = "against-par";
  text.title = "Share of the holes played";
  text.value_title = "Percent of holes";
  text.column_title = "Strokes on the hole against its par";
  std::string shares;
  for (int k = 0; k < stats::kScoreKinds; ++k) {
    const auto kind = static_cast<stats::ScoreKind>(k);
    const long long tenths = scoring.percent_tenths(kind).value_or(0);
    const std::string share =
        std::to_string(scoring.count(kind)) + " (" + scaled_text(tenths, 1) + "%)";
    const std::string& label = series.columns[static_cast<std::size_t>(k)].label;
    text.bar_classes.push_back("kind-" + std::to_string(k));
    text.bar_titles.push_back(label + ": " + share);
    text.legend.push_back({"bar kind-" + std::to_string(k), label});
    shares += (k ? ", " : "") + std::string(stats::score_kind_name(kind)) + " " + share;
  }
  text.description = "The share of the " + std::to_string(scoring.holes) +
                     " holes played, in percent: " + shares + ".";
  const stats::PlotLayout layout = chart_layout();
  return chart_or_empty(stats::column_plot(series.columns, layout), text);
}

Html hole_chart(const stats::CourseHoles& holes) {
  const report::ChartSeries series = report::hole_series(holes);
  ChartText text;
  text.id = "holes";
  text.title = "Average over par by hole";
  text.value_title = "Strokes over par";
  text.column_title = "Hole";
  text.legend = {
      {"bar under", "Under par"}, {"bar level", "Level with par"}, {"bar over", "Over par"}};
  std::string list;
  for (const stats::HoleFigures& hole : holes.holes) {
    std::string figure = "not played";
    std::string side = "level";
    if (hole.over_par_hundredths) {
      figure = signed_hundredths(*hole.over_par_hundredths);
      side = side_of_par(static_cast<double>(*hole.over_par_hundredths));
    }
    text.bar_classes.push_back(side);
    text.bar_titles.push_back("Hole " + std::to_string(hole.hole) + ", par " +
                              std::to_string(hole.par) + ": " + figure);
    list += (list.empty() ? "" : ", ") + std::to_string(hole.hole) + " " + figure;
  }
  text.description = "The average strokes over par of each hole, 1 to 18: " + list + ".";
  stats::PlotLayout layout = chart_layout();
  layout.decimals = 1;
  layout.most_labels = kHoles;
  return chart_or_empty(stats::column_plot(series.columns, layout), text);
}

Html history_chart(const std::vector<stats::ScoredRound>& scored) {
  const report::ChartSeries series = report::history_series(scored, kHistoryRounds);
  std::vector<int> indexes;
  for (std::size_t i = series.first; i < series.all; ++i)
    if (scored[i].index_after_tenths) indexes.push_back(*scored[i].index_after_tenths);
  if (indexes.empty()) return {};
  ChartText text;
  text.id = "history";
  text.title = "Handicap index after each round";
  text.value_title = "Index";
  text.column_title = kInDateOrder;
  text.legend = {{"line", "The index after the round"}};
  for (std::size_t i = series.first; i < series.all; ++i)
    text.point_titles.push_back(scored[i].index_after_tenths
                                    ? series.columns[i - series.first].label + ": " +
                                          stats::index_text(*scored[i].index_after_tenths)
                                    : std::string());
  text.description =
      "The estimated index after each round in date order, " +
      rounds_span(series.columns.size(), series.all, series.columns.front().label,
                  series.columns.back().label) +
      "; lowest " + stats::index_text(*std::min_element(indexes.begin(), indexes.end())) +
      ", highest " + stats::index_text(*std::max_element(indexes.begin(), indexes.end())) +
      ", last " + stats::index_text(indexes.back()) + ".";
  stats::PlotLayout layout = chart_layout();
  layout.decimals = 1;
  layout.most_labels = 5;
  return chart_or_empty(stats::column_plot(series.columns, layout), text);
}

Html greens_chart(const stats::DetailSeries& series) {
  const report::ChartSeries greens = report::greens_series(series, kTrendRounds);
  if (greens.columns.empty()) return {};
  ChartText text =
      detail_text(greens, "greens", "Greens in regulation",
                  "The share of greens hit in regulation in each round that records putts, in "
                  "percent, in date order",
                  "%", 1);
  text.value_title = "Percent of greens";
  text.column_title = kInDateOrder;
  text.legend = {{"bar", "Greens hit in regulation in the round"}};
  stats::PlotLayout layout = chart_layout();
  layout.most_labels = 5;
  return chart_or_empty(stats::column_plot(greens.columns, layout), text);
}

Html putts_chart(const stats::DetailSeries& series) {
  const report::ChartSeries putts = report::putts_series(series, kTrendRounds);
  if (putts.columns.empty()) return {};
  ChartText text =
      detail_text(putts, "putts", "Putts per round",
                  "The putts of each 18-hole round with putts on every hole, in date order", "", 0);
  text.value_title = "Putts";
  text.column_title = kInDateOrder;
  text.legend = {{"bar", "Putts in the round"}};
  stats::PlotLayout layout = chart_layout();
  layout.most_labels = 5;
  return chart_or_empty(stats::column_plot(putts.columns, layout), text);
}

Html years_chart(const std::vector<report::YearFigures>& years) {
  std::vector<stats::PlotColumn> columns;
  ChartText text;
  text.id = "years";
  text.title = "Average of each season";
  text.value_title = "Strokes";
  text.column_title = "Season";
  text.legend = {{"bar", "The average of the season's 18-hole rounds"}};
  std::string list;
  for (const report::YearFigures& year : years) {
    if (!year.average_hundredths) continue;
    columns.push_back({year.year, static_cast<double>(*year.average_hundredths) / 100.0, {}});
    text.bar_titles.push_back(year.year + ": " + scaled_text(*year.average_hundredths, 2));
    list += (list.empty() ? "" : ", ") + text.bar_titles.back();
  }
  if (columns.size() < 2) return {};
  text.description = "The average of the 18-hole rounds of each season: " + list + ".";
  stats::PlotLayout layout = chart_layout();
  layout.decimals = 0;
  return chart_or_empty(stats::column_plot(columns, layout), text);
}

}  // namespace zelko::web
