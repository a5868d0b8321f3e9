#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stats/inputs.h"

namespace zelko::stats {

// An estimate of the World Handicap System index from the rounds of the folder. Indexes
// and differentials are held in whole tenths: 12.3 is 123, a plus index of +1.5 is -15.

constexpr int kRecordSize = 20;         // the most recent differentials that count
constexpr int kIndexLimitTenths = 540;  // 54.0
constexpr int kMinDifferentials = 3;
constexpr int kSoftCapTenths = 30;
constexpr int kHardCapTenths = 50;
constexpr int kLowIndexDays = 365;

// (113 / slope) x (adjusted gross score - course rating), to the nearest tenth; a value
// half-way goes up, so -1.55 gives -1.5.
int score_differential_tenths(int adjusted_gross, int rating_tenths, int slope);

// index x slope / 113 + (rating - par), to a whole number, .5 up.
int course_handicap(int index_tenths, int slope, int rating_tenths, int par);

// The strokes received on each hole: the course handicap given out by stroke index, one
// round of 18 at a time; a plus handicap gives strokes back from stroke index 18 up.
std::array<int, kHoles> strokes_received(int course_handicap,
                                         const std::array<int, kHoles>& stroke_index);

// Each hole capped: at par + 5 without strokes (no index yet), else at net double bogey,
// par + 2 + the strokes received.
int adjusted_gross_score(const std::array<std::int16_t, kHoles>& holes,
                         const std::array<int, kHoles>& par,
                         const std::optional<std::array<int, kHoles>>& strokes);

struct CountRule {
  int used = 0;               // the lowest differentials averaged
  int adjustment_tenths = 0;  // added to the average
};

// The rule for a number of differentials (3 to 20); nothing below 3.
std::optional<CountRule> count_rule(int differentials);

// The index of a scoring record (at most the 20 most recent differentials, after their
// exceptional-score reductions) before any cap; nothing with fewer than 3.
std::optional<int> calculated_index(const std::vector<int>& differentials_tenths);

// The index in force from a calculated one: the soft and hard cap against the low index
// (once there is one), then at most 54.0.
int index_in_force(int calculated_tenths, std::optional<int> low_index_tenths);

// The reduction an exceptional score brings to each of the most recent 20 differentials:
// 1.0 for 7.0 to 9.9 below the index in force, 2.0 for 10.0 or more.
int exceptional_reduction_tenths(int index_in_force_tenths, int differential_tenths);

enum class Exclusion {
  DateNotMmDdYyyy,
  CourseNotConfigured,
  NoRatingAndSlope,
  HoleNotPlayed,
  NoStrokeIndex,
  NineHoleRound
};
// Why a round cannot count, as a message says it.
std::string exclusion_text(Exclusion reason);

struct ExcludedRound {
  const PlayedRound* round = nullptr;
  Exclusion reason = Exclusion::DateNotMmDdYyyy;
};

// Held compactly: a record of many thousand rounds is kept whole for the history.
struct ScoredRound {
  const PlayedRound* round = nullptr;
  std::int32_t day = 0;
  std::int16_t adjusted_gross = 0;
  std::int16_t differential_tenths = 0;
  std::int16_t reduction_tenths = 0;                // exceptional-score reductions it has taken
  std::optional<std::int16_t> index_before_tenths;  // in force when it was played
  std::optional<std::int16_t> course_handicap;      // with that index
  std::optional<std::int16_t> index_after_tenths;
  bool counted = false;  // one of the lowest that make the present index

  int counting_tenths() const { return differential_tenths - reduction_tenths; }
};

struct HandicapEstimate {
  std::optional<int> index_tenths;
  std::optional<int> calculated_tenths;  // before the caps and the limit
  std::vector<ScoredRound> scored;       // date order; the last 20 are the scoring record
  std::vector<ExcludedRound> excluded;
  std::optional<int> low_index_tenths;  // once the record holds 20 differentials
};

// Replays the rounds in date order (rounds of one day in the order given). The estimate
// points into rounds.
HandicapEstimate estimate_handicap(const std::vector<PlayedRound>& rounds,
                                   const std::vector<RatedCourse>& courses);

// "12.3", a plus index "+1.5".
std::string index_text(int index_tenths);

}  // namespace zelko::stats
