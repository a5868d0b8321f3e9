#include "stats/handicap.h"

#include <algorithm>
#include <deque>
#include <numeric>

#include "data/round_holes.h"
#include "stats/in_order.h"
#include "stats/play_date.h"
#include "stats/rounding.h"

namespace zelko::stats {
namespace {

constexpr int kSlopeStandard = 113;
constexpr int kParPlusFive = 5;
constexpr int kNetDoubleBogey = 2;
constexpr int kStrokesForParPlusFive = 4;
constexpr int kOneOffHundredths = 700;
constexpr int kTwoOffHundredths = 1000;

constexpr int kNineHoles = 9;
constexpr int kStrokeTenths = 10;
constexpr int kExpectedPerIndexThousandth = 52;  // 0.52 x index, the index in tenths
constexpr int kExpectedBaseThousandths = 1200;   // + 1.2

struct Candidate {
  long day;
  const PlayedRound* round;
  const RatedCourse* course;
  HolesPlayed played = HolesPlayed::Eighteen;
};

int first_hole_of(HolesPlayed nine) {
  return nine == HolesPlayed::BackNine ? kNineHoles + 1 : 1;
}

bool every_hole_played(const PlayedRound& round) {
  return std::all_of(round.holes.begin(), round.holes.end(), [](int s) { return s >= 1; });
}

bool every_hole_of_nine_played(const PlayedRound& round, HolesPlayed nine) {
  const auto first = round.holes.begin() + first_hole_of(nine) - 1;
  return std::all_of(first, first + kNineHoles, [](int s) { return s >= 1; });
}

// The conditions value of a round in tenths of a stroke: a nine carries half the day's.
int conditions_tenths(const PlayedRound& round, bool nine) {
  if (!round.pcc_tenths) return 0;
  return nine ? *round.pcc_tenths / 2 : *round.pcc_tenths;
}

// The rating and slope of the nine a round played, from the tee it was played from, when
// that tee gives them; the one tee of a course without tee tables has none.
std::optional<TeeRating> nine_rating_played(const RatedCourse& course, int tee, HolesPlayed nine) {
  if (course.tees.empty() || !course.has_tee(tee)) return std::nullopt;
  if (tee == 0 && course.has_rating_and_slope()) return std::nullopt;  // the course's own tee
  const RatedTee& played = course.tees[static_cast<std::size_t>(tee == 0 ? 0 : tee - 1)];
  const std::optional<NineRating>& rating =
      nine == HolesPlayed::BackNine ? played.back_nine : played.front_nine;
  if (!rating) return std::nullopt;
  return TeeRating{rating_tenths(rating->rating), rating->slope};
}

// A nine-hole round counts only from a tee that rates its nine; otherwise it stays out as a
// nine-hole score, as it always did.
std::optional<Exclusion> nine_reason_before_replay(const PlayedRound& round,
                                                   const RatedCourse* course, HolesPlayed nine) {
  if (!course || !rating_played(*course, round.tee) ||
      !nine_rating_played(*course, round.tee, nine))
    return Exclusion::NineHoleRound;
  if (!every_hole_of_nine_played(round, nine)) return Exclusion::HoleNotPlayed;
  return std::nullopt;
}

// The low index of each new round, found in one pass: the window of days only moves
// forward, and it keeps the rising lows of its rounds, oldest first.
class LowIndexWindow {
 public:
  // For a new round, from the day of the scored round before it.
  std::optional<LowIndex> low_for(std::int32_t last_day) {
    const std::int32_t first_day = last_day - kLowIndexDays;
    while (!lows_.empty() && lows_.front().day < first_day) lows_.pop_front();
    if (lows_.empty()) return std::nullopt;
    return LowIndex{lows_.front().index_tenths, lows_.front().position, first_day, last_day};
  }

  // Each scored round in turn, once its index after it is known.
  void add(std::size_t position, const ScoredRound& scored) {
    if (!scored.index_after_tenths) return;
    const int index = *scored.index_after_tenths;
    while (!lows_.empty() && lows_.back().index_tenths >= index) lows_.pop_back();
    lows_.push_back({position, scored.day, index});
  }

