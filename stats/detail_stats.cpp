#include "stats/detail_stats.h"

#include <algorithm>
#include <limits>

#include "stats/in_order.h"
#include "stats/rounding.h"

namespace zelko::stats {
namespace {

constexpr int kThreePutts = 3;

// Par or better: the save that scrambling and sand saves count.
bool saved(int strokes, int par) {
  return strokes <= par;
}

// 1 or 0, for counts that are added rather than branched on: how many putts a hole took is
// anyone's guess, and a guess missed costs more than the addition.
int one_if(bool counts) {
  return counts ? 1 : 0;
}

// The figures below take a hole `times` over: a hole played once, or a cell of the tally
// holding every time a hole was played with that score and that detail.

void count_putts(HoleDetailFigures& figures, int strokes, HoleCount putts, long times) {
  if (!putts) return;
  figures.putts.sum += times * *putts;
  figures.putts.over += times;
  const std::optional<bool> green = green_in_regulation(strokes, figures.par, putts);
  if (!green) return;
  const long hit = *green ? times : 0;
  figures.greens.over += times;
  figures.greens.count += hit;
  figures.putts_per_green.over += hit;
  figures.putts_per_green.sum += hit * *putts;
  figures.scrambling.over += times - hit;
  if (!*green && saved(strokes, figures.par)) figures.scrambling.count += times;
}

void count_penalties(HoleDetailFigures& figures, HoleCount penalties, long times) {
  if (!penalties) return;
  figures.penalties.sum += times * *penalties;
  figures.penalties.over += times;
}

void count_fairway(HoleDetailFigures& figures, std::optional<Fairway> fairway, long times) {
  if (!fairway || !has_fairway(figures.par)) return;
  Share* const shares[] = {&figures.fairways_hit, &figures.missed_left, &figures.missed_right};
  for (std::size_t at = 0; at < std::size(shares); ++at) {
    shares[at]->over += times;
    if (static_cast<std::size_t>(*fairway) == at) shares[at]->count += times;  // hit, left, right
  }
}

void count_bunkers(HoleDetailFigures& figures, int strokes, HoleCount bunkers, long times) {
  if (!bunkers || *bunkers == 0) return;
  figures.sand_saves.over += times;
  if (saved(strokes, figures.par)) figures.sand_saves.count += times;
}

// The figures of one hole played in `strokes` with these details.
void count_hole(HoleDetailFigures& figures, int strokes, const HoleDetails& hole) {
  count_putts(figures, strokes, hole.putts, 1);
  count_penalties(figures, hole.penalties, 1);
  count_fairway(figures, hole.fairway, 1);
  count_bunkers(figures, strokes, hole.bunkers, 1);
}

bool records_a_hole(const RoundDetails& details) {
  return std::any_of(details.holes.begin(), details.holes.end(), [](const HoleDetails& hole) {
    return hole.putts || hole.fairway || hole.penalties || hole.bunkers;
  });
}

std::int32_t day_in_range(long day) {
  return static_cast<std::int32_t>(std::clamp<long>(day, std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// The sums of one round's holes for the figures per round.
struct DetailTally::RoundCounts {
  bool every_hole_played = true;
  bool putts_everywhere = true;
  bool penalties_everywhere = true;
  int putts = 0;
  int ones = 0;
  int threes = 0;
  int penalties = 0;

  void add(int strokes, const HoleDetails& hole) {
    every_hole_played = every_hole_played && strokes >= 1;
    putts_everywhere = putts_everywhere && hole.putts.has_value();
    penalties_everywhere = penalties_everywhere && hole.penalties.has_value();
    const int count = hole.putts.value_or(0);
    putts += count;
    ones += one_if(count == 1);
    threes += one_if(count >= kThreePutts);
    penalties += hole.penalties.value_or(0);
  }
};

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

namespace {

// How many points a tally that keeps the newest holds for each of them before it lets the
// older go: a few ten thousand bytes, and few passes over them.
constexpr std::size_t kPointsHeldPerNewest = 64;

}  // namespace

DetailTally::DetailTally(const std::vector<RatedCourse>& courses, std::size_t newest)
    : courses_(courses), holes_(courses.size()), cells_(courses.size()), newest_(newest) {
  for (std::size_t c = 0; c < courses.size(); ++c)
    for (std::size_t h = 0; h < kHoles; ++h) {
      holes_[c][h].hole = static_cast<int>(h) + 1;
      holes_[c][h].par = courses[c].par[h];
    }
}

std::optional<int> DetailTally::add_round_counts(const RoundCounts& counts) {
  // Every hole played is an 18-hole round with no hole left out.
  if (!counts.every_hole_played) return std::nullopt;
  if (counts.penalties_everywhere) per_round_.penalties_per_round.add(counts.penalties);
  if (!counts.putts_everywhere) return std::nullopt;
  per_round_.putts_per_round.add(counts.putts);
  per_round_.one_putts_per_round.add(counts.ones);
  per_round_.three_putts_per_round.add(counts.threes);
  return counts.putts;
}

const RatedCourse* DetailTally::course_of(const PlayedRound& round) {
  // Rounds come in runs at one course.
  if (!last_course_ || !played_at(round, *last_course_))
    last_course_ = course_played(courses_, round);
  return last_course_;
}

void DetailTally::add(const PlayedRound& round, const RoundDetails& details) {
  if (!records_a_hole(details)) return;
  ++per_round_.rounds;
  const RatedCourse* course = course_of(round);
  DetailPoint point;
  point.year = round.year;
  point.round_number = round.round_number;
  RoundCounts counts;
  for (std::size_t h = 0; h < kHoles; ++h) counts.add(round.holes[h], details.holes[h]);
  if (course)
    count_holes(static_cast<std::size_t>(course - courses_.data()), round, details, point);
  if (const std::optional<int> putts = add_round_counts(counts)) {
    point.putts_complete = true;
    point.putts = static_cast<std::uint8_t>(*putts);  // at most 9 on each of 18 holes
  }
  if (point.greens_known == 0 && !point.putts_complete) return;
  const FileOrderDays::Placed placed = days_.place(round.date.view());
  if (!placed.dated) ++undated_;
  point.dated = placed.dated;
  point.day = day_in_range(placed.day);
  points_.push_back(point);
  if (newest_ != kEveryPoint && points_.size() >= kPointsHeldPerNewest * newest_ + kHoles)
    keep_newest();
}

void DetailTally::keep_newest() {
  // The newest by date, the later in file order of one day: those a stable sort puts last.
  const auto newer = [&](std::size_t a, std::size_t b) {
    return points_[a].day != points_[b].day ? points_[a].day > points_[b].day : a > b;
  };
  std::vector<bool> kept(points_.size(), false);
  const auto keep = [&](const auto& has_value) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < points_.size(); ++i)
      if (has_value(points_[i])) at.push_back(i);
    const std::size_t count = std::min(at.size(), newest_);
    std::nth_element(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(count), at.end(), newer);
    for (std::size_t i = 0; i < count; ++i) kept[at[i]] = true;
  };
  const auto has_greens = [](const DetailPoint& point) { return point.greens_known > 0; };
  const auto has_putts = [](const DetailPoint& point) { return point.putts_complete; };
  keep(has_greens);
  keep(has_putts);
  std::size_t to = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (kept[i]) {
      points_[to++] = points_[i];
      continue;
    }
    greens_before_ += has_greens(points_[i]) ? 1 : 0;
    putts_before_ += has_putts(points_[i]) ? 1 : 0;
  }
  points_.resize(to);
}

void DetailTally::count_holes(std::size_t course, const PlayedRound& round,
                              const RoundDetails& details, DetailPoint& point) {
  if (++rounds_in_cells_ == kMostRoundsInCells) fold_cells();
  CourseHoleDetails& holes = holes_[course];
  CourseHoleCells& cells = cells_[course];
  int greens_known = 0;  // counted here, not in the point's bytes, which might alias the sums
  int greens_hit = 0;
  for (std::size_t h = 0; h < kHoles; ++h) {
    const int strokes = round.holes[h];
    if (strokes < 1) continue;
    const HoleDetails& hole = details.holes[h];
    if (const std::optional<bool> green = green_in_regulation(strokes, holes[h].par, hole.putts)) {
      ++greens_known;
      greens_hit += *green ? 1 : 0;
    }
    if (!add_to_cells(cells[h], strokes, hole)) count_hole(holes[h], strokes, hole);
  }
  point.greens_known = static_cast<std::uint8_t>(greens_known);  // at most 18 each
  point.greens_hit = static_cast<std::uint8_t>(greens_hit);
}

bool DetailTally::fits_cells(const HoleDetails& hole) {
  return hole.putts.value_or(0) < kCountCells && hole.penalties.value_or(0) < kCountCells &&
         hole.bunkers.value_or(0) < kCountCells &&
         static_cast<std::size_t>(hole.fairway.value_or(Fairway::Hit)) < kFairwayCells;
}

bool DetailTally::add_to_cells(HoleCells& cells, int strokes, const HoleDetails& hole) {
  if (strokes > kCellStrokes || !fits_cells(hole)) return false;
  const auto row = static_cast<std::size_t>(strokes - 1);
  if (hole.putts) ++cells.putts[row][*hole.putts];
  if (hole.penalties) ++cells.penalties[*hole.penalties];
  if (hole.bunkers) ++cells.bunkers[row][*hole.bunkers];
  if (hole.fairway) ++cells.fairways[static_cast<std::size_t>(*hole.fairway)];
  return true;
}

void DetailTally::fold_cells() {
  for (std::size_t c = 0; c < holes_.size(); ++c)
    for (std::size_t h = 0; h < kHoles; ++h) {
      fold(cells_[c][h], holes_[c][h]);
      cells_[c][h] = {};
    }
  rounds_in_cells_ = 1;
}

void DetailTally::fold(const HoleCells& cells, HoleDetailFigures& figures) {
  for (std::size_t row = 0; row < cells.putts.size(); ++row) {
    const int strokes = static_cast<int>(row) + 1;
    for (std::size_t count = 0; count < kCountCells; ++count) {
      const auto value = static_cast<std::uint8_t>(count);
      count_putts(figures, strokes, value, cells.putts[row][count]);
      count_bunkers(figures, strokes, value, cells.bunkers[row][count]);
    }
  }
  for (std::size_t count = 0; count < kCountCells; ++count)
    count_penalties(figures, static_cast<std::uint8_t>(count), cells.penalties[count]);
  for (std::size_t at = 0; at < kFairwayCells; ++at)
    count_fairway(figures, static_cast<Fairway>(at), cells.fairways[at]);
}

CourseHoleDetails DetailTally::folded(std::size_t course) const {
  CourseHoleDetails holes = holes_[course];
  for (std::size_t h = 0; h < kHoles; ++h) fold(cells_[course][h], holes[h]);
  return holes;
}

DetailFigures DetailTally::figures() const {
  DetailFigures figures = per_round_;
  for (std::size_t c = 0; c < holes_.size(); ++c)
    for (const HoleDetailFigures& hole : folded(c)) {
      figures.greens.add(hole.greens);
      figures.putts_per_green.add(hole.putts_per_green);
      figures.fairways_hit.add(hole.fairways_hit);
      figures.missed_left.add(hole.missed_left);
      figures.missed_right.add(hole.missed_right);
      figures.scrambling.add(hole.scrambling);
      figures.sand_saves.add(hole.sand_saves);
    }
  return figures;
}

CourseHoleDetails DetailTally::holes_of(const RatedCourse& course) const {
  for (std::size_t c = 0; c < courses_.size(); ++c)
    if (&courses_[c] == &course || courses_[c].name == course.name) return folded(c);
  CourseHoleDetails none{};
  for (std::size_t h = 0; h < kHoles; ++h) {
    none[h].hole = static_cast<int>(h) + 1;
    none[h].par = course.par[h];
  }
  return none;
}

DetailSeries DetailTally::take_series() {
  if (newest_ != kEveryPoint) keep_newest();
  DetailSeries series;
  series.points = std::move(points_);
  series.undated = undated_;
  series.greens_before = greens_before_;
  series.putts_before = putts_before_;
  points_.clear();
  undated_ = 0;
  greens_before_ = 0;
  putts_before_ = 0;
  stable_sort_unless_in_order(
      series.points.begin(), series.points.end(),
      [](const DetailPoint& a, const DetailPoint& b) { return a.day < b.day; });
  return series;
}

}  // namespace zelko::stats
