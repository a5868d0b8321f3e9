#include "stats/detail_stats.h"

#include <algorithm>
#include <limits>

#include "stats/rounding.h"

namespace zelko::stats {
namespace {

constexpr int kThreePutts = 3;

// Par or better: the save that scrambling and sand saves count.
bool saved(int strokes, int par) {
  return strokes <= par;
}

// 1 or 0, for counts that are added rather than branched on: whether a green was hit or a
// bunker visited is anyone's guess, and a guess missed costs more than the addition.
int one_if(bool counts) {
  return counts ? 1 : 0;
}

// The greens of a round's holes as its point counts them.
struct GreenCounts {
  int known = 0;
  int hit = 0;
};

// The figures of one hole played in `strokes` with these details. The greens go back to the
// caller rather than into the round's point: a write through its byte-sized counts could
// alias the sums, and the compiler would reload and store every sum of the hole again.
void count_hole(HoleDetailFigures& figures, int strokes, const HoleDetails& hole,
                GreenCounts& greens) {
  const int par = figures.par;
  if (hole.penalties) figures.penalties.add(*hole.penalties);
  if (const std::optional<bool> green = green_in_regulation(strokes, par, hole.putts)) {
    const int putts = *hole.putts;
    const int hit = one_if(*green);
    figures.putts.add(putts);
    figures.greens.over += 1;
    figures.greens.count += hit;
    figures.putts_per_green.over += hit;
    figures.putts_per_green.sum += static_cast<long long>(hit) * putts;
    figures.scrambling.over += 1 - hit;
    figures.scrambling.count += one_if(!*green && saved(strokes, par));
    greens.known += 1;
    greens.hit += hit;
  } else if (hole.putts) {
    figures.putts.add(*hole.putts);
  }
  if (hole.fairway && has_fairway(par)) {
    const Fairway fairway = *hole.fairway;
    figures.fairways_hit.add(fairway == Fairway::Hit);
    figures.missed_left.add(fairway == Fairway::Left);
    figures.missed_right.add(fairway == Fairway::Right);
  }
  if (hole.bunkers) {
    // Par or better worked out where it is added rather than kept aside: held for the whole
    // hole, it is put on the stack, and read back wider than it was put it stalls the loop.
    figures.sand_saves.over += one_if(*hole.bunkers > 0);
    figures.sand_saves.count += one_if(*hole.bunkers > 0 && saved(strokes, par));
  }
}

bool records_a_hole(const RoundDetails& details) {
  return std::any_of(details.holes.begin(), details.holes.end(),
                     [](const HoleDetails& hole) { return hole != HoleDetails{}; });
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

DetailTally::DetailTally(const std::vector<RatedCourse>& courses)
    : courses_(courses), holes_(courses.size()) {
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
  // Rounds come in runs at one course, under the very name the course has.
  if (!last_course_ || last_course_->name != round.course.view())
    last_course_ = find_course(courses_, round.course.view());
  return last_course_;
}

void DetailTally::add(const PlayedRound& round, const RoundDetails& details) {
  if (!records_a_hole(details)) return;
  ++per_round_.rounds;
  const RatedCourse* course = course_of(round);
  DetailPoint point;
  point.year = round.year;
  point.round_number = round.round_number;
  CourseHoleDetails* holes =
      course ? &holes_[static_cast<std::size_t>(course - courses_.data())] : nullptr;
  RoundCounts counts;
  GreenCounts greens;
  for (std::size_t h = 0; h < kHoles; ++h) {
    const int strokes = round.holes[h];
    counts.add(strokes, details.holes[h]);
    if (holes && strokes >= 1) count_hole((*holes)[h], strokes, details.holes[h], greens);
  }
  point.greens_known = static_cast<std::uint8_t>(greens.known);  // at most 18 each
  point.greens_hit = static_cast<std::uint8_t>(greens.hit);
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
}

DetailFigures DetailTally::figures() const {
  DetailFigures figures = per_round_;
  for (const CourseHoleDetails& holes : holes_)
    for (const HoleDetailFigures& hole : holes) {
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