 private:
  struct Low {
    std::size_t position;
    std::int32_t day;
    int index_tenths;
  };
  std::deque<Low> lows_;  // rounds of rising indexes in the window, oldest first
};

// The index of a record of `count` differentials (at most 20) in rising order: the average
// of the lowest the count table uses, with its adjustment, to the nearest tenth.
std::optional<int> index_of_sorted(const int* rising, std::size_t count) {
  const std::optional<CountRule> rule = count_rule(static_cast<int>(count));
  if (!rule) return std::nullopt;
  const long long sum = std::accumulate(rising, rising + rule->used, 0LL);
  return static_cast<int>(divide_half_up(sum, rule->used)) + rule->adjustment_tenths;
}

// The counting differentials of the record (the most recent 20), kept in rising order as
// rounds come and go, so each new index costs a few steps rather than a sort.
class SortedRecord {
 public:
  void clear() { size_ = 0; }
  void insert(int value) {
    const auto end = values_.begin() + static_cast<std::ptrdiff_t>(size_);
    const auto at = std::upper_bound(values_.begin(), end, value);
    std::move_backward(at, end, end + 1);
    *at = value;
    ++size_;
  }
  void remove(int value) {
    const auto end = values_.begin() + static_cast<std::ptrdiff_t>(size_);
    const auto at = std::lower_bound(values_.begin(), end, value);
    std::move(at + 1, end, at);
    --size_;
  }

  std::optional<int> index() const { return index_of_sorted(values_.data(), size_); }

