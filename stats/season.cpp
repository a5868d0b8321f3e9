#include "stats/season.h"

#include <algorithm>

#include "data/round_holes.h"
#include "stats/in_order.h"
#include "stats/play_date.h"
#include "stats/rounding.h"

namespace zelko::stats {
namespace {

std::optional<long long> average_hundredths(long long sum, long long count) {
  if (count <= 0) return std::nullopt;
  return divide_half_away(100 * sum, count);
}

RoundMention mention(const PlayedRound& round) {
  return {round.total,   round.holes, round.course.str(), round.date.str(),
          round.label(), round.year,  round.round_number};
}

bool is_eighteen_hole(const PlayedRound& round) {
  return holes_played(round.holes) == HolesPlayed::Eighteen;
}

template <class NineTally>
void count_nine(NineTally& tally, const PlayedRound& round) {
  ++tally.figures.rounds;
  tally.sum += round.total;
  if (!tally.figures.best || round.total < *tally.figures.best) tally.figures.best = round.total;
}

void take_best_and_worst(SeasonStats& stats, const PlayedRound& round) {
  if (!stats.best || round.total < stats.best->total) stats.best = mention(round);
  if (!stats.worst || round.total > stats.worst->total) stats.worst = mention(round);
}

template <class CourseTally>
void count_course_round(CourseTally& tally, const PlayedRound& round) {
  ++tally.summary.rounds;
  tally.sum += round.total;
  if (!tally.summary.best || round.total < *tally.summary.best) tally.summary.best = round.total;
}

ScoreKind kind_against_par(int strokes, int par) {
  const int over = strokes - par;
  if (over <= -2) return ScoreKind::EagleOrBetter;
  if (over >= 3) return ScoreKind::TripleOrWorse;
  return static_cast<ScoreKind>(over + 2);
}

// a/b against c/d for positive b and d.
bool fraction_less(long long a, long long b, long long c, long long d) {
  return a * d < c * b;
}

}  // namespace

const char* score_kind_name(ScoreKind kind) {
  static constexpr const char* kNames[kScoreKinds] = {
      "eagle or better", "birdie", "par", "bogey", "double bogey", "triple or worse"};
  return kNames[static_cast<std::size_t>(kind)];
}

std::optional<long long> ScoringAgainstPar::percent_tenths(ScoreKind kind) const {
  if (holes <= 0) return std::nullopt;
  return divide_half_away(1000LL * count(kind), holes);
}

SeasonTally::SeasonTally(const std::vector<RatedCourse>& courses) : courses_(courses) {
  for (const RatedCourse& course : courses) {
    std::size_t first = tallies_.size();
    for (std::size_t t = 0; t < tallies_.size() && first == tallies_.size(); ++t)
      if (tallies_[t].summary.name == course.name) first = t;
    course_tallies_.push_back(first);
    tallies_.push_back({{course.name, true, 0, std::nullopt, std::nullopt}, 0});
  }
}

SeasonTally::CourseTally& SeasonTally::tally_for(const std::string& name) {
  for (CourseTally& tally : tallies_)
    if (tally.summary.name == name) return tally;
  tallies_.push_back({{name, false, 0, std::nullopt, std::nullopt}, 0});
  return tallies_.back();
}

void SeasonTally::count_holes(const PlayedRound& round, const RatedCourse& course) {
  for (std::size_t h = 0; h < kHoles; ++h) {
    const int strokes = round.holes[h];
    const int par = course.par[h];
    if (strokes < 1) continue;
    ++stats_.scoring.holes;
    ++stats_.scoring.counts[static_cast<std::size_t>(kind_against_par(strokes, par))];
    if (par >= kLowestPar && par <= kHighestPar) {
      ParTally& tally = par_tallies_[static_cast<std::size_t>(par - kLowestPar)];
      ++tally.holes;
      tally.strokes += strokes;
    }
  }
}

void SeasonTally::add(const PlayedRound& round) {
  const RatedCourse* course = course_played(courses_, round);
  const HolesPlayed played = holes_played(round.holes);
  if (played == HolesPlayed::NoNine) {
    ++stats_.rounds_without_scores;
    return;
  }
  if (is_nine_hole_round(played)) {
    count_nine(nines_[played == HolesPlayed::FrontNine ? 0 : 1], round);
  } else {
    ++stats_.rounds;
    sum_ += round.total;
    take_best_and_worst(stats_, round);
    count_course_round(
        course ? tallies_[course_tallies_[static_cast<std::size_t>(course - courses_.data())]]
               : tally_for(round.course.str()),
        round);
  }
  if (course)
    count_holes(round, *course);
  else
    ++stats_.rounds_without_par;
}

SeasonStats SeasonTally::figures() const {
  SeasonStats stats = stats_;
  stats.average_hundredths = average_hundredths(sum_, stats.rounds);
  std::array<NineTally, 2> nines = nines_;
  for (NineTally& nine : nines)
    nine.figures.average_hundredths = average_hundredths(nine.sum, nine.figures.rounds);
  stats.front_nines = nines[0].figures;
  stats.back_nines = nines[1].figures;
  for (CourseTally tally : tallies_) {
    tally.summary.average_hundredths = average_hundredths(tally.sum, tally.summary.rounds);
    stats.courses.push_back(tally.summary);
  }
  for (std::size_t i = 0; i < par_tallies_.size(); ++i) {
    const int par = static_cast<int>(i) + kLowestPar;
    if (par > kAlwaysShownPar && par_tallies_[i].holes == 0) continue;
    stats.par_averages.push_back(
        {par, par_tallies_[i].holes,
         average_hundredths(par_tallies_[i].strokes, par_tallies_[i].holes)});
  }
  return stats;
}

SeasonStats season_stats(const std::vector<PlayedRound>& rounds,
                         const std::vector<RatedCourse>& courses) {
  SeasonTally tally(courses);
  for (const PlayedRound& round : rounds) tally.add(round);
  return tally.figures();
}

std::vector<PlayedRound> rounds_at(const std::vector<PlayedRound>& rounds,
                                   const RatedCourse& course) {
  std::vector<PlayedRound> chosen;
  for (const PlayedRound& round : rounds)
    if (played_at(round, course)) chosen.push_back(round);
  return chosen;
}

void CourseHolesTally::add(const PlayedRound& round) {
  if (!played_at(round, course_)) return;
  for (std::size_t h = 0; h < kHoles; ++h) {
    if (round.holes[h] < 1) continue;
    ++played_[h];
    strokes_[h] += round.holes[h];
  }
}

CourseHoles CourseHolesTally::figures() const {
  CourseHoles figures;
  std::array<long long, kHoles> over{};
  for (std::size_t h = 0; h < kHoles; ++h) {
    HoleFigures& hole = figures.holes[h];
    hole.hole = static_cast<int>(h) + 1;
    hole.par = course_.par[h];
    hole.played = played_[h];
    over[h] = strokes_[h] - static_cast<long long>(hole.par) * hole.played;
    hole.average_hundredths = average_hundredths(strokes_[h], hole.played);
    hole.over_par_hundredths = average_hundredths(over[h], hole.played);
  }
  // Compared as exact fractions, so two holes only tie when their averages are equal.
  auto over_less = [&](int a, int b) {
    const std::size_t i = static_cast<std::size_t>(a - 1);
    const std::size_t j = static_cast<std::size_t>(b - 1);
    return fraction_less(over[i], figures.holes[i].played, over[j], figures.holes[j].played);
  };
  for (const HoleFigures& hole : figures.holes) {
    if (hole.played == 0) continue;
    if (!figures.hardest || over_less(*figures.hardest, hole.hole)) figures.hardest = hole.hole;
    if (!figures.easiest || over_less(hole.hole, *figures.easiest)) figures.easiest = hole.hole;
  }
  return figures;
}

CourseHoles course_holes(const std::vector<PlayedRound>& rounds, const RatedCourse& course) {
  CourseHolesTally tally(course);
  for (const PlayedRound& round : rounds) tally.add(round);
  return tally.figures();
}

namespace {

// The five-round moving average of totals given in date order.
class MovingAverage {
 public:
  std::optional<int> add(int total) {
    window_sum_ += total;
    if (count_ >= kMovingAverageRounds)
      window_sum_ -= totals_[count_ % static_cast<std::size_t>(kMovingAverageRounds)];
    totals_[count_ % static_cast<std::size_t>(kMovingAverageRounds)] = total;
    ++count_;
    if (count_ < static_cast<std::size_t>(kMovingAverageRounds)) return std::nullopt;
    return static_cast<int>(*average_hundredths(window_sum_, kMovingAverageRounds));
  }

