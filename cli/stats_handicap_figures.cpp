#include "cli/stats_handicap_figures.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "cli/output.h"
#include "cli/stats_support.h"
#include "report/handicap_report.h"
#include "stats/handicap.h"
#include "stats/net_score.h"
#include "stats/plays_like.h"
#include "stats/rounding.h"

namespace zelko::cli {
namespace {

constexpr std::size_t kLabelWidth = 22;

std::string tenths_text(const std::optional<int>& tenths) {
  return tenths ? stats::scaled_text(*tenths, 1) : "-";
}

// "  Hillside               4 rounds, average net 70.4, 35.2 points"
std::string totals_line(std::string_view label, const stats::NetTotals& totals) {
  if (totals.rounds == 0) return "";
  return "  " + left_in(label, kLabelWidth) + count_text(totals.rounds, "round") +
         ", average net " + tenths_text(totals.average_net_tenths()) + ", " +
         tenths_text(totals.average_points_tenths()) + " points\n";
}

bool of_years(const stats::PlayedRound& round, const std::vector<std::string>& years) {
  const std::string year = std::to_string(round.year);
  return std::find(years.begin(), years.end(), year) != years.end();
}

// The net scores of the season's rounds, from every round of the folder (the handicap
// report's), which give each one the index in force before it.
std::string net_text(const report::HandicapReport& handicap, const report::SeasonReport& season) {
  const std::vector<std::optional<int>> indexes =
      stats::indexes_before(handicap.rounds, handicap.estimate);
  stats::NetSummary all;
  std::vector<stats::NetTotals> by_course(season.courses.size());
  std::map<stats::NoNetScore, long long> missing;
  for (std::size_t at = 0; at < handicap.rounds.size(); ++at) {
    const stats::PlayedRound& round = handicap.rounds[at];
    if (season.course && !stats::played_at(round, *season.course)) continue;
    const stats::RatedCourse* course = stats::course_played(season.courses, round);
    if (!course || !of_years(round, season.years)) continue;
    const stats::NetResult result = stats::net_round_played(round, *course, indexes[at]);
    if (!result.round) {
      ++missing[*result.missing];
      continue;
    }
    all.add(*result.round);
    if (!result.round->nine_holes)
      by_course[static_cast<std::size_t>(course - season.courses.data())].add(*result.round);
  }
  if (all.eighteen.rounds + all.nine.rounds == 0) return "";
  std::string text = "\nNet scores and Stableford points, with the index in force on the day:\n";
  text += totals_line("18-hole rounds", all.eighteen);
  text += totals_line("Nine-hole rounds", all.nine);
  if (!season.course)
    for (std::size_t c = 0; c < season.courses.size(); ++c)
      text += totals_line(utf8(season.courses[c].name), by_course[c]);
  for (const auto& [reason, count] : missing)
    text += "  No net score for " + count_text(count, "round") + ": " +
            stats::no_net_score_text(reason) + "\n";
  return text;
}

std::string handicap_number(double handicap) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", handicap);
  std::string shown = text;
  if (shown.size() > 2 && shown.compare(shown.size() - 2, 2, ".0") == 0)
    shown.resize(shown.size() - 2);
  return shown;
}

std::string like_text(const stats::PlaysLike& like) {
  std::string text = "like a " + handicap_number(like.handicap);
  if (like.better_than_table) text += " or better";
  if (like.worse_than_table) text += " or worse";
  return text;
}

std::string value_text(const stats::PlaysLike& like) {
  char text[24];
  if (stats::lower_is_better(like.figure))
    std::snprintf(text, sizeof text, "%.2f a round", like.value);
  else
    std::snprintf(text, sizeof text, "%.1f%%", like.value);
  return text;
}

std::string plays_like_text(const report::SeasonReport& season,
                            const std::optional<int>& index_tenths) {
  const stats::GameProfile profile = stats::game_profile(
      stats::built_in_handicap_averages(), stats::game_figures(season.details.figures));
  if (profile.figures.empty()) return "";
  std::string text = "\nAgainst the averages of golfers of each handicap";
  text += index_tenths ? " (the estimated index is " + stats::index_text(*index_tenths) + "):\n"
                       : ":\n";
  for (const stats::PlaysLike& like : profile.figures)
    text += "  " + left_in(stats::game_figure_name(like.figure), kLabelWidth) +
            left_in(value_text(like), 16) + like_text(like) + "\n";
  text += "  Strongest: " + std::string(stats::game_figure_name(*profile.strongest));
  if (profile.weakest)
    text += "; weakest: " + std::string(stats::game_figure_name(*profile.weakest));
  return text + "\n";
}

}  // namespace

std::string handicap_figures_text(const report::LoadedFolder& folder,
                                  const report::SeasonReport& season) {
  const Config& config = folder.config();
  if (!config.courses_configured && config.details.empty()) return "";
  if (!config.courses_configured) return plays_like_text(season, std::nullopt);
  const report::HandicapReport handicap = report::build_handicap_report(folder);
  return net_text(handicap, season) + plays_like_text(season, handicap.estimate.index_tenths);
}

}  // namespace zelko::cli
