#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "stats/inputs.h"

namespace zelko::stats {

// Averages and percentages are held as whole hundredths (or tenths), rounded halves away
// from zero as the year report rounds its average.

struct RoundMention {
  int total = 0;
  HoleScores holes{};
  std::string course;
  std::string date;
  std::string label;
  int year = 0;
  int round_number = 0;
};

struct CourseSummary {
  std::string name;
  bool configured = true;
  int rounds = 0;
  std::optional<long long> average_hundredths;
  std::optional<int> best;
};

enum class ScoreKind { EagleOrBetter, Birdie, Par, Bogey, DoubleBogey, TripleOrWorse };
constexpr int kScoreKinds = 6;
const char* score_kind_name(ScoreKind kind);  // "eagle or better", "birdie", ...

struct ScoringAgainstPar {
  std::array<long, kScoreKinds> counts{};
  long holes = 0;  // holes played at configured courses
  long count(ScoreKind kind) const { return counts[static_cast<std::size_t>(kind)]; }
  // Share of the holes in tenths of a percent; nothing without holes.
  std::optional<long long> percent_tenths(ScoreKind kind) const;
};

struct ParAverage {
  int par = 0;
  long holes = 0;
  std::optional<long long> average_hundredths;
};

// The rounds of one nine played alone.
struct NineHoleFigures {
  int rounds = 0;
  std::optional<long long> average_hundredths;
  std::optional<int> best;
};

// A nine-hole round (one nine played, the other all 0) counts apart: the rounds, average,
// best, worst, per-course figures and the trend are over 18-hole rounds, while the figures
// against par and by hole count every hole played, nine-hole rounds included. A round
// without any score counts nowhere but in rounds_without_scores.
struct SeasonStats {
  int rounds = 0;  // 18-hole rounds
  std::optional<long long> average_hundredths;
  std::optional<RoundMention> best;
  std::optional<RoundMention> worst;
  std::vector<CourseSummary> courses;
  ScoringAgainstPar scoring;
  // Par 3, 4 and 5, and par 6 where such a hole was played (zelko.toml allows them).
  std::vector<ParAverage> par_averages;
  // Rounds at a course that is not configured: no par, so not in the scoring figures.
  int rounds_without_par = 0;
  NineHoleFigures front_nines;
  NineHoleFigures back_nines;
  // Rounds with no score on any hole (every hole 0, a fault): counted in no figure.
  int rounds_without_scores = 0;
};

// The figures over the rounds, in the order given (best and worst: the first of equal
// totals). Hole scores below 1 are holes not played and count in no hole figure.
SeasonStats season_stats(const std::vector<PlayedRound>& rounds,
                         const std::vector<RatedCourse>& courses);

struct HoleFigures {
  int hole = 0;
  int par = 0;
  long played = 0;
  std::optional<long long> average_hundredths;
  std::optional<long long> over_par_hundredths;
};

struct CourseHoles {
  std::array<HoleFigures, kHoles> holes{};
  // Highest and lowest average over par (the lower hole number of equal ones); nothing
  // when no hole was played.
  std::optional<int> hardest;
  std::optional<int> easiest;
};

// Every hole's figures over the rounds played at the course.
CourseHoles course_holes(const std::vector<PlayedRound>& rounds, const RatedCourse& course);

// The rounds played at one course.
std::vector<PlayedRound> rounds_at(const std::vector<PlayedRound>& rounds,
                                   const RatedCourse& course);

struct TrendPoint {
  const PlayedRound* round = nullptr;
  std::optional<int> moving_average_hundredths;  // of this and the four before
};

struct Trend {
  std::vector<TrendPoint> points;  // in date order
  // Rounds whose date is not mm-dd-yyyy: placed after the round before them in the file.
  std::vector<const PlayedRound*> undated;
};

constexpr int kMovingAverageRounds = 5;

// The totals of the 18-hole rounds in date order with their five-round moving average;
// points into rounds.
Trend season_trend(const std::vector<PlayedRound>& rounds);

}  // namespace zelko::stats
