#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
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

// (113 / slope) x (adjusted gross score - course rating - playing conditions), to the
// nearest tenth; a value half-way goes up, so -1.55 gives -1.5. The playing conditions value
// of an 18-hole round is its PCC (10 tenths a stroke); a nine carries half the day's.
int score_differential_tenths(int adjusted_gross, int rating_tenths, int slope,
                              int conditions_tenths = 0);

// The expected score differential of a nine not played, from the index in force: 0.52 x
// index + 1.2. The Rules of Handicapping do not publish their formula: this one is an
// estimate. In thousandths of a stroke, exact; expected_nine_tenths to the nearest tenth.
int expected_nine_thousandths(int index_tenths);
int expected_nine_tenths(int index_tenths);

// The 18-hole differential of a nine-hole score: the nine's own differential (its rating
// and slope, the conditions value) plus the expected differential of the other nine, taken
// unrounded and rounded once, a half up.
int nine_hole_differential_tenths(int adjusted_nine, int nine_rating_tenths, int nine_slope,
                                  int index_tenths, int conditions_tenths = 0);

// Two nines in date order as one 18-hole score (the rule before 2024): their adjusted
// scores and ratings added, their slopes averaged (to a whole number, a half up).
int combined_slope(int first_slope, int second_slope);

// The course handicap of a nine: half the 18-hole course handicap, a half rounded up (15
// gives 8, a plus 3 gives a plus 1). Net scores and the maximum hole scores of a nine both
// take their strokes by it.
int nine_hole_course_handicap(int course_handicap);

// The strokes received on the holes of one nine (holes 1 to 9, or 10 to 18) from that nine's
// course handicap: given out over the nine's holes in the order of their stroke indexes
// (the hardest of the nine first), one round of nine at a time; a plus handicap gives strokes
// back from the easiest of the nine. Holes of the other nine receive 0.
std::array<int, kHoles> nine_hole_strokes_received(int nine_course_handicap, int first_hole,
                                                   const std::array<int, kHoles>& stroke_index);

// index x slope / 113 + (rating - par), to a whole number, .5 up.
int course_handicap(int index_tenths, int slope, int rating_tenths, int par);

// The strokes received on each hole: the course handicap given out by stroke index, one
// round of 18 at a time; a plus handicap gives strokes back from stroke index 18 up.
std::array<int, kHoles> strokes_received(int course_handicap,
                                         const std::array<int, kHoles>& stroke_index);

// The one rule of giving out strokes over any number of holes: `rank` holds each hole's place
// from the hardest (1) to the easiest (rank.size()); received[h] gets the strokes of hole h,
// one round of the holes at a time, a plus handicap giving strokes back from the easiest.
void give_out_strokes(int course_handicap, std::span<const int> rank, std::span<int> received);

// The most a hole counts for the handicap, and by which rule.
enum class HoleCap {
  ParPlusFive,    // before there is an index, or 4 strokes or more received
  NetDoubleBogey  // par + 2 + the strokes received
};
struct HoleMaximum {
  int strokes = 0;
  HoleCap rule = HoleCap::ParPlusFive;
};

// Par + 5 without strokes (no index yet); else net double bogey, except where a course
// handicap above 54 gives 4 or more strokes on the hole: there par + 5. (Only a course
// handicap above 54 gives 4 strokes on a hole of 18, so the strokes alone decide.)
HoleMaximum maximum_hole_score(int par, std::optional<int> strokes_received);

// Every hole capped at its maximum, summed.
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

enum class Cap : std::uint8_t {
  None,
  Soft,  // more than 3.0 above the low index: half of what is beyond 3.0 counts
  Hard   // at most 5.0 above the low index
};

struct CappedIndex {
  int index_tenths = 0;
  Cap cap = Cap::None;
  int soft_tenths = 0;   // what the soft cap alone gives, when a cap applies
  bool limited = false;  // held at 54.0
};

// The index in force from a calculated one: the soft and hard cap against the low index
// (once there is one), then at most 54.0.
CappedIndex capped_index(int calculated_tenths, std::optional<int> low_index_tenths);
int index_in_force(int calculated_tenths, std::optional<int> low_index_tenths);

// How far a score's differential lies below an index, in hundredths, rounded down. The
// differential is taken unrounded, (113 / slope) x (adjusted gross score - course rating),
// so that 8.0456 is 6.95 below 15.0, not 7.0.
int hundredths_below_index(int index_tenths, int adjusted_gross, int rating_tenths, int slope,
                           int conditions_tenths = 0);