 private:
  std::array<int, kRecordSize + 1> values_{};
  std::size_t size_ = 0;
};

// The strokes a round received on each hole at a course handicap (a nine's for a nine).
std::optional<std::array<int, kHoles>> strokes_on(const PlayedRound& round,
                                                  const RatedCourse& course,
                                                  std::optional<int> handicap) {
  if (!handicap || !course.stroke_index) return std::nullopt;
  const HolesPlayed played = holes_played(round.holes);
  if (!is_nine_hole_round(played)) return strokes_received(*handicap, *course.stroke_index);
  return nine_hole_strokes_received(*handicap, first_hole_of(played), *course.stroke_index);
}

std::optional<int> wider(const std::optional<std::int16_t>& value) {
  return value ? std::optional<int>(*value) : std::nullopt;
}

std::optional<std::array<int, kHoles>> strokes_of(const ScoredRound& scored) {
  return strokes_on(*scored.round, *scored.course, wider(scored.course_handicap));
}

// What a nine-hole round gives: its adjusted score against its nine's rating and slope.
struct NineScore {
  const PlayedRound* round = nullptr;
  const RatedCourse* course = nullptr;
  int gross = 0;
  int adjusted = 0;
  TeeRating rating;
  std::optional<int> handicap;  // the nine's course handicap, with an index
  int conditions_tenths = 0;
};

NineScore score_nine(const Candidate& candidate, std::optional<int> index) {
  const RatedCourse& course = *candidate.course;
  const PlayedRound& round = *candidate.round;
  NineScore nine;
  nine.round = &round;
  nine.course = &course;
  nine.rating = *nine_rating_played(course, round.tee, candidate.played);
  if (index) {
    const TeeRating eighteen = *rating_played(course, round.tee);
    nine.handicap = nine_hole_course_handicap(
        course_handicap(*index, eighteen.slope, eighteen.rating_tenths, course.par_total()));
  }
  nine.gross = std::accumulate(round.holes.begin(), round.holes.end(), 0);
  nine.adjusted =
      adjusted_gross_score(round.holes, course.par, strokes_on(round, course, nine.handicap));
  nine.conditions_tenths = conditions_tenths(round, true);
  return nine;
}

ScoredRound scored_base(const Candidate& candidate, std::optional<int> index) {
  ScoredRound scored;
  scored.round = candidate.round;
  scored.course = candidate.course;
  scored.day = static_cast<std::int32_t>(candidate.day);
  if (index) scored.index_before_tenths = static_cast<std::int16_t>(*index);
  return scored;
}

// An 18-hole score's adjusted gross, its differential and, with an index, how far below it
// the unrounded differential lies.
void take_differential(ScoredRound& scored, int adjusted, TeeRating tee, int conditions,
                       std::optional<int> index) {
  scored.adjusted_gross = static_cast<std::int16_t>(adjusted);
  scored.differential_tenths = static_cast<std::int16_t>(
      score_differential_tenths(adjusted, tee.rating_tenths, tee.slope, conditions));
  if (index)
    scored.hundredths_below = static_cast<std::int16_t>(
        hundredths_below_index(*index, adjusted, tee.rating_tenths, tee.slope, conditions));
}

// Under the rules since 2024: the nine's differential and the expected one of the other nine.
ScoredRound score_nine_and_expected(const Candidate& candidate, int index) {
  const NineScore nine = score_nine(candidate, index);
  ScoredRound scored = scored_base(candidate, index);
  scored.kind = DifferentialKind::NineAndExpected;
  scored.course_handicap = static_cast<std::int16_t>(*nine.handicap);
  scored.gross = static_cast<std::int16_t>(nine.gross);
  scored.adjusted_gross = static_cast<std::int16_t>(nine.adjusted);
  const int differential = nine_hole_differential_tenths(
      nine.adjusted, nine.rating.rating_tenths, nine.rating.slope, index, nine.conditions_tenths);
  scored.differential_tenths = static_cast<std::int16_t>(differential);
  // The differential is rounded once from its unrounded parts; against the index it is taken
  // as that rounded value.
  scored.hundredths_below = static_cast<std::int16_t>(kStrokeTenths * (index - differential));
  return scored;
}

// Under the older rule: two nines in date order as one 18-hole score, dated by the later.
ScoredRound score_two_nines(const NineScore& first, const Candidate& candidate,
                            std::optional<int> index) {
  const NineScore second = score_nine(candidate, index);
  ScoredRound scored = scored_base(candidate, index);
  scored.kind = DifferentialKind::TwoNines;
  scored.first_nine = first.round;
  scored.first_course = first.course;
  if (second.handicap) scored.course_handicap = static_cast<std::int16_t>(*second.handicap);
  if (first.handicap) scored.first_nine_handicap = static_cast<std::int16_t>(*first.handicap);
  scored.gross = static_cast<std::int16_t>(first.gross + second.gross);
  const TeeRating both{first.rating.rating_tenths + second.rating.rating_tenths,
                       combined_slope(first.rating.slope, second.rating.slope)};
  take_differential(scored, first.adjusted + second.adjusted, both,
                    first.conditions_tenths + second.conditions_tenths, index);
  return scored;
}

ScoredRound score_round(const Candidate& candidate, std::optional<int> index) {
  const RatedCourse& course = *candidate.course;
  // A candidate's tee has a rating and slope: rounds without are left out before.
  const TeeRating tee = *rating_of_round(course, *candidate.round);
  ScoredRound scored = scored_base(candidate, index);
  if (index)
    scored.course_handicap = static_cast<std::int16_t>(
        course_handicap(*index, tee.slope, tee.rating_tenths, course.par_total()));
  const int conditions = conditions_tenths(*candidate.round, false);
  // Every hole is a score of a round record and capped, and the rating and slope are in
  // their ranges, so the figures stay far inside 16 bits.
  const std::array<std::int16_t, kHoles>& holes = candidate.round->holes;
  scored.gross = static_cast<std::int16_t>(std::accumulate(holes.begin(), holes.end(), 0));
  take_differential(scored, adjusted_gross_score(holes, course.par, strokes_of(scored)), tee,
                    conditions, index);
  return scored;
}

std::size_t record_start(const std::vector<ScoredRound>& scored) {
  return scored.size() > kRecordSize ? scored.size() - kRecordSize : 0;
}

// Marks the differentials the present index is the average of: the lowest of the record,
// the older one of equal values first.
void mark_counted(std::vector<ScoredRound>& scored) {
  const std::size_t start = record_start(scored);
  const std::optional<CountRule> rule = count_rule(static_cast<int>(scored.size() - start));
  if (!rule) return;
  std::vector<std::size_t> order(scored.size() - start);
  std::iota(order.begin(), order.end(), start);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return scored[a].counting_tenths() < scored[b].counting_tenths();
  });
  for (int i = 0; i < rule->used; ++i) scored[order[static_cast<std::size_t>(i)]].counted = true;
}

