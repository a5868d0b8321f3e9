#include "report/net_scores.h"

#include "report/handicap_report.h"
#include "stats/net_score.h"

namespace zelko::report {
namespace {

NetCells cells_of(const stats::NetRound& round) {
  NetCells cells;
  cells.net = static_cast<std::int16_t>(round.net);
  cells.points = static_cast<std::int16_t>(round.points);
  for (std::size_t h = 0; h < kHoles; ++h) {
    const std::optional<stats::NetHole>& hole = round.holes.at(h);
    if (!hole) continue;
    cells.played.at(h) = true;
    cells.strokes_received.at(h) = static_cast<std::int8_t>(hole->strokes_received);
    cells.hole_points.at(h) = static_cast<std::int8_t>(hole->points);
  }
  return cells;
}

}  // namespace

NetScores net_scores(const LoadedFolder& folder) {
  NetScores scores;
  if (!folder.config().courses_configured) return scores;
  const HandicapReport handicap = build_handicap_report(folder);
  const std::vector<std::optional<int>> indexes =
      stats::indexes_before(handicap.rounds, handicap.estimate);
  for (std::size_t at = 0; at < handicap.rounds.size(); ++at) {
    const stats::PlayedRound& round = handicap.rounds[at];
    const stats::RatedCourse* course = stats::course_played(handicap.courses, round);
    if (!course) continue;
    const stats::NetResult result = stats::net_round_played(round, *course, indexes[at]);
    if (result.round)
      scores.emplace(std::pair(round.year, round.round_number), cells_of(*result.round));
  }
  return scores;
}

}  // namespace zelko::report