 private:
  std::array<int, kMovingAverageRounds> totals_{};
  long long window_sum_ = 0;
  std::size_t count_ = 0;
};

}  // namespace

Trend season_trend(const std::vector<PlayedRound>& rounds) {
  Trend trend;
  struct Placed {
    long day;
    const PlayedRound* round;
  };
  std::vector<Placed> placed;
  placed.reserve(rounds.size());  // room for them all at once: many seasons may be placed
  FileOrderDays days;
  for (const PlayedRound& round : rounds) {
    if (!is_eighteen_hole(round)) continue;
    const FileOrderDays::Placed at = days.place(round.date.view());
    if (!at.dated) trend.undated.push_back(&round);
    placed.push_back({at.day, &round});
  }
  stable_sort_unless_in_order(placed.begin(), placed.end(),
                              [](const Placed& a, const Placed& b) { return a.day < b.day; });
  MovingAverage average;
  trend.points.reserve(placed.size());
  for (const Placed& at : placed) trend.points.push_back({at.round, average.add(at.round->total)});
  return trend;
}

void TrendTally::add(const PlayedRound& round) {
  if (!is_eighteen_hole(round)) return;
  const FileOrderDays::Placed at = days_.place(round.date.view());
  if (!at.dated) {
    if (undated_.size() < undated_kept_)
      undated_.push_back(round);
    else
      ++undated_after_;
  }
  placed_.push_back({at.day, added_++, round});
  // Held a while, so that the older are let go in few passes.
  if (placed_.size() >= 16 * kept()) keep_newest();
}

// The newest by date, the later in file order of one day: those a stable sort by day puts last.
void TrendTally::keep_newest() {
  if (placed_.size() <= kept()) return;
  const auto first_kept = placed_.end() - static_cast<std::ptrdiff_t>(kept());
  std::nth_element(placed_.begin(), first_kept, placed_.end(),
                   [](const Placed& a, const Placed& b) {
                     return a.day != b.day ? a.day < b.day : a.order < b.order;
                   });
  placed_.erase(placed_.begin(), first_kept);
}

Trend TrendTally::take() {
  keep_newest();
  std::sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
    return a.day != b.day ? a.day < b.day : a.order < b.order;
  });
  // The points before the newest only give the newest their moving averages.
  const std::size_t shown = std::min(placed_.size(), added_ > kept() ? newest_ : added_);
  const std::size_t first_shown = placed_.size() - shown;
  Trend trend;
  trend.points_before = added_ - shown;
  trend.undated_after = undated_after_;
  trend.rounds.reserve(shown + undated_.size());
  MovingAverage average;
  std::vector<std::optional<int>> averages;
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const std::optional<int> moving = average.add(placed_[i].round.total);
    if (i < first_shown) continue;
    trend.rounds.push_back(placed_[i].round);
    averages.push_back(moving);
  }
  for (const PlayedRound& round : undated_) trend.rounds.push_back(round);
  for (std::size_t i = 0; i < shown; ++i) trend.points.push_back({&trend.rounds[i], averages[i]});
  for (std::size_t i = shown; i < trend.rounds.size(); ++i)
    trend.undated.push_back(&trend.rounds[i]);
  placed_.clear();
  undated_.clear();
  return trend;
}

}  // namespace zelko::stats