std::vector<Candidate> rounds_that_may_count(const std::vector<PlayedRound>& rounds,
                                             const std::vector<RatedCourse>& courses,
                                             std::vector<ExcludedRound>& excluded) {
  std::vector<Candidate> candidates;
  for (const PlayedRound& round : rounds) {
    const RatedCourse* course = course_played(courses, round);
    if (const std::optional<Exclusion> reason = reason_before_replay(round, course)) {
      excluded.push_back({&round, *reason});
      continue;
    }
    candidates.push_back({*play_day(round.date.view()), &round, course, holes_played(round.holes)});
  }
  stable_sort_unless_in_order(candidates.begin(), candidates.end(),
                              [](const Candidate& a, const Candidate& b) { return a.day < b.day; });
  return candidates;
}

}  // namespace

// The first reason a round cannot count before the replay; the stroke index is only
// needed once there is an index, which the replay knows.
std::optional<Exclusion> reason_before_replay(const PlayedRound& round, const RatedCourse* course) {
  if (!play_day(round.date.view())) return Exclusion::DateNotMmDdYyyy;
  const HolesPlayed played = holes_played(round.holes);
  if (is_nine_hole_round(played)) return nine_reason_before_replay(round, course, played);
  if (!course) return Exclusion::CourseNotConfigured;
  if (!round.has_stored_rating() && !course->has_tee(round.tee)) return Exclusion::TeeNotConfigured;
  if (!rating_of_round(*course, round)) return Exclusion::NoRatingAndSlope;
  if (!every_hole_played(round)) return Exclusion::HoleNotPlayed;
  return std::nullopt;
}

int score_differential_tenths(int adjusted_gross, int rating_tenths, int slope,
                              int conditions_tenths) {
  return static_cast<int>(
      divide_half_up(static_cast<long long>(kSlopeStandard) *
                         (10LL * adjusted_gross - rating_tenths - conditions_tenths),
                     slope));
}

int expected_nine_thousandths(int index_tenths) {
  return kExpectedPerIndexThousandth * index_tenths + kExpectedBaseThousandths;
}

int expected_nine_tenths(int index_tenths) {
  return static_cast<int>(divide_half_up(expected_nine_thousandths(index_tenths), 100));
}

int nine_hole_differential_tenths(int adjusted_nine, int nine_rating_tenths, int nine_slope,
                                  int index_tenths, int conditions_tenths) {
  // In thousandths of a stroke over the slope: 100 x 113 x (10 x adjusted - rating - PCC)
  // for the nine, the expected other nine times the slope.
  const long long nine =
      100LL * kSlopeStandard * (10LL * adjusted_nine - nine_rating_tenths - conditions_tenths);
  const long long expected =
      static_cast<long long>(expected_nine_thousandths(index_tenths)) * nine_slope;
  return static_cast<int>(divide_half_up(nine + expected, 100LL * nine_slope));
}

int combined_slope(int first_slope, int second_slope) {
  return static_cast<int>(divide_half_up(first_slope + second_slope, 2));
}

int nine_hole_course_handicap(int course_handicap) {
  return static_cast<int>(divide_half_up(course_handicap, 2));
}

std::array<int, kHoles> nine_hole_strokes_received(int nine_course_handicap, int first_hole,
                                                   const std::array<int, kHoles>& stroke_index) {
  const auto first = static_cast<std::size_t>(first_hole - 1);
  // The place of each hole of the nine among the nine, by stroke index.
  std::array<std::size_t, kNineHoles> order{};
  std::iota(order.begin(), order.end(), first);
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return stroke_index[a] < stroke_index[b]; });
  std::array<int, kNineHoles> rank{};
  for (std::size_t place = 0; place < order.size(); ++place)
    rank[order[place] - first] = static_cast<int>(place) + 1;
  std::array<int, kNineHoles> nine{};
  give_out_strokes(nine_course_handicap, rank, nine);
  std::array<int, kHoles> received{};
  std::copy(nine.begin(), nine.end(), received.begin() + static_cast<std::ptrdiff_t>(first));
  return received;
}

int course_handicap(int index_tenths, int slope, int rating_tenths, int par) {
  // In units of 1/1130: index x slope / 113 plus (rating - par).
  const long long numerator = static_cast<long long>(index_tenths) * slope +
                              static_cast<long long>(kSlopeStandard) * (rating_tenths - 10LL * par);
  return static_cast<int>(divide_half_up(numerator, 10LL * kSlopeStandard));
}

