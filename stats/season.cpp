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

struct NineTally {
  NineHoleFigures figures;
  long long sum = 0;
};

void count_nine(NineTally& tally, const PlayedRound& round) {
  ++tally.figures.rounds;
  tally.sum += round.total;
  if (!tally.figures.best || round.total < *tally.figures.best) tally.figures.best = round.total;
}

void take_best_and_worst(SeasonStats& stats, const PlayedRound& round) {
  if (!stats.best || round.total < stats.best->total) stats.best = mention(round);
  if (!stats.worst || round.total > stats.worst->total) stats.worst = mention(round);
}

struct CourseTally {
  CourseSummary summary;
  long long sum = 0;
};

CourseTally& tally_for(std::vector<CourseTally>& tallies, const std::string& name) {
  for (CourseTally& tally : tallies)
    if (tally.summary.name == name) return tally;
  tallies.push_back({{name, false, 0, std::nullopt, std::nullopt}, 0});
  return tallies.back();
}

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

struct ParTally {
  long holes = 0;
  long long strokes = 0;
};

constexpr int kLowestPar = 3;
constexpr int kHighestPar = 6;
constexpr int kAlwaysShownPar = 5;  // par 6 is shown only where such a hole was played
using ParTallies = std::array<ParTally, kHighestPar - kLowestPar + 1>;

void count_holes(SeasonStats& stats, ParTallies& par_tallies, const PlayedRound& round,
                 const RatedCourse& course) {
  for (std::size_t h = 0; h < kHoles; ++h) {
    const int strokes = round.holes[h];
    const int par = course.par[h];
    if (strokes < 1) continue;
    ++stats.scoring.holes;
    ++stats.scoring.counts[static_cast<std::size_t>(kind_against_par(strokes, par))];
    if (par >= kLowestPar && par <= kHighestPar) {
      ParTally& tally = par_tallies[static_cast<std::size_t>(par - kLowestPar)];
      ++tally.holes;
      tally.strokes += strokes;
    }
  }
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

SeasonStats season_stats(const std::vector<PlayedRound>& rounds,
                         const std::vector<RatedCourse>& courses) {
  SeasonStats stats;
  std::vector<CourseTally> tallies;
  for (const RatedCourse& course : courses)
    tallies.push_back({{course.name, true, 0, std::nullopt, std::nullopt}, 0});
  ParTallies par_tallies{};
  std::array<NineTally, 2> nines{};  // front, back
  long long sum = 0;
  for (const PlayedRound& round : rounds) {
    const RatedCourse* course = course_played(courses, round);
    const HolesPlayed played = holes_played(round.holes);
    if (played == HolesPlayed::NoNine) {
      ++stats.rounds_without_scores;
      continue;
    }
    if (is_nine_hole_round(played)) {
      count_nine(nines[played == HolesPlayed::FrontNine ? 0 : 1], round);
    } else {
      ++stats.rounds;
      sum += round.total;
      take_best_and_worst(stats, round);
      count_course_round(tally_for(tallies, course ? course->name : round.course.str()), round);
    }
    if (course)
      count_holes(stats, par_tallies, round, *course);
    else
      ++stats.rounds_without_par;
  }
  stats.average_hundredths = average_hundredths(sum, stats.rounds);
  for (NineTally& nine : nines)
    nine.figures.average_hundredths = average_hundredths(nine.sum, nine.figures.rounds);
  stats.front_nines = nines[0].figures;
  stats.back_nines = nines[1].figures;
  for (CourseTally& tally : tallies) {
    tally.summary.average_hundredths = average_hundredths(tally.sum, tally.summary.rounds);
    stats.courses.push_back(tally.summary);
  }
  for (std::size_t i = 0; i < par_tallies.size(); ++i) {
    const int par = static_cast<int>(i) + kLowestPar;
    if (par > kAlwaysShownPar && par_tallies[i].holes == 0) continue;
    stats.par_averages.push_back(
        {par, par_tallies[i].holes,
         average_hundredths(par_tallies[i].strokes, par_tallies[i].holes)});
  }
  return stats;
}

std::vector<PlayedRound> rounds_at(const std::vector<PlayedRound>& rounds,
                                   const RatedCourse& course) {
  std::vector<PlayedRound> chosen;
  for (const PlayedRound& round : rounds)
    if (played_at(round, course)) chosen.push_back(round);
  return chosen;
}

CourseHoles course_holes(const std::vector<PlayedRound>& rounds, const RatedCourse& course) {
  CourseHoles figures;
  std::array<long long, kHoles> strokes{};
  for (const PlayedRound& round : rounds_at(rounds, course)) {
    for (std::size_t h = 0; h < kHoles; ++h) {
      if (round.holes[h] < 1) continue;
      ++figures.holes[h].played;
      strokes[h] += round.holes[h];
    }
  }
  std::array<long long, kHoles> over{};
  for (std::size_t h = 0; h < kHoles; ++h) {
    HoleFigures& hole = figures.holes[h];
    hole.hole = static_cast<int>(h) + 1;
    hole.par = course.par[h];
    over[h] = strokes[h] - static_cast<long long>(hole.par) * hole.played;
    hole.average_hundredths = average_hundredths(strokes[h], hole.played);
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
  long long window_sum = 0;
  trend.points.reserve(placed.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    window_sum += placed[i].round->total;
    if (i >= kMovingAverageRounds) window_sum -= placed[i - kMovingAverageRounds].round->total;
    TrendPoint point{placed[i].round, std::nullopt};
    if (i + 1 >= kMovingAverageRounds)
      point.moving_average_hundredths =
          static_cast<int>(*average_hundredths(window_sum, kMovingAverageRounds));
    trend.points.push_back(point);
  }
  return trend;
}

}  // namespace zelko::stats
