#include "stats/season.h"

#include <gtest/gtest.h>

#include "tests/stats/stats_fixtures.h"

namespace zelko::stats::testing {
namespace {

// A small season, worked out by hand:
//  1  04-01-1990 Maple Hollow  bogey on 1, birdie on 2, triple on 3 (par 3 in 6)  75
//  2  04-08-1990 Cedar Ridge   a bogey on every hole                             90
//  3  03-25-1990 Maple Hollow  eagle on 2 (par 5 in 3), double on 4              72
//  4  SPRING     Old Links     not configured, 5 on every hole                   90
//  5  04-15-1990 Maple Hollow  hole 1 not played (0), 9 on 10 (par 5)            72
class SmallSeason : public ::testing::Test {
 protected:
  std::vector<RatedCourse> courses{course_of("Maple Hollow", kMaplePar),
                                   course_of("Cedar Ridge", kCedarPar)};
  std::vector<PlayedRound> rounds{
      round_of("Maple Hollow", "04-01-1990", par_except(kMaplePar, {{1, 5}, {2, 4}, {3, 6}}), 1),
      round_of("Cedar Ridge", "04-08-1990", par_plus(kCedarPar, 1), 2),
      round_of("Maple Hollow", "03-25-1990", par_except(kMaplePar, {{2, 3}, {4, 6}}), 3),
      round_of("Old Links", "SPRING", par_plus(std::array<int, kHoles>{}, 5), 4),
      round_of("Maple Hollow", "04-15-1990", par_except(kMaplePar, {{1, 0}, {10, 9}}), 5),
  };
};

TEST_F(SmallSeason, RoundsAverageBestAndWorst) {
  const SeasonStats stats = season_stats(rounds, courses);
  EXPECT_EQ(stats.rounds, 5);
  EXPECT_EQ(stats.average_hundredths, 7980);  // 399 / 5
  ASSERT_TRUE(stats.best && stats.worst);
  // Of equal totals the first in the order given stays.
  EXPECT_EQ(stats.best->total, 72);
  EXPECT_EQ(stats.best->date, "03-25-1990");
  EXPECT_EQ(stats.best->label, "1990 round 3");
  EXPECT_EQ(stats.worst->total, 90);
  EXPECT_EQ(stats.worst->course, "Cedar Ridge");
  EXPECT_EQ(stats.worst->date, "04-08-1990");
}

TEST_F(SmallSeason, PerCourseWithTheUnconfiguredOneAfterTheConfigured) {
  const SeasonStats stats = season_stats(rounds, courses);
  ASSERT_EQ(stats.courses.size(), 3u);
  EXPECT_EQ(stats.courses[0].name, "Maple Hollow");
  EXPECT_EQ(stats.courses[0].rounds, 3);
  EXPECT_EQ(stats.courses[0].average_hundredths, 7300);
  EXPECT_EQ(stats.courses[0].best, 72);
  EXPECT_EQ(stats.courses[1].rounds, 1);
  EXPECT_EQ(stats.courses[1].average_hundredths, 9000);
  EXPECT_EQ(stats.courses[2].name, "Old Links");
  EXPECT_FALSE(stats.courses[2].configured);
  EXPECT_EQ(stats.rounds_without_par, 1);
}

TEST_F(SmallSeason, ScoringAgainstParOverTheHolesPlayed) {
  const SeasonStats stats = season_stats(rounds, courses);
  const ScoringAgainstPar& scoring = stats.scoring;
  EXPECT_EQ(scoring.holes, 71);  // 18 + 18 + 18 + 17
  const std::pair<ScoreKind, std::pair<long, long long>> expected[] = {
      {ScoreKind::EagleOrBetter, {1, 14}}, {ScoreKind::Birdie, {1, 14}},
      {ScoreKind::Par, {47, 662}},         {ScoreKind::Bogey, {19, 268}},
      {ScoreKind::DoubleBogey, {1, 14}},   {ScoreKind::TripleOrWorse, {2, 28}},
  };
  for (const auto& [kind, figures] : expected) {
    EXPECT_EQ(scoring.count(kind), figures.first) << score_kind_name(kind);
    EXPECT_EQ(scoring.percent_tenths(kind), figures.second) << score_kind_name(kind);
  }
}

TEST_F(SmallSeason, AveragesByPar) {
  const SeasonStats stats = season_stats(rounds, courses);
  EXPECT_EQ(stats.par_averages[0].holes, 16);
  EXPECT_EQ(stats.par_averages[0].average_hundredths, 344);  // 55 / 16
  EXPECT_EQ(stats.par_averages[1].holes, 39);
  EXPECT_EQ(stats.par_averages[1].average_hundredths, 433);  // 169 / 39
  EXPECT_EQ(stats.par_averages[2].holes, 16);
  EXPECT_EQ(stats.par_averages[2].average_hundredths, 531);  // 85 / 16
}

TEST_F(SmallSeason, AveragesByParShowParSixOnlyWherePlayed) {
  EXPECT_EQ(season_stats(rounds, courses).par_averages.size(), 3u);
  std::array<int, kHoles> par = kMaplePar;
  par[0] = 6;  // hole 1, a par 4, becomes a par 6
  const std::vector<RatedCourse> with_par_six{course_of("Maple Hollow", par)};
  // Maple Hollow's rounds 1 and 5 (hole 1 not played) and 3: hole 1 in 5 and 4.
  const std::vector<ParAverage> averages = season_stats(rounds, with_par_six).par_averages;
  ASSERT_EQ(averages.size(), 4u);
  EXPECT_EQ(averages[3].par, 6);
  EXPECT_EQ(averages[3].holes, 2);
  EXPECT_EQ(averages[3].average_hundredths, 450);
}

TEST_F(SmallSeason, HolesOfOneCourseWithHardestAndEasiest) {
  const CourseHoles holes = course_holes(rounds, courses[0]);
  struct HoleCase {
    int hole;
    long played;
    long long average;
    long long over_par;
  };
  const HoleCase cases[] = {
      {1, 2, 450, 50}, {2, 3, 400, -100}, {3, 3, 400, 100},
      {4, 3, 467, 67}, {10, 3, 633, 133}, {18, 3, 400, 0},
  };
  for (const HoleCase& c : cases) {
    const HoleFigures& figures = holes.holes[static_cast<std::size_t>(c.hole - 1)];
    EXPECT_EQ(figures.played, c.played) << c.hole;
    EXPECT_EQ(figures.average_hundredths, c.average) << c.hole;
    EXPECT_EQ(figures.over_par_hundredths, c.over_par) << c.hole;
  }
  EXPECT_EQ(holes.hardest, 10);
  EXPECT_EQ(holes.easiest, 2);
}

TEST_F(SmallSeason, TrendInDateOrderWithTheUndatedRoundAfterItsFilePredecessor) {
  const Trend trend = season_trend(rounds);
  std::vector<int> order;
  for (const TrendPoint& point : trend.points) order.push_back(point.round->round_number);
  EXPECT_EQ(order, (std::vector<int>{3, 4, 1, 2, 5}));
  ASSERT_EQ(trend.undated.size(), 1u);
  EXPECT_EQ(trend.undated[0]->round_number, 4);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(trend.points[i].moving_average_hundredths);
  EXPECT_EQ(trend.points[4].moving_average_hundredths, 7980);
}

TEST(SeasonTrend, FiveRoundMovingAverage) {
  std::vector<PlayedRound> rounds;
  const int totals[] = {80, 82, 84, 86, 88, 90, 95};
  for (int i = 0; i < 7; ++i) {
    PlayedRound round =
        round_of("Maple Hollow", "05-0" + std::to_string(i + 1) + "-1990", kMaplePar, i + 1);
    round.total = static_cast<std::int16_t>(totals[i]);
    rounds.push_back(round);
  }
  const Trend trend = season_trend(rounds);
  EXPECT_EQ(trend.points[4].moving_average_hundredths, 8400);
  EXPECT_EQ(trend.points[5].moving_average_hundredths, 8600);
  EXPECT_EQ(trend.points[6].moving_average_hundredths, 8860);
}

TEST(SeasonStats, NoRoundsGiveNoFigures) {
  const SeasonStats stats = season_stats({}, {course_of("Maple Hollow", kMaplePar)});
  EXPECT_EQ(stats.rounds, 0);
  EXPECT_FALSE(stats.average_hundredths);
  EXPECT_FALSE(stats.best);
  EXPECT_FALSE(stats.scoring.percent_tenths(ScoreKind::Par));
  EXPECT_FALSE(course_holes({}, course_of("Maple Hollow", kMaplePar)).hardest);
}

}  // namespace
}  // namespace zelko::stats::testing