std::array<int, kHoles> strokes_received(int course_handicap,
                                         const std::array<int, kHoles>& stroke_index) {
  std::array<int, kHoles> received{};
  give_out_strokes(course_handicap, stroke_index, received);
  return received;
}

void give_out_strokes(int course_handicap, std::span<const int> rank, std::span<int> received) {
  const int holes = static_cast<int>(rank.size());
  const int strokes = course_handicap < 0 ? -course_handicap : course_handicap;
  const int sign = course_handicap < 0 ? -1 : 1;
  const int every_hole = strokes / holes;
  const int extra = strokes % holes;
  for (std::size_t h = 0; h < rank.size(); ++h) {
    // Strokes go to the hardest holes (rank 1 up); strokes given back come from the
    // easiest (the last rank down).
    const bool gets_extra = sign > 0 ? rank[h] <= extra : rank[h] > holes - extra;
    received[h] = sign * (every_hole + (gets_extra ? 1 : 0));
  }
}

HoleMaximum maximum_hole_score(int par, std::optional<int> strokes_received) {
  if (!strokes_received || *strokes_received >= kStrokesForParPlusFive)
    return {par + kParPlusFive, HoleCap::ParPlusFive};
  return {par + kNetDoubleBogey + *strokes_received, HoleCap::NetDoubleBogey};
}

int adjusted_gross_score(const std::array<std::int16_t, kHoles>& holes,
                         const std::array<int, kHoles>& par,
                         const std::optional<std::array<int, kHoles>>& strokes) {
  int total = 0;
  for (std::size_t h = 0; h < kHoles; ++h) {
    const std::optional<int> received = strokes ? std::optional<int>((*strokes)[h]) : std::nullopt;
    total += std::min<int>(holes[h], maximum_hole_score(par[h], received).strokes);
  }
  return total;
}

void add_cut_holes(CutHoles& cut, const PlayedRound& round, const RatedCourse& course,
                   const std::optional<std::array<int, kHoles>>& strokes) {
  for (std::size_t h = 0; h < kHoles && cut.count < cut.holes.size(); ++h) {
    const std::optional<int> received = strokes ? std::optional<int>((*strokes)[h]) : std::nullopt;
    const HoleMaximum maximum = maximum_hole_score(course.par[h], received);
    const int played = round.holes[h];
    if (played > maximum.strokes)
      cut.holes[cut.count++] = {static_cast<int>(h) + 1, played, maximum};
  }
}

CutHoles cut_holes(const ScoredRound& scored) {
  CutHoles cut;
  if (scored.first_nine)
    add_cut_holes(
        cut, *scored.first_nine, *scored.first_course,
        strokes_on(*scored.first_nine, *scored.first_course, wider(scored.first_nine_handicap)));
  add_cut_holes(cut, *scored.round, *scored.course, strokes_of(scored));
  return cut;
}

std::optional<CountRule> count_rule(int differentials) {
  if (differentials < kMinDifferentials) return std::nullopt;
  switch (differentials) {
    case 3:
      return CountRule{1, -20};
    case 4:
      return CountRule{1, -10};
    case 5:
      return CountRule{1, 0};
    case 6:
      return CountRule{2, -10};
    case 7:
    case 8:
      return CountRule{2, 0};
    case 9:
    case 10:
    case 11:
      return CountRule{3, 0};
    case 12:
    case 13:
    case 14:
      return CountRule{4, 0};
    case 15:
    case 16:
      return CountRule{5, 0};
    case 17:
    case 18:
      return CountRule{6, 0};
    case 19:
      return CountRule{7, 0};
    default:
      return CountRule{8, 0};
  }
}

std::optional<int> calculated_index(const std::vector<int>& differentials_tenths) {
  const std::size_t count = std::min<std::size_t>(differentials_tenths.size(), kRecordSize);
  std::vector<int> rising(differentials_tenths.end() - static_cast<std::ptrdiff_t>(count),
                          differentials_tenths.end());
  std::sort(rising.begin(), rising.end());
  return index_of_sorted(rising.data(), count);
}

