#include "stats/net_score.h"

#include <gtest/gtest.h>

#include "tests/stats/stats_fixtures.h"

namespace zelko::stats::testing {
namespace {

HoleScores scores_of(const std::array<int, kHoles>& holes) {
  HoleScores scores{};
  for (std::size_t h = 0; h < kHoles; ++h) scores[h] = static_cast<std::int16_t>(holes[h]);
  return scores;
}

// Maple's par on the front nine, the back nine not played.
std::array<int, kHoles> front_nine_at_par() {
  std::array<int, kHoles> holes = kMaplePar;
  std::fill(holes.begin() + 9, holes.end(), 0);
  return holes;
}

TEST(StablefordPoints, TwoForNetParOneMoreForEachStrokeUnder) {
  struct Case {
    int strokes, par, received, expected;
  };
  const Case cases[] = {
      {4, 4, 0, 2},                                             // par
      {5, 4, 0, 1},                                             // bogey
      {6, 4, 0, 0},                                             // double bogey: more than one over
      {11, 4, 0, 0},                                            // never below 0
      {3, 4, 0, 3},  {2, 4, 0, 4}, {1, 4, 0, 5}, {1, 5, 0, 6},  // one to four under
      {5, 4, 1, 2},                                             // net par with a stroke
      {6, 4, 2, 2},                                             // net par with two
      {4, 4, -1, 1},  // par with a stroke given back is a net bogey
  };
  for (const Case& c : cases)
    EXPECT_EQ(stableford_points(c.strokes, c.par, c.received), c.expected)
        << c.strokes << " on a par " << c.par << " receiving " << c.received;
}

TEST(NineHoleCourseHandicap, HalfWithHalvesUp) {
  const std::pair<int, int> cases[] = {{15, 8}, {14, 7}, {0, 0}, {1, 1}, {-1, 0}, {-3, -1}};
  for (const auto& [eighteen, nine] : cases)
    EXPECT_EQ(nine_hole_course_handicap(eighteen), nine) << eighteen;
}

TEST(NineHoleStrokesReceived, ByStrokeIndexWithinTheNine) {
  struct Case {
    int handicap;
    int first_hole;
    std::array<int, kHoles> expected;
  };
  // Front nine by stroke index: holes 4, 8, 6, 1, 9, 3, 7, 2, 5; back nine: 13, 17, 15, 10,
  // 18, 12, 16, 11, 14.
  const Case cases[] = {
      {4, 1, {1, 0, 0, 1, 0, 1, 0, 1, 0}},
      {10, 1, {1, 1, 1, 2, 1, 1, 1, 1, 1}},
      {-1, 1, {0, 0, 0, 0, -1, 0, 0, 0, 0}},
      {3, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0}},
      {-2, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nine_hole_strokes_received(c.handicap, c.first_hole, kStrokeIndex), c.expected)
        << c.handicap << " from hole " << c.first_hole;
}

TEST(NetRound, EighteenHoles) {
  struct Case {
    const char* name;
    std::array<int, kHoles> holes;
    int course_handicap;
    int net;
    int points;
  };
  const Case cases[] = {
      // 20: two strokes on stroke index 1 and 2, one elsewhere. Par everywhere: 16 x 3 + 2 x 4.
      {"twenty at par", kMaplePar, 20, 52, 56},
      // A triple bogey on hole 1 scores nothing, the other 17 holes 2 each.
      {"scratch", par_except(kMaplePar, {{1, 7}}), 0, 75, 34},
      // Plus 2 gives back a stroke on stroke index 18 and 17 (holes 14 and 5): two net
      // bogeys at par, and a birdie on hole 1 is 3.
      {"plus two", par_except(kMaplePar, {{1, 3}}), -2, 73, 2 + 3 + 15 * 2},
  };
  for (const Case& c : cases) {
    const NetResult result =
        net_round(scores_of(c.holes), kMaplePar, kStrokeIndex, c.course_handicap);
    ASSERT_TRUE(result.round) << c.name;
    EXPECT_FALSE(result.missing) << c.name;
    EXPECT_FALSE(result.round->nine_holes) << c.name;
    EXPECT_EQ(result.round->net, c.net) << c.name;
    EXPECT_EQ(result.round->points, c.points) << c.name;
  }
  const NetResult twenty = net_round(scores_of(kMaplePar), kMaplePar, kStrokeIndex, 20);
  EXPECT_EQ(twenty.round->holes[3]->strokes_received, 2);  // stroke index 1
  EXPECT_EQ(twenty.round->holes[3]->net, 2);
  EXPECT_EQ(twenty.round->holes[3]->points, 4);
  EXPECT_EQ(twenty.round->holes[0]->strokes_received, 1);  // stroke index 7
}

TEST(NetRound, NineHolesTakeHalfTheCourseHandicapOverTheNine) {
  // 15 gives 8 on the nine: every front hole but hole 5 (the easiest of the nine) a stroke.
  const NetResult result = net_round(scores_of(front_nine_at_par()), kMaplePar, kStrokeIndex, 15);
  ASSERT_TRUE(result.round);
  EXPECT_TRUE(result.round->nine_holes);
  EXPECT_EQ(result.round->course_handicap, 8);
  EXPECT_EQ(result.round->gross, 36);
  EXPECT_EQ(result.round->net, 28);
  EXPECT_EQ(result.round->points, 8 * 3 + 2);
  EXPECT_EQ(result.round->holes[4]->strokes_received, 0);
  EXPECT_FALSE(result.round->holes[9]);
}

TEST(NetRound, SaysWhatIsMissingInsteadOfGuessing) {
  EXPECT_EQ(net_round(scores_of(kMaplePar), kMaplePar, std::nullopt, 10).missing,
            NoNetScore::NoStrokeIndexes);
  EXPECT_FALSE(net_round(scores_of(kMaplePar), kMaplePar, std::nullopt, 10).round);
  EXPECT_EQ(net_round(HoleScores{}, kMaplePar, kStrokeIndex, 10).missing, NoNetScore::NotPlayed);

  RatedCourse course = rated_course("Maple Hollow", kMaplePar, 72.0, 113);
  const PlayedRound round = round_of("Maple Hollow", "05-01-1990", kMaplePar);
  EXPECT_EQ(net_round_played(round, course, std::nullopt).missing, NoNetScore::NoIndex);
  // 20.0 on a course rated at its par with the standard slope: a course handicap of 20.
  EXPECT_EQ(net_round_played(round, course, 200).round->net, 52);
  course.slope.reset();
  EXPECT_EQ(net_round_played(round, course, 200).missing, NoNetScore::NoRatingAndSlope);
  course = rated_course("Maple Hollow", kMaplePar, 72.0, 113);
  course.stroke_index.reset();
  EXPECT_EQ(net_round_played(round, course, 200).missing, NoNetScore::NoStrokeIndexes);
}

TEST(IndexesBefore, TheIndexInForceOnEachRoundsDay) {
  const std::vector<RatedCourse> courses = {rated_course("Maple Hollow", kMaplePar, 72.0, 113)};
  // Three 82s (differential 10.0 each) make an index of 10.0 - 2.0 = 8.0 after the third.
  const std::array<int, kHoles> eighty_two = par_except(
      kMaplePar, {{1, 5}, {2, 6}, {3, 4}, {4, 5}, {5, 4}, {6, 5}, {7, 5}, {8, 6}, {9, 5}, {10, 6}});
  const std::vector<PlayedRound> rounds = {
      round_of("Maple Hollow", "05-01-1990", eighty_two, 1),
      round_of("Maple Hollow", "05-02-1990", eighty_two, 2),
      round_of("Maple Hollow", "05-03-1990", eighty_two, 3),
      round_of("Maple Hollow", "05-03-1990", front_nine_at_par(), 4),  // same day as the third
      round_of("Maple Hollow", "05-04-1990", front_nine_at_par(), 5),  // a nine: not scored
      round_of("Maple Hollow", "05-05-1990", eighty_two, 6),
      round_of("Maple Hollow", "May 6", eighty_two, 7),
  };
  const HandicapEstimate estimate = estimate_handicap(rounds, courses);
  const std::vector<std::optional<int>> expected = {
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, 80, 80, std::nullopt};
  EXPECT_EQ(indexes_before(rounds, estimate), expected);
}

TEST(NetSummary, AveragesEighteenAndNineHoleRoundsApart) {
  NetSummary summary;
  summary.add(*net_round(scores_of(kMaplePar), kMaplePar, kStrokeIndex, 20).round);  // 52, 56
  summary.add(*net_round(scores_of(kMaplePar), kMaplePar, kStrokeIndex, 5).round);   // 67, 41
  summary.add(*net_round(scores_of(front_nine_at_par()), kMaplePar, kStrokeIndex, 15).round);
  EXPECT_EQ(summary.eighteen.rounds, 2);
  EXPECT_EQ(summary.eighteen.average_net_tenths(), 595);
  EXPECT_EQ(summary.eighteen.average_points_tenths(), 485);
  EXPECT_EQ(summary.nine.average_net_tenths(), 280);
  EXPECT_FALSE(NetTotals{}.average_net_tenths());
}

}  // namespace
}  // namespace zelko::stats::testing
