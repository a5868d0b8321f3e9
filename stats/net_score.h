#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "stats/handicap.h"
#include "stats/inputs.h"

namespace zelko::stats {

// Net scores and Stableford points: the strokes a golfer receives on each hole from the
// course handicap and the course's stroke indexes, taken off the strokes played.

// Points for a hole: 2 for the net par, one more for each stroke under it, one less for each
// stroke over it, never below 0 (more than one over the net par scores nothing). Net par is
// par + the strokes received.
int stableford_points(int strokes, int par, int strokes_received);

struct NetHole {
  int strokes_received = 0;
  int net = 0;  // strokes played - strokes received
  int points = 0;
};

struct NetRound {
  bool nine_holes = false;
  int course_handicap = 0;  // of the holes played: the nine's for a nine-hole round
  std::array<std::optional<NetHole>, kHoles> holes{};  // none for a hole not played
  int gross = 0;
  int net = 0;
  int points = 0;
};

// Why a round has no net score; none is ever guessed.
enum class NoNetScore : std::uint8_t {
  NoIndex,           // no handicap index in force on the day
  NoStrokeIndexes,   // the course has no stroke indexes
  NoRatingAndSlope,  // the tee played has no rating and slope for a course handicap
  NotPlayed          // no nine of the round holds scores
};

struct NetResult {
  std::optional<NetRound> round;  // set exactly when `missing` is not
  std::optional<NoNetScore> missing;
};

// What a message says for a missing net score: "the course has no stroke indexes".
const char* no_net_score_text(NoNetScore reason);

// The net round of hole scores (0 for a hole not played) at a course handicap, from the
// course's par and stroke indexes. An 18-hole round takes its strokes by stroke_received;
// a nine-hole round by nine_hole_strokes_received from the nine's course handicap.
NetResult net_round(const HoleScores& holes, const std::array<int, kHoles>& par,
                    const std::optional<std::array<int, kHoles>>& stroke_index,
                    int course_handicap);

// The net round of a played round with the handicap index in force before it (tenths), with
// the course handicap of the tee it was played from.
NetResult net_round_played(const PlayedRound& round, const RatedCourse& course,
                           std::optional<int> index_tenths);

// For each of `rounds`, the handicap index in force before it (tenths), from the estimate
// made of those very rounds (it points into them): a scored round's own index before it; any other
// round's the index after the last scored round of an earlier day. None for a round before the
// first index or without a readable date.
std::vector<std::optional<int>> indexes_before(const std::vector<PlayedRound>& rounds,
                                               const HandicapEstimate& estimate);

// The index in force before a round of that day that was not scored: the index after the last
// scored round of an earlier day, from the scored rounds' in date order (one or more a day).
std::optional<int> index_before_day(const std::vector<IndexAfter>& scored, long day);

// Sums for averages of net rounds; 18-hole and nine-hole rounds are summed apart, since an
// average of the two together tells nothing.
struct NetTotals {
  int rounds = 0;
  long long net = 0;
  long long points = 0;

  void add(const NetRound& round);
  // Averages in tenths, a half away from zero; none without rounds.
  std::optional<int> average_net_tenths() const;
  std::optional<int> average_points_tenths() const;
};

struct NetSummary {
  NetTotals eighteen;
  NetTotals nine;
  void add(const NetRound& round) { (round.nine_holes ? nine : eighteen).add(round); }
};

}  // namespace zelko::stats