CappedIndex capped_index(int calculated_tenths, std::optional<int> low_index_tenths) {
  CappedIndex capped;
  capped.index_tenths = calculated_tenths;
  if (low_index_tenths) {
    const int rise = calculated_tenths - *low_index_tenths;
    if (rise > kSoftCapTenths) {
      capped.soft_tenths = *low_index_tenths + kSoftCapTenths +
                           static_cast<int>(divide_half_up(rise - kSoftCapTenths, 2));
      // Half of 0.1 rounds back up to 0.1: a soft cap that changes nothing is none.
      if (capped.soft_tenths < calculated_tenths) {
        capped.index_tenths = capped.soft_tenths;
        capped.cap = Cap::Soft;
      }
    }
    if (capped.index_tenths > *low_index_tenths + kHardCapTenths) {
      capped.index_tenths = *low_index_tenths + kHardCapTenths;
      capped.cap = Cap::Hard;
    }
  }
  if (capped.index_tenths > kIndexLimitTenths) {
    capped.index_tenths = kIndexLimitTenths;
    capped.limited = true;
  }
  return capped;
}

int index_in_force(int calculated_tenths, std::optional<int> low_index_tenths) {
  return capped_index(calculated_tenths, low_index_tenths).index_tenths;
}

int hundredths_below_index(int index_tenths, int adjusted_gross, int rating_tenths, int slope,
                           int conditions_tenths) {
  // index - 113 x (10 x adjusted - rating - PCC) / (10 x slope), in hundredths, over the slope.
  const long long numerator =
      10LL * index_tenths * slope -
      10LL * kSlopeStandard *
          (10LL * adjusted_gross - static_cast<long long>(rating_tenths) - conditions_tenths);
  return static_cast<int>(divide_floor(numerator, slope));
}

int exceptional_reduction_tenths(int hundredths_below) {
  if (hundredths_below >= kTwoOffHundredths) return 20;
  if (hundredths_below >= kOneOffHundredths) return 10;
  return 0;
}

std::string exclusion_text(Exclusion reason) {
  switch (reason) {
    case Exclusion::DateNotMmDdYyyy:
      return "the date is not mm-dd-yyyy";
    case Exclusion::CourseNotConfigured:
      return "the course is not in zelko.toml";
    case Exclusion::NoRatingAndSlope:
      return "the course has no rating and slope";
    case Exclusion::HoleNotPlayed:
      return "a hole has no score";
    case Exclusion::NoStrokeIndex:
      return "the course has no stroke index (needed once there is an index)";
    case Exclusion::NineHoleRound:
      return "a nine-hole score, not turned into an 18-hole differential";
    case Exclusion::TeeNotConfigured:
      return "its tee is not one of the course's tees in zelko.toml";
    case Exclusion::NoExpectedScore:
      return "a nine-hole score before there is an index (54 holes): no expected score for "
             "the other nine";
    case Exclusion::NineNotCombined:
      return "a nine-hole score waiting for another nine to make 18 holes with";
  }
  return "";
}

// A scored round of the record, with the copies of its rounds when the replay keeps them.
struct RecordEntry {
  ScoredRound scored;
  PlayedRound round;
  PlayedRound first_nine;
};

// The record and the round just out of it, in place: the replay takes a new round for each
// of many thousand without allocating.
class RecentRounds {
 public:
  std::size_t size() const { return count_; }
  RecordEntry& operator[](std::size_t i) { return ring_[(first_ + i) % ring_.size()]; }
  const RecordEntry& operator[](std::size_t i) const { return ring_[(first_ + i) % ring_.size()]; }
  RecordEntry& front() { return (*this)[0]; }
  // The entry after the last; its place was free or held the round out longest.
  RecordEntry& push_back() { return (*this)[count_++]; }
  void pop_front() {
    first_ = (first_ + 1) % ring_.size();
    --count_;
  }

 private:
  std::array<RecordEntry, kRecordSize + 1> ring_{};
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

struct HandicapReplay::State {
  NineHoleRule rule;
  Events events;
  bool copies;
  std::size_t added = 0;    // rounds given so far
  std::size_t settled = 0;  // scored rounds out of the record
  RecentRounds recent;      // the record, and a round just out of it
  LowIndexWindow window;
  SortedRecord record;
  std::optional<int> index;
  std::optional<NineScore> waiting_nine;  // the older rule's first nine of the next pair
  PlayedRound waiting_copy;
  std::size_t waiting_round = 0;
  HandicapEstimate estimate;  // the figures of the index so far

  std::size_t scored_count() const { return settled + recent.size(); }
  std::size_t record_begin() const {
    return recent.size() > kRecordSize ? recent.size() - kRecordSize : 0;
  }

