#include "web/charts.h"

#include <algorithm>

#include "data/cp437.h"
#include "stats/plot.h"
#include "stats/rounding.h"
#include "web/svg.h"

namespace zelko::web {
namespace {

using stats::scaled_text;

std::size_t first_of_newest(std::size_t count, std::size_t most) {
  return count > most ? count - most : 0;
}

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

std::string signed_hundredths(long long value) {
  return (value > 0 ? "+" : "") + scaled_text(value, 2);
}

std::string rounds_span(std::size_t shown, std::size_t count, const std::string& first,
                        const std::string& last) {
  const std::string rounds = shown == 1 ? "1 round" : std::to_string(shown) + " rounds";
  const std::string of = shown < count ? " (the newest of " + std::to_string(count) + ")" : "";
  return rounds + of + " from " + first + " to " + last;
}

std::string chart_or_empty(const stats::PlotGeometry& plot, const ChartText& text) {
  return plot.empty() ? std::string{} : svg_chart(plot, text);
}

const char* side_of_par(double over) {
  if (over < 0) return "under";
  if (over > 0) return "over";
  return "level";
}

}  // namespace

std::string trend_chart(const stats::Trend& trend) {
  const std::size_t from = first_of_newest(trend.points.size(), kTrendRounds);
  std::vector<stats::PlotColumn> columns;
  ChartText text{"trend", "Trend", "", {}, {}};
  int lowest = 0;
  int highest = 0;
  for (std::size_t i = from; i < trend.points.size(); ++i) {
    const stats::TrendPoint& point = trend.points[i];
    const stats::PlayedRound& round = *point.round;
    stats::PlotColumn column{cp437_to_utf8(round.date.view()), round.total, std::nullopt};
    if (point.moving_average_hundredths) column.line = *point.moving_average_hundredths / 100.0;
    columns.push_back(column);
    text.bar_titles.push_back(cp437_to_utf8(round.date.view()) + ", " +
                              cp437_to_utf8(round.course.view()) + ": " +
                              std::to_string(round.total));
    lowest = i == from ? round.total : std::min<int>(lowest, round.total);
    highest = i == from ? round.total : std::max<int>(highest, round.total);
  }
  if (columns.empty()) return "";
  stats::PlotLayout layout;
  layout.most_labels = 5;
  text.description = "The total of each round in date order, " +
                     rounds_span(columns.size(), trend.points.size(), columns.front().label,
                                 columns.back().label) +
                     ", lowest " + std::to_string(lowest) + " and highest " +
                     std::to_string(highest) + "; the line is the five-round average";
  if (const auto& last = trend.points.back().moving_average_hundredths)
    text.description += ", last " + scaled_text(*last, 2);
  text.description += ".";
  return chart_or_empty(stats::column_plot(columns, layout), text);
}

std::string against_par_chart(const stats::ScoringAgainstPar& scoring) {
  if (scoring.holes <= 0) return "";
  std::vector<stats::PlotColumn> columns;
  ChartText text{"against-par", "Scoring against par", "", {}, {}};
  std::string shares;
  for (int k = 0; k < stats::kScoreKinds; ++k) {
    const auto kind = static_cast<stats::ScoreKind>(k);
    const long long tenths = scoring.percent_tenths(kind).value_or(0);
    const std::string name = stats::score_kind_name(kind);
    columns.push_back({capitalised(name), static_cast<double>(tenths) / 10.0, std::nullopt});
    text.bar_classes.emplace_back(k < 2 ? "under" : (k == 2 ? "level" : "over"));
    const std::string share =
        std::to_string(scoring.count(kind)) + " (" + scaled_text(tenths, 1) + "%)";
    text.bar_titles.push_back(capitalised(name) + ": " + share);
    shares += (k ? ", " : "") + name + " " + share;
  }
  text.description = "The share of the " + std::to_string(scoring.holes) +
                     " holes played, in percent: " + shares + ".";
  stats::PlotLayout layout;
  layout.from_zero = true;
  return chart_or_empty(stats::column_plot(columns, layout), text);
}

std::string hole_chart(const stats::CourseHoles& holes) {
  std::vector<stats::PlotColumn> columns;
  ChartText text{"holes", "Average over par by hole", "", {}, {}};
  std::string list;
  for (const stats::HoleFigures& hole : holes.holes) {
    stats::PlotColumn column{std::to_string(hole.hole), std::nullopt, std::nullopt};
    std::string figure = "not played";
    std::string side = "level";
    if (hole.over_par_hundredths) {
      column.bar = static_cast<double>(*hole.over_par_hundredths) / 100.0;
      figure = signed_hundredths(*hole.over_par_hundredths);
      side = side_of_par(*column.bar);
    }
    columns.push_back(column);
    text.bar_classes.push_back(side);
    text.bar_titles.push_back("Hole " + std::to_string(hole.hole) + ", par " +
                              std::to_string(hole.par) + ": " + figure);
    list += (list.empty() ? "" : ", ") + std::to_string(hole.hole) + " " + figure;
  }
  text.description = "The average strokes over par of each hole, 1 to 18: " + list + ".";
  stats::PlotLayout layout;
  layout.from_zero = true;
  layout.decimals = 1;
  layout.most_labels = kHoles;
  return chart_or_empty(stats::column_plot(columns, layout), text);
}

std::string history_chart(const std::vector<stats::ScoredRound>& scored) {
  const std::size_t from = first_of_newest(scored.size(), kHistoryRounds);
  std::vector<stats::PlotColumn> columns;
  std::vector<int> indexes;
  for (std::size_t i = from; i < scored.size(); ++i) {
    stats::PlotColumn column{cp437_to_utf8(scored[i].round->date.view()), std::nullopt,
                             std::nullopt};
    if (scored[i].index_after_tenths) {
      column.line = *scored[i].index_after_tenths / 10.0;
      indexes.push_back(*scored[i].index_after_tenths);
    }
    columns.push_back(column);
  }
  if (indexes.empty()) return "";
  ChartText text{"history", "Handicap index after each round", "", {}, {}};
  text.description =
      "The estimated index after each round in date order, " +
      rounds_span(columns.size(), scored.size(), columns.front().label, columns.back().label) +
      "; lowest " + stats::index_text(*std::min_element(indexes.begin(), indexes.end())) +
      ", highest " + stats::index_text(*std::max_element(indexes.begin(), indexes.end())) +
      ", last " + stats::index_text(indexes.back()) + ".";
  stats::PlotLayout layout;
  layout.decimals = 1;
  layout.most_labels = 5;
  return chart_or_empty(stats::column_plot(columns, layout), text);
}

}  // namespace zelko::web