// The reduction an exceptional score brings to each of the most recent 20 differentials:
// 1.0 for 7.00 to 9.99 below the index in force, 2.0 for 10.00 or more.
int exceptional_reduction_tenths(int hundredths_below);

enum class Exclusion {
  DateNotMmDdYyyy,
  CourseNotConfigured,
  NoRatingAndSlope,
  HoleNotPlayed,
  NoStrokeIndex,
  NineHoleRound,  // a nine without a rating and slope of its own from its tee
  TeeNotConfigured,
  NoExpectedScore,  // a nine before there is an index (54 holes): nothing to add to it
  NineNotCombined   // the last nine of the older rule, waiting for another nine
};
// Why a round cannot count, as a message says it.
std::string exclusion_text(Exclusion reason);

struct ExcludedRound {
  const PlayedRound* round = nullptr;
  Exclusion reason = Exclusion::DateNotMmDdYyyy;
};

// What a score differential was made of.
enum class DifferentialKind : std::uint8_t {
  Eighteen,
  NineAndExpected,  // a nine-hole score and the expected differential of the other nine
  TwoNines          // two nine-hole scores in date order, the older rule
};

// How nine-hole scores count: the rules since 2024 (the nine and an expected other nine), or
// the older rule (two nines in date order make one 18-hole score).
enum class NineHoleRule : std::uint8_t { Expected, Combine };

// Held compactly: a record of many thousand rounds is kept whole for the history.
struct ScoredRound {
  const PlayedRound* round = nullptr;  // of two nines, the later one
  const RatedCourse* course = nullptr;
  const PlayedRound* first_nine = nullptr;  // of two nines, the earlier one, and its course
  const RatedCourse* first_course = nullptr;
  DifferentialKind kind = DifferentialKind::Eighteen;
  std::int32_t day = 0;
  std::int16_t gross = 0;
  std::int16_t adjusted_gross = 0;
  std::int16_t differential_tenths = 0;
  std::int16_t reduction_tenths = 0;                // exceptional-score reductions it has taken
  std::optional<std::int16_t> index_before_tenths;  // in force when it was played
  std::optional<std::int16_t> course_handicap;      // with that index; a nine's for a nine
  std::optional<std::int16_t> first_nine_handicap;  // of two nines, the earlier one's
  std::optional<std::int16_t> hundredths_below;     // the differential below that index
  std::int16_t exceptional_tenths = 0;              // the reduction this score brought
  std::optional<std::int16_t> index_after_tenths;
  Cap cap = Cap::None;   // of the index after it
  bool counted = false;  // one of the lowest that make the present index

  int counting_tenths() const { return differential_tenths - reduction_tenths; }
};

// A hole that counts less than was played.
struct CutHole {
  int hole = 0;  // 1 to 18
  int strokes = 0;
  HoleMaximum maximum;
};

// The holes of a scored round that its maximum hole scores cut, in hole order; held in
// place, as --history asks it of every round.
struct CutHoles {
  std::array<CutHole, kHoles> holes{};
  std::size_t count = 0;

  const CutHole* begin() const { return holes.data(); }
  const CutHole* end() const { return holes.data() + count; }
  bool empty() const { return count == 0; }
};
CutHoles cut_holes(const ScoredRound& scored);

struct LowIndex {
  int index_tenths = 0;
  std::size_t after_round = 0;  // the scored round it was calculated after
  std::int32_t first_day = 0;   // of the days looked at
  std::int32_t last_day = 0;    // the day of the most recent previous round
};

struct HandicapEstimate {
  std::optional<int> index_tenths;
  std::optional<int> calculated_tenths;  // before the caps and the limit
  CappedIndex capped;                    // how the index came from the calculated one
  std::vector<ScoredRound> scored;       // date order; the last 20 are the scoring record
  // The scored rounds before the first of `scored` that it does not hold: 0 for
  // estimate_handicap, which holds them all; a replay keeps only the record.
  std::size_t scored_before = 0;
  std::vector<ExcludedRound> excluded;
  std::optional<LowIndex> low_index;  // once the record holds 20 differentials; after_round
                                      // counts from the first scored round
  // Every scored round, held or not.
  std::size_t scored_count() const { return scored_before + scored.size(); }
};