  void exclude(std::size_t round, Exclusion reason) const {
    if (events.excluded) events.excluded(round, reason);
  }

  // Holds the scored round at the end of the record, with copies of its rounds.
  ScoredRound& hold(const ScoredRound& scored) {
    RecordEntry& entry = recent.push_back();
    entry.scored = scored;
    if (copies) {
      entry.round = *scored.round;
      entry.scored.round = &entry.round;
      if (scored.first_nine) {
        entry.first_nine = *scored.first_nine;
        entry.scored.first_nine = &entry.first_nine;
      }
    }
    return entry.scored;
  }

  // The record after a new round: an exceptional score reduces each of its differentials.
  void take_into_record(ScoredRound& round) {
    const int reduction =
        round.hundredths_below ? exceptional_reduction_tenths(*round.hundredths_below) : 0;
    round.exceptional_tenths = static_cast<std::int16_t>(reduction);
    const std::size_t begin = record_begin();
    if (reduction != 0) {
      record.clear();
      for (std::size_t i = begin; i < recent.size(); ++i) {
        ScoredRound& held = recent[i].scored;
        held.reduction_tenths = static_cast<std::int16_t>(held.reduction_tenths + reduction);
        record.insert(held.counting_tenths());
      }
      return;
    }
    if (begin > 0) record.remove(recent[begin - 1].scored.counting_tenths());
    record.insert(round.counting_tenths());
  }

  void take_index(ScoredRound& round) {
    if (const std::optional<int> calculated = record.index()) {
      std::optional<LowIndex> low;
      if (scored_count() >= kRecordSize) low = window.low_for(recent[recent.size() - 2].scored.day);
      estimate.low_index = low;
      estimate.calculated_tenths = calculated;
      estimate.capped =
          capped_index(*calculated, low ? std::optional<int>(low->index_tenths) : std::nullopt);
      index = estimate.capped.index_tenths;
      round.cap = estimate.capped.cap;
    }
    if (index) round.index_after_tenths = static_cast<std::int16_t>(*index);
  }

