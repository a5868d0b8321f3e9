#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "stats/inputs.h"
#include "stats/play_date.h"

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

// The same figures added up one round at a time, so that the rounds of many seasons are
// never held at once.
class SeasonTally {
 public:
  explicit SeasonTally(const std::vector<RatedCourse>& courses);
  void add(const PlayedRound& round);
  SeasonStats figures() const;

 private:
  struct NineTally {
    NineHoleFigures figures;
    long long sum = 0;
  };
  struct CourseTally {
    CourseSummary summary;
    long long sum = 0;
  };
  struct ParTally {
    long holes = 0;
    long long strokes = 0;
  };
  static constexpr int kLowestPar = 3;
  static constexpr int kHighestPar = 6;
  static constexpr int kAlwaysShownPar = 5;  // par 6 is shown only where such a hole was played

  CourseTally& tally_for(const std::string& name);
  void count_holes(const PlayedRound& round, const RatedCourse& course);

  const std::vector<RatedCourse>& courses_;
  SeasonStats stats_;
  std::vector<CourseTally> tallies_;
  std::vector<std::size_t> course_tallies_;  // of each course: the first tally of its name
  std::array<ParTally, kHighestPar - kLowestPar + 1> par_tallies_{};
  std::array<NineTally, 2> nines_{};  // front, back
  long long sum_ = 0;
};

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

// The same added up one round at a time; rounds at other courses count nowhere.
class CourseHolesTally {
 public:
  explicit CourseHolesTally(const RatedCourse& course) : course_(course) {}
  void add(const PlayedRound& round);
  CourseHoles figures() const;

 private:
  const RatedCourse& course_;
  std::array<long, kHoles> played_{};
  std::array<long long, kHoles> strokes_{};
};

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
  // Of a trend of only the newest points (TrendTally): the older points and the later
  // undated rounds it does not hold, and the rounds it does, which its points point into.
  std::size_t points_before = 0;
  std::size_t undated_after = 0;
  std::vector<PlayedRound> rounds;

  std::size_t point_count() const { return points_before + points.size(); }
  std::size_t undated_count() const { return undated.size() + undated_after; }
};

constexpr int kMovingAverageRounds = 5;

// The totals of the 18-hole rounds in date order with their five-round moving average;
// points into rounds.
Trend season_trend(const std::vector<PlayedRound>& rounds);

// The same trend from rounds given one at a time in year and file order, holding only its
// newest `newest` points and its first `undated` undated rounds: what a chart of a terminal's
// width shows of many seasons.
class TrendTally {
 public:
  TrendTally(std::size_t newest, std::size_t undated) : newest_(newest), undated_kept_(undated) {}
  void add(const PlayedRound& round);
  Trend take();

 private:
  struct Placed {
    long day = 0;
    std::size_t order = 0;  // in the file order the rounds came in
    PlayedRound round;
  };
  // The newest points and the ones before them their moving averages take.
  std::size_t kept() const { return newest_ + kMovingAverageRounds - 1; }
  void keep_newest();

  std::size_t newest_;
  std::size_t undated_kept_;
  std::vector<Placed> placed_;
  std::size_t added_ = 0;  // points given
  std::vector<PlayedRound> undated_;
  std::size_t undated_after_ = 0;
  FileOrderDays days_;
};

}  // namespace zelko::stats
