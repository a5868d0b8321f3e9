#include "cli/stats_details.h"

#include <vector>

#include "cli/output.h"
#include "cli/stats_support.h"
#include "report/chart_series.h"
#include "report/detail_figures.h"
#include "stats/chart.h"

namespace zelko::cli {
namespace {

constexpr std::size_t kLabelWidth = 30;
constexpr std::size_t kValueWidth = 7;
constexpr int kChartHeight = 8;

std::string figure_line(std::string_view label, const std::string& value, const std::string& over) {
  return left_in(label, kLabelWidth) + right_in(value, kValueWidth) + "  " + over + "\n";
}

// "over 26 rounds" of an average; "3 of 5 holes" of a share, "3 of 5" on a line under the one
// before it, over the same holes.
std::string over_text(const report::SeasonFigureRow& row, const report::DetailFigure& figure) {
  if (const auto* share = std::get_if<stats::Share>(&figure))
    return row.terminal_label ? report::count_of(*share) : report::taken_over(row, figure);
  return "over " + report::taken_over(row, figure);
}

// A chart of bars in date order with its title and what it shows.
std::string series_chart(const CommandContext& context, const std::string& title,
                         const report::ChartSeries& series) {
  const stats::Chart chart =
      stats::bar_chart(report::chart_columns(series), {kChartWidth, kChartHeight, 0});
  if (chart.rows.empty()) return "";
  std::string text = "\n" + title + "\n" + chart_text(context, chart);
  const std::size_t first_shown = series.first + chart.first_shown;
  text += (first_shown > 0 ? "The last " + std::to_string(chart.shown) + " of " +
                                 std::to_string(series.all) + " rounds"
                           : count_text(static_cast<long long>(chart.shown), "round")) +
          ", " + series.columns[chart.first_shown].label + " to " + series.columns.back().label +
          "\n";
  return text;
}

}  // namespace

std::string detail_figures_text(const stats::DetailFigures& figures) {
  if (figures.rounds == 0) return "";
  std::string text = "\nHole details, from " + count_text(figures.rounds, "round") +
                     " that record" + (figures.rounds == 1 ? "s" : "") + " them\n";
  for (const report::SeasonFigureRow& row : report::season_figure_rows()) {
    const report::DetailFigure figure = row.value(figures);
    text += figure_line(row.terminal_label ? row.terminal_label : row.label,
                        report::figure_text(figure), over_text(row, figure));
  }
  return text;
}

std::string detail_holes_text(const std::string& course_name,
                              const stats::CourseHoleDetails& holes) {
  if (!report::any_hole_recorded(holes)) return "";
  std::string text =
      "\nHole details of " + utf8(course_name) + " (in brackets: over how many holes)\nHole Par";
  for (const report::HoleFigureRow& row : report::hole_figure_rows())
    text += right_in(row.heading, row.terminal_width);
  text += "\n";
  for (const stats::HoleDetailFigures& hole : holes) {
    text += right_in(std::to_string(hole.hole), 4) + right_in(std::to_string(hole.par), 4);
    for (const report::HoleFigureRow& row : report::hole_figure_rows())
      text += right_in(report::hole_cell_text(row.value(hole)), row.terminal_width);
    text += "\n";
  }
  return text;
}

std::string detail_charts_text(const CommandContext& context, const stats::DetailSeries& series) {
  return series_chart(context, "Greens in regulation: each round's share, in date order",
                      report::greens_series(series, kChartWidth)) +
         series_chart(context, "Putts: each 18-hole round's putts, in date order",
                      report::putts_series(series, kChartWidth));
}

}  // namespace zelko::cli
