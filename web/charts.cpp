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

namespace {

std::string index_figure(long long tenths) {
  return stats::index_text(static_cast<int>(tenths));
}
std::string hundredths_figure(long long hundredths) {
  return scaled_text(hundredths, 2);
}
std::string percent_figure(long long tenths) {
  return scaled_text(tenths, 1) + "%";
}

// One figure of the seasons as a small chart of its own: its title, the value axis's title
// with the unit, what a bar is, and the figure (scaled by `scale`) with its text.
struct SeasonFigure {
  const char* id;
  const char* name;  // in a sentence
  const char* title;
  const char* value_title;
  const char* bar;
  const char* described;
  double scale;
  int decimals;  // of the value axis's labels
  std::optional<long long> (*value)(const report::YearFigures&);
  std::string (*text)(long long);
};

const SeasonFigure kSeasonFigures[] = {
    {"years-average", "the average", "Average by season", "Strokes per round",
     "The average of the season's 18-hole rounds", "The average of each season's 18-hole rounds",
     100, 0, [](const report::YearFigures& y) { return y.average_hundredths; }, hundredths_figure},
    {"years-index", "the index at the end", "Index at each season's end",
     "Index (below 0 a plus index)", "The index after the season's last scored round",
     "The estimated handicap index at the end of each season", 10, 1,
     [](const report::YearFigures& y) {
       return y.index_tenths ? std::optional<long long>(*y.index_tenths) : std::nullopt;
     },
     index_figure},
    {"years-greens", "greens in regulation", "Greens in regulation by season", "Percent of greens",
     "The share of greens hit in regulation",
     "The share of greens hit in regulation in each season", 10, 0,
     [](const report::YearFigures& y) { return y.greens_percent_tenths; }, percent_figure},
    {"years-putts", "putts", "Putts per round by season", "Putts per round",
     "The putts of an average round", "The putts per round of each season", 100, 0,
     [](const report::YearFigures& y) { return y.putts_hundredths; }, hundredths_figure},
    {"years-fairways", "fairways hit", "Fairways hit by season", "Percent of fairways",
     "The share of fairways hit", "The share of fairways hit in each season", 10, 0,
     [](const report::YearFigures& y) { return y.fairways_percent_tenths; }, percent_figure},
    {"years-three-putts", "three-putts", "Three-putts per round by season", "Three-putts per round",
     "The three-putts of an average round", "The three-putts per round of each season", 100, 1,
     [](const report::YearFigures& y) { return y.three_putts_hundredths; }, hundredths_figure},
};

// A small chart's room: narrower and lower than a page-wide one, with as many years' labels as
// fit beside each other.
stats::PlotLayout small_layout() {
  stats::PlotLayout layout = chart_layout();
  layout.width = 360;
  layout.height = 260;
  layout.most_labels = 5;
  return layout;
}

// Every season a column, so that the small charts' columns stand at the same places; a season
// without the figure has no bar. Nothing with fewer than two seasons that have it.
Html season_figure_chart(const SeasonFigure& figure,
                         const std::vector<report::YearFigures>& years) {
  std::vector<stats::PlotColumn> columns;
  ChartText text;
  text.id = figure.id;
  text.title = figure.title;
  text.value_title = figure.value_title;
  text.column_title = "Season";
  text.css_class = "small";
  text.legend = {{"bar", figure.bar}};
  std::string list;
  std::size_t with_figure = 0;
  for (const report::YearFigures& year : years) {
    const std::optional<long long> value = figure.value(year);
    columns.push_back(
        {year.year,
         value ? std::optional<double>(static_cast<double>(*value) / figure.scale) : std::nullopt,
         {}});
    text.bar_titles.push_back(year.year + ": " + (value ? figure.text(*value) : "no figure"));
    list += (list.empty() ? "" : ", ") + text.bar_titles.back();
    if (value) ++with_figure;
  }
  if (with_figure < 2) return {};
  text.description = std::string(figure.described) + ": " + list + ".";
  stats::PlotLayout layout = small_layout();
  layout.decimals = figure.decimals;
  return chart_or_empty(stats::column_plot(columns, layout), text);
}

}  // namespace

YearsCharts years_charts(const std::vector<report::YearFigures>& years) {
  YearsCharts charts;
  for (const SeasonFigure& figure : kSeasonFigures) {
    Html chart = season_figure_chart(figure, years);
    if (chart.empty())
      charts.not_drawn.emplace_back(figure.name);
    else
      charts.charts.push_back(std::move(chart));
  }
  return charts;
}

}  // namespace zelko::web