  void scored(ScoredRound& round) {
    take_into_record(round);
    take_index(round);
    const std::size_t position = scored_count() - 1;
    if (events.scored) events.scored(round, position);
    window.add(position, round);
    if (recent.size() > kRecordSize) {
      if (events.settled) events.settled(recent.front().scored, settled);
      recent.pop_front();
      ++settled;
    }
  }
};

HandicapReplay::HandicapReplay(NineHoleRule rule, Events events, bool copies)
    : state_(std::make_unique<State>()) {
  state_->rule = rule;
  state_->events = std::move(events);
  state_->copies = copies;
}

HandicapReplay::~HandicapReplay() = default;

void HandicapReplay::add(const PlayedRound& round, const RatedCourse& course, long day) {
  State& state = *state_;
  const std::size_t number = state.added++;
  const std::optional<int>& index = state.index;
  if (index && !course.stroke_index) return state.exclude(number, Exclusion::NoStrokeIndex);
  const Candidate candidate{day, &round, &course, holes_played(round.holes)};
  if (!is_nine_hole_round(candidate.played))
    return state.scored(state.hold(score_round(candidate, index)));
  if (state.rule == NineHoleRule::Expected) {
    if (!index) return state.exclude(number, Exclusion::NoExpectedScore);
    return state.scored(state.hold(score_nine_and_expected(candidate, *index)));
  }
  if (!state.waiting_nine) {
    state.waiting_nine = score_nine(candidate, index);
    state.waiting_round = number;
    if (state.copies) {
      state.waiting_copy = round;
      state.waiting_nine->round = &state.waiting_copy;
    }
    return;
  }
  const ScoredRound pair = score_two_nines(*state.waiting_nine, candidate, index);
  ScoredRound& held = state.hold(pair);
  state.waiting_nine.reset();
  state.scored(held);
}

HandicapEstimate HandicapReplay::finish() {
  State& state = *state_;
  if (state.waiting_nine) state.exclude(state.waiting_round, Exclusion::NineNotCombined);
  HandicapEstimate estimate = state.estimate;
  estimate.index_tenths = state.index;
  estimate.scored_before = state.settled;
  for (std::size_t i = 0; i < state.recent.size(); ++i)
    estimate.scored.push_back(state.recent[i].scored);
  mark_counted(estimate.scored);
  return estimate;
}

HandicapEstimate estimate_handicap(const std::vector<PlayedRound>& rounds,
                                   const std::vector<RatedCourse>& courses,
                                   NineHoleRule nine_hole_rule) {
  std::vector<ExcludedRound> excluded;
  const std::vector<Candidate> candidates = rounds_that_may_count(rounds, courses, excluded);
  std::vector<ScoredRound> scored;
  scored.reserve(candidates.size());
  HandicapReplay replay(nine_hole_rule,
                        {[&](std::size_t round, Exclusion reason) {
                           excluded.push_back({candidates[round].round, reason});
                         },
                         {},
                         [&](const ScoredRound& round, std::size_t) { scored.push_back(round); }},
                        false);
  for (const Candidate& candidate : candidates)
    replay.add(*candidate.round, *candidate.course, candidate.day);
  HandicapEstimate estimate = replay.finish();
  scored.insert(scored.end(), estimate.scored.begin(), estimate.scored.end());
  estimate.scored = std::move(scored);
  estimate.scored_before = 0;
  estimate.excluded = std::move(excluded);
  return estimate;
}

IndexTimeline index_timeline(const std::vector<ScoredRound>& scored, std::size_t columns) {
  std::vector<IndexAfter> after;
  after.reserve(scored.size());
  for (const ScoredRound& round : scored) after.push_back({round.day, round.index_after_tenths});
  return index_timeline(after, columns);
}

IndexTimeline index_timeline(const std::vector<IndexAfter>& scored, std::size_t columns) {
  IndexTimeline timeline;
  const auto first = std::find_if(scored.begin(), scored.end(), [](const IndexAfter& round) {
    return round.index_after_tenths.has_value();
  });
  if (first == scored.end() || columns == 0) return timeline;
  timeline.first_day = first->day;
  timeline.last_day = scored.back().day;
  const long days = static_cast<long>(timeline.last_day) - timeline.first_day + 1;
  const long width = static_cast<long>(columns);
  timeline.days_per_column = static_cast<int>((days + width - 1) / width);
  timeline.columns.resize(
      static_cast<std::size_t>((days + timeline.days_per_column - 1) / timeline.days_per_column));
  for (auto round = first; round != scored.end(); ++round) {
    if (!round->index_after_tenths) continue;
    TimelineColumn& column = timeline.columns[static_cast<std::size_t>(
        (round->day - timeline.first_day) / timeline.days_per_column)];
    column.index_tenths = *round->index_after_tenths;
    column.played = true;
  }
  std::optional<int> in_force;
  for (TimelineColumn& column : timeline.columns) {
    if (column.played) in_force = column.index_tenths;
    column.index_tenths = in_force;
  }
  return timeline;
}

std::vector<TeeHandicap> tee_handicaps(int index_tenths, const std::vector<RatedCourse>& courses) {
  std::vector<TeeHandicap> handicaps;
  for (const RatedCourse& course : courses) {
    // A round entered without a tee counts with the course's own rating beside its tees.
    if (!course.tees.empty() && course.has_rating_and_slope()) {
      const int rating = rating_tenths(*course.rating);
      handicaps.push_back(
          {&course, 0, "", rating, *course.slope,
           course_handicap(index_tenths, *course.slope, rating, course.par_total())});
    }
    const std::vector<RatedTee> tees = course.every_tee();
    for (std::size_t t = 0; t < tees.size(); ++t) {
      if (!tees[t].has_rating_and_slope()) continue;
      const int rating = rating_tenths(*tees[t].rating);
      handicaps.push_back(
          {&course, t + 1, tees[t].name, rating, *tees[t].slope,
           course_handicap(index_tenths, *tees[t].slope, rating, course.par_total())});
    }
  }
  return handicaps;
}

std::string index_text(int index_tenths) {
  if (index_tenths >= 0) return scaled_text(index_tenths, 1);
  std::string text = scaled_text(-index_tenths, 1);
  return text.insert(0, 1, '+');
}

std::string course_handicap_text(int course_handicap) {
  if (course_handicap < 0) return "+" + std::to_string(-course_handicap);
  return std::to_string(course_handicap);
}

}  // namespace zelko::stats
