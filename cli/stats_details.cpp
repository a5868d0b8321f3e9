#include "cli/stats_details.h"

#include <vector>

#include "cli/output.h"
#include "cli/stats_support.h"
#include "report/chart_series.h"
#include "stats/chart.h"
#include "stats/rounding.h"

namespace zelko::cli {
namespace {

using stats::scaled_text;

constexpr std::size_t kLabelWidth = 30;
constexpr std::size_t kValueWidth = 7;
constexpr int kChartHeight = 8;

std::string percent_text(const stats::Share& share) {
  const std::optional<long long> tenths = share.percent_tenths();
  return tenths ? scaled_text(*tenths, 1) + "%" : "-";
}

std::string average_text(const stats::Average& average) {
  const std::optional<long long> hundredths = average.hundredths();
  return hundredths ? scaled_text(*hundredths, 2) : "-";
}

std::string figure_line(std::string_view label, const std::string& value, const std::string& over) {
  return left_in(label, kLabelWidth) + right_in(value, kValueWidth) + "  " + over + "\n";
}

std::string per_round(std::string_view label, const stats::Average& average) {
  return figure_line(label, average_text(average), "over " + count_text(average.over, "round"));
}

std::string share_line(std::string_view label, const stats::Share& share,
                       std::string_view of = {}) {
  std::string over = std::to_string(share.count) + " of " + std::to_string(share.over);
  if (!of.empty()) over += " " + std::string(of);
  return figure_line(label, percent_text(share), over);
}

// "1.67 (3)": the figure and how many holes it is over.
std::string hole_cell(const std::string& value, long over) {
  return value + " (" + std::to_string(over) + ")";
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
  text += per_round("Putts per round", figures.putts_per_round);
  text += per_round("One-putts per round", figures.one_putts_per_round);
  text += per_round("Three-putts per round", figures.three_putts_per_round);
  text += figure_line("Putts per green in regulation", average_text(figures.putts_per_green),
                      "over " + count_text(figures.putts_per_green.over, "green"));
  text += share_line("Greens in regulation", figures.greens, "holes");
  text += share_line("Fairways hit", figures.fairways_hit, "par 4 and 5 holes");
  text += share_line("  missed left", figures.missed_left);
  text += share_line("  missed right", figures.missed_right);
  text += share_line("Scrambling", figures.scrambling, "greens missed");
  text += share_line("Sand saves", figures.sand_saves, "holes with a bunker shot");
  text += per_round("Penalty strokes per round", figures.penalties_per_round);
  return text;
}

std::string detail_holes_text(const std::string& course_name,
                              const stats::CourseHoleDetails& holes) {
  bool recorded = false;
  for (const stats::HoleDetailFigures& hole : holes)
    recorded = recorded || hole.putts.over > 0 || hole.fairways_hit.over > 0 ||
               hole.sand_saves.over > 0 || hole.penalties.over > 0;
  if (!recorded) return "";
  std::string text = "\nHole details of " + utf8(course_name) +
                     " (in brackets: over how many holes)\nHole Par" + right_in("Putts", 13) +
                     right_in("Greens", 15) + right_in("Fairways", 15) +
                     right_in("Scrambling", 15) + right_in("Sand saves", 14) + "\n";
  for (const stats::HoleDetailFigures& hole : holes)
    text += right_in(std::to_string(hole.hole), 4) + right_in(std::to_string(hole.par), 4) +
            right_in(hole_cell(average_text(hole.putts), hole.putts.over), 13) +
            right_in(hole_cell(percent_text(hole.greens), hole.greens.over), 15) +
            right_in(hole_cell(percent_text(hole.fairways_hit), hole.fairways_hit.over), 15) +
            right_in(hole_cell(percent_text(hole.scrambling), hole.scrambling.over), 15) +
            right_in(hole_cell(percent_text(hole.sand_saves), hole.sand_saves.over), 14) + "\n";
  return text;
}

std::string detail_charts_text(const CommandContext& context, const stats::DetailSeries& series) {
  return series_chart(context, "Greens in regulation: each round's share, in date order",
                      report::greens_series(series, kChartWidth)) +
         series_chart(context, "Putts: each 18-hole round's putts, in date order",
                      report::putts_series(series, kChartWidth));
}

}  // namespace zelko::cli