// The first reason a round cannot count that is known before the replay (the stroke index is
// only needed once there is an index, which the replay knows); nothing for a round that may
// count. `course` is the course it was played at, or none.
std::optional<Exclusion> reason_before_replay(const PlayedRound& round, const RatedCourse* course);

// The replay of the rounds that may count in date order, one round at a time, holding only
// what the rules need: the most recent 20 scored rounds (with copies of their rounds), the
// lows of the days the low index looks at, the nine waiting for another. estimate_handicap
// is made of it; a report of many seasons replays its rounds with it, held compactly, and
// writes each round as it goes.
class HandicapReplay {
 public:
  // Rounds are numbered from 0 in the order added; scored rounds by their position among the
  // scored ones. `scored` is told of each scored round once its index after it is known,
  // `settled` once it has left the record and nothing changes it any more; the rounds they
  // point to are valid during the call only.
  struct Events {
    std::function<void(std::size_t round, Exclusion reason)> excluded;
    std::function<void(const ScoredRound& scored, std::size_t position)> scored;
    std::function<void(const ScoredRound& scored, std::size_t position)> settled;
  };
  // With `copies`, the replay keeps its own copies of the rounds it still needs, so that a
  // round added need only live during the call; without, the rounds added must outlive the
  // replay and its estimate, which point into them.
  HandicapReplay(NineHoleRule rule, Events events, bool copies);
  HandicapReplay(const HandicapReplay&) = delete;
  HandicapReplay& operator=(const HandicapReplay&) = delete;
  ~HandicapReplay();

  // A round that may count (reason_before_replay gives nothing), on its day, played at the
  // course; rounds of one day in the order given.
  void add(const PlayedRound& round, const RatedCourse& course, long day);
  // The estimate after the last round: the record in `scored` (with the rounds counted
  // marked), the earlier scored rounds counted in scored_before, and the nine still waiting
  // for another excluded. With copies, it points into the replay, which must outlive it.
  HandicapEstimate finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Replays the rounds in date order (rounds of one day in the order given). The estimate
// points into rounds and courses.
//
// Once the record holds 20 differentials, the index calculated after a new round is
// capped against the low index: the lowest index calculated after a round played in the
// 365 days before the day of the most recent previous round, or on that day. So a golfer
// back after a long break is still capped by the lows before it. An index calculated
// before those days is not carried in, however long it stayed in force; the index in
// force, calculated after that previous round, is always among them, and is the low
// index when nothing lower is.
//
// A nine-hole round counts when its tee gives its nine a rating and slope of its own; without
// them it stays out as before.
HandicapEstimate estimate_handicap(const std::vector<PlayedRound>& rounds,
                                   const std::vector<RatedCourse>& courses,
                                   NineHoleRule nine_hole_rule = NineHoleRule::Expected);

// The index over time, for a chart with a time axis: the days from the first index to the
// last round cut into at most `columns` equal periods. A period with rounds holds the
// index after the last of them; one without holds the index still in force.
struct TimelineColumn {
  std::optional<int> index_tenths;
  bool played = false;
};
struct IndexTimeline {
  std::vector<TimelineColumn> columns;  // none before there is an index
  std::int32_t first_day = 0;
  std::int32_t last_day = 0;
  int days_per_column = 1;
};
IndexTimeline index_timeline(const std::vector<ScoredRound>& scored, std::size_t columns);
// The same from the day and the index after each scored round, in date order.
struct IndexAfter {
  std::int32_t day = 0;
  std::optional<std::int16_t> index_after_tenths;
};
IndexTimeline index_timeline(const std::vector<IndexAfter>& scored, std::size_t columns);

// The course handicap at an index on one tee of a course.
struct TeeHandicap {
  const RatedCourse* course = nullptr;
  std::size_t tee = 0;   // its number among the course's tees, from 1; 0 for the course's
                         // own rating beside its tee tables
  std::string tee_name;  // empty for the course's own rating
  int rating_tenths = 0;
  int slope = 0;
  int course_handicap = 0;
};

// The course handicap at the index on every tee with a rating and slope, in course and tee
// order, a course's own rating first where it has tee tables too (rounds entered without a
// tee count with it). The list points into courses.
std::vector<TeeHandicap> tee_handicaps(int index_tenths, const std::vector<RatedCourse>& courses);

// The golfer's form: "12.3", a plus index "+1.5".
std::string index_text(int index_tenths);
// The same for a course handicap: "13", a plus handicap "+2".
std::string course_handicap_text(int course_handicap);

}  // namespace zelko::stats
