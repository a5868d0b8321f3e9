/*
 * Builds a sorted array of net figures from the folder's handicap report and finds rounds in it by
 * binary search. Rounds that yield no net result are left out while building. Both steps share one
 * ordering, so the array must be sorted before the first lookup.
 */
#include "report/net_scores.h"

#include <algorithm>
#include <utility>

#include "report/handicap_report.h"
#include "stats/net_score.h"

namespace zelko::report {
namespace {

// A hole without a value keeps zeros in both arrays; its clear bit is what tells it from a played
// hole with 0 strokes and 0 points.
NetCells cells_of(const stats::NetRound& round) {
  NetCells cells;
  cells.net = static_cast<std::int16_t>(round.net);
  cells.points = static_cast<std::int16_t>(round.points);
  for (std::size_t h = 0; h < kHoles; ++h) {
    const std::optional<stats::NetHole>& hole = round.holes.at(h);
    if (!hole) continue;
    cells.played_holes |= 1U << h;
    cells.strokes_received.at(h) = static_cast<std::int8_t>(hole->strokes_received);
    cells.hole_points.at(h) = static_cast<std::int8_t>(hole->points);
  }
  return cells;
}

bool key_before(int year, int round, int other_year, int other_round) {
  return year != other_year ? year < other_year : round < other_round;
}

}  // namespace

const NetCells* NetScores::find(int year, int round) const {
  const auto found =
      std::lower_bound(rounds_.begin(), rounds_.end(), std::pair(year, round),
                       [](const Keyed& keyed, const std::pair<int, int>& key) {
                         return key_before(keyed.year, keyed.round, key.first, key.second);
                       });
  // The search stops at the first entry not before the key, which may be another round: with
  // rounds 2 and 5 of a year held, asking for 3 lands on 5.
  if (found == rounds_.end() || found->year != year || found->round != round) return nullptr;
  return &found->cells;
}

NetScores net_scores(const LoadedFolder& folder) {
  NetScores scores;
  if (!folder.config().courses_configured) return scores;
  const HandicapReport handicap = build_handicap_report(folder);
  // Matched to handicap.rounds by position, so both are read with the same subscript below.
  const std::vector<std::optional<int>> indexes =
      stats::indexes_before(handicap.rounds, handicap.estimate);
  scores.rounds_.reserve(handicap.rounds.size());
  for (std::size_t at = 0; at < handicap.rounds.size(); ++at) {
    const stats::PlayedRound& round = handicap.rounds[at];
    const stats::RatedCourse* course = stats::course_played(handicap.courses, round);
    if (!course) continue;
    const stats::NetResult result = stats::net_round_played(round, *course, indexes[at]);
    if (result.round)
      scores.rounds_.push_back({static_cast<std::int16_t>(round.year),
                                static_cast<std::int16_t>(round.round_number),
                                cells_of(*result.round)});
  }
  // The rounds come in year and file order, which is that of the round numbers: sorted
  // already, but for a file whose numbers are out of order.
  const auto before = [](const NetScores::Keyed& a, const NetScores::Keyed& b) {
    return key_before(a.year, a.round, b.year, b.round);
  };
  // The sort must be stable: find lands on the first of equal keys, which has to stay the first
  // added.
  if (!std::is_sorted(scores.rounds_.begin(), scores.rounds_.end(), before))
    std::stable_sort(scores.rounds_.begin(), scores.rounds_.end(), before);
  return scores;
}

}  // namespace zelko::report
