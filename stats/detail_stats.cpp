#include "stats/detail_stats.h"

#include <algorithm>
#include <limits>

#include "data/round_holes.h"
#include "stats/rounding.h"

namespace zelko::stats {
namespace {

constexpr int kThreePutts = 3;

// Par or better: the save that scrambling and sand saves count.
bool saved(int strokes, int par) {
  return strokes <= par;
}

void count_fairway(DetailFigures& figures, HoleDetailFigures& hole, Fairway fairway) {
  figures.fairways_hit.add(fairway == Fairway::Hit);
  figures.missed_left.add(fairway == Fairway::Left);
  figures.missed_right.add(fairway == Fairway::Right);
  hole.fairways_hit.add(fairway == Fairway::Hit);
}

// The figures that need the hole's par: greens, putts on them, scrambling, fairways, sand.
void count_against_par(DetailFigures& figures, HoleDetailFigures& hole, int strokes,
                       const HoleDetails& details, DetailPoint& point) {
  const int par = hole.par;
  if (const std::optional<bool> green = green_in_regulation(strokes, par, details.putts)) {
    figures.greens.add(*green);
    hole.greens.add(*green);
    ++point.greens_known;
    if (*green) {
      ++point.greens_hit;
      figures.putts_per_green.add(*details.putts);
    } else {
      figures.scrambling.add(saved(strokes, par));
      hole.scrambling.add(saved(strokes, par));
    }
  }
  if (details.fairway && has_fairway(par)) count_fairway(figures, hole, *details.fairway);
  if (details.bunkers && *details.bunkers > 0) {
    figures.sand_saves.add(saved(strokes, par));
    hole.sand_saves.add(saved(strokes, par));
  }
}

bool every_hole_played(const PlayedRound& round) {
  return std::all_of(round.holes.begin(), round.holes.end(),
                     [](std::int16_t strokes) { return strokes >= 1; });
}

bool records_a_hole(const RoundDetails& details) {
  return std::any_of(details.holes.begin(), details.holes.end(),
                     [](const HoleDetails& hole) { return hole != HoleDetails{}; });
}

// The count of every hole, or nothing when a hole does not record it.
template <class Count>
std::optional<std::array<int, kHoles>> every_hole(const RoundDetails& details, Count count) {
  std::array<int, kHoles> counts{};
  for (std::size_t h = 0; h < kHoles; ++h) {
    const HoleCount value = count(details.holes[h]);
    if (!value) return std::nullopt;
    counts[h] = *value;
  }
  return counts;
}

std::int32_t day_in_range(long day) {
  return static_cast<std::int32_t>(std::clamp<long>(day, std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::optional<long long> Share::percent_tenths() const {
  if (over <= 0) return std::nullopt;
  return divide_half_away(1000LL * count, over);
}

std::optional<long long> Average::hundredths() const {
  if (over <= 0) return std::nullopt;
  return divide_half_away(100 * sum, over);
}

std::optional<long long> DetailPoint::greens_percent_tenths() const {
  return Share{greens_hit, greens_known}.percent_tenths();
}

DetailTally::DetailTally(const std::vector<RatedCourse>& courses)
    : courses_(courses), holes_(courses.size()) {
  for (std::size_t c = 0; c < courses.size(); ++c)
    for (std::size_t h = 0; h < kHoles; ++h) {
      holes_[c][h].hole = static_cast<int>(h) + 1;
      holes_[c][h].par = courses[c].par[h];
    }
}

std::optional<int> DetailTally::add_round_counts(const PlayedRound& round,
                                                 const RoundDetails& details) {
  if (holes_played(round.holes) != HolesPlayed::Eighteen || !every_hole_played(round))
    return std::nullopt;
  const auto penalties = every_hole(details, [](const HoleDetails& h) { return h.penalties; });
  if (penalties) {
    long long sum = 0;
    for (const int count : *penalties) sum += count;
    figures_.penalties_per_round.add(sum);
  }
  const auto putts = every_hole(details, [](const HoleDetails& h) { return h.putts; });
  if (!putts) return std::nullopt;
  int sum = 0;
  long ones = 0;
  long threes = 0;
  for (const int count : *putts) {
    sum += count;
    if (count == 1) ++ones;
    if (count >= kThreePutts) ++threes;
  }
  figures_.putts_per_round.add(sum);
  figures_.one_putts_per_round.add(ones);
  figures_.three_putts_per_round.add(threes);
  return sum;
}

void DetailTally::add(const PlayedRound& round, const RoundDetails& details) {
  if (!records_a_hole(details)) return;
  ++figures_.rounds;
  const RatedCourse* course = find_course(courses_, round.course.view());
  CourseHoleDetails* holes =
      course ? &holes_[static_cast<std::size_t>(course - courses_.data())] : nullptr;
  DetailPoint point;
  point.year = round.year;
  point.round_number = round.round_number;
  for (std::size_t h = 0; h < kHoles; ++h) {
    const int strokes = round.holes[h];
    if (strokes < 1) continue;
    const HoleDetails& hole = details.holes[h];
    if (holes) {
      HoleDetailFigures& figures = (*holes)[h];
      if (hole.putts) figures.putts.add(*hole.putts);
      if (hole.penalties) figures.penalties.add(*hole.penalties);
      count_against_par(figures_, figures, strokes, hole, point);
    }
  }
  if (const std::optional<int> putts = add_round_counts(round, details)) {
    point.putts_complete = true;
    point.putts = static_cast<std::uint8_t>(*putts);  // at most 9 on each of 18 holes
  }
  if (point.greens_known == 0 && !point.putts_complete) return;
  const FileOrderDays::Placed placed = days_.place(round.date.view());
  if (!placed.dated) ++undated_;
  point.dated = placed.dated;
  point.day = day_in_range(placed.day);
  points_.push_back(point);
}

CourseHoleDetails DetailTally::holes_of(const RatedCourse& course) const {
  for (std::size_t c = 0; c < courses_.size(); ++c)
    if (&courses_[c] == &course || courses_[c].name == course.name) return holes_[c];
  CourseHoleDetails none{};
  for (std::size_t h = 0; h < kHoles; ++h) {
    none[h].hole = static_cast<int>(h) + 1;
    none[h].par = course.par[h];
  }
  return none;
}

DetailSeries DetailTally::take_series() {
  DetailSeries series;
  series.points = std::move(points_);
  series.undated = undated_;
  points_.clear();
  undated_ = 0;
  std::stable_sort(series.points.begin(), series.points.end(),
                   [](const DetailPoint& a, const DetailPoint& b) { return a.day < b.day; });
  return series;
}

}  // namespace zelko::stats
