#include "stats/net_score.h"

#include <algorithm>
#include <numeric>

#include "data/round_holes.h"
#include "stats/play_date.h"
#include "stats/rounding.h"

namespace zelko::stats {
namespace {

constexpr int kNineHoles = 9;  // holes 10 to 18 start after them
constexpr int kPointsForNetPar = 2;

NetResult missing(NoNetScore reason) {
  return {std::nullopt, reason};
}

std::optional<int> average_tenths(long long sum, int count) {
  if (count == 0) return std::nullopt;
  return static_cast<int>(divide_half_away(10 * sum, count));
}

}  // namespace

int stableford_points(int strokes, int par, int strokes_received) {
  return std::max(0, kPointsForNetPar + par + strokes_received - strokes);
}

const char* no_net_score_text(NoNetScore reason) {
  switch (reason) {
    case NoNetScore::NoIndex:
      return "no handicap index in force on the day";
    case NoNetScore::NoStrokeIndexes:
      return "the course has no stroke indexes";
    case NoNetScore::NoRatingAndSlope:
      return "the tee played has no rating and slope";
    case NoNetScore::NotPlayed:
      return "no hole has a score";
  }
  return "";
}

NetResult net_round(const HoleScores& holes, const std::array<int, kHoles>& par,
                    const std::optional<std::array<int, kHoles>>& stroke_index,
                    int course_handicap) {
  const HolesPlayed played = holes_played(holes);
  if (played == HolesPlayed::NoNine) return missing(NoNetScore::NotPlayed);
  if (!stroke_index) return missing(NoNetScore::NoStrokeIndexes);
  NetRound round;
  round.nine_holes = is_nine_hole_round(played);
  std::array<int, kHoles> received{};
  if (round.nine_holes) {
    round.course_handicap = nine_hole_course_handicap(course_handicap);
    const int first_hole = played == HolesPlayed::FrontNine ? 1 : kNineHoles + 1;
    received = nine_hole_strokes_received(round.course_handicap, first_hole, *stroke_index);
  } else {
    round.course_handicap = course_handicap;
    received = strokes_received(course_handicap, *stroke_index);
  }
  // Summed apart from the round, so that the sums stay in registers while each hole is
  // stored: every round of the folder is scored.
  int gross = 0;
  int net = 0;
  int points = 0;
  for (std::size_t h = 0; h < kHoles; ++h) {
    const int strokes = holes[h];
    if (strokes < 1) continue;  // not played
    const NetHole hole{received[h], strokes - received[h],
                       stableford_points(strokes, par[h], received[h])};
    round.holes[h] = hole;
    gross += strokes;
    net += hole.net;
    points += hole.points;
  }
  round.gross = gross;
  round.net = net;
  round.points = points;
  return {round, std::nullopt};
}

NetResult net_round_played(const PlayedRound& round, const RatedCourse& course,
                           std::optional<int> index_tenths) {
  if (!index_tenths) return missing(NoNetScore::NoIndex);
  if (!course.stroke_index) return missing(NoNetScore::NoStrokeIndexes);
  const std::optional<TeeRating> tee = rating_played(course, round.tee);
  if (!tee) return missing(NoNetScore::NoRatingAndSlope);
  return net_round(
      round.holes, course.par, course.stroke_index,
      course_handicap(*index_tenths, tee->slope, tee->rating_tenths, course.par_total()));
}

namespace {

// The scored rounds are in date order: the index after the last one of a day before `day`.
template <class Scored>
std::optional<int> index_after_last_before(const std::vector<Scored>& scored, long day) {
  const auto after =
      std::lower_bound(scored.begin(), scored.end(), day,
                       [](const Scored& round, long wanted) { return round.day < wanted; });
  if (after == scored.begin() || !std::prev(after)->index_after_tenths) return std::nullopt;
  return *std::prev(after)->index_after_tenths;
}

}  // namespace

std::vector<std::optional<int>> indexes_before(const std::vector<PlayedRound>& rounds,
                                               const HandicapEstimate& estimate) {
  // The estimate points into `rounds`: each scored round found by its place there.
  std::vector<const ScoredRound*> scored_of(rounds.size(), nullptr);
  for (const ScoredRound& scored : estimate.scored)
    scored_of[static_cast<std::size_t>(scored.round - rounds.data())] = &scored;
  std::vector<std::optional<int>> indexes;
  indexes.reserve(rounds.size());
  for (std::size_t at = 0; at < rounds.size(); ++at) {
    const PlayedRound& round = rounds[at];
    if (const ScoredRound* scored = scored_of[at]) {
      const std::optional<std::int16_t>& before = scored->index_before_tenths;
      indexes.push_back(before ? std::optional<int>(*before) : std::nullopt);
      continue;
    }
    const std::optional<long> day = play_day(round.date.view());
    if (!day) {
      indexes.emplace_back();
      continue;
    }
    indexes.push_back(index_after_last_before(estimate.scored, *day));
  }
  return indexes;
}

std::optional<int> index_before_day(const std::vector<IndexAfter>& scored, long day) {
  return index_after_last_before(scored, day);
}

void NetTotals::add(const NetRound& round) {
  ++rounds;
  net += round.net;
  points += round.points;
}

std::optional<int> NetTotals::average_net_tenths() const {
  return average_tenths(net, rounds);
}

std::optional<int> NetTotals::average_points_tenths() const {
  return average_tenths(points, rounds);
}

}  // namespace zelko::stats
