#include <gtest/gtest.h>

#include "stats/handicap.h"
#include "tests/stats/stats_fixtures.h"

namespace zelko::stats::testing {
namespace {

TEST(NineHoleDifferential, TheNineAndTheExpectedOtherNineRoundedOnce) {
  struct Case {
    int adjusted, rating_tenths, slope, index_tenths, conditions_tenths, expected;
  };
  const Case cases[] = {
      // 113 / 120 x 9.5 = 8.9458, + 0.52 x 10.0 + 1.2 = 6.4: 15.3458
      {45, 355, 120, 100, 0, 153},
      // 0.0 on the nine, + 1.2
      {36, 360, 113, 0, 0, 12},
      // 113 / 130 x 15.2 = 13.2123, + 0.52 x 25.4 + 1.2 = 14.408: 27.6203
      {50, 348, 130, 254, 0, 276},
      // a plus 2.0: -1.0 + 0.16 = -0.84
      {34, 350, 113, -20, 0, -8},
      // a PCC of 2 is 1.0 on a nine: 113 / 120 x 8.5 = 8.0042, + 6.4
      {45, 355, 120, 100, 10, 144},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nine_hole_differential_tenths(c.adjusted, c.rating_tenths, c.slope, c.index_tenths,
                                            c.conditions_tenths),
              c.expected)
        << c.adjusted << " " << c.rating_tenths << " " << c.slope << " " << c.index_tenths;
  const std::pair<int, int> expected[] = {{100, 64}, {0, 12}, {-20, 2}, {254, 144}};
  for (const auto& [index, tenths] : expected) EXPECT_EQ(expected_nine_tenths(index), tenths);
  EXPECT_EQ(combined_slope(120, 127), 124);
  EXPECT_EQ(combined_slope(113, 113), 113);
}

TEST(ScoreDifferential, PlayingConditionsComeOffTheScore) {
  EXPECT_EQ(score_differential_tenths(85, 720, 113, 20), 110);   // 13.0 with a PCC of 2
  EXPECT_EQ(score_differential_tenths(85, 720, 113, -10), 140);  // a PCC of -1
  EXPECT_EQ(score_differential_tenths(90, 713, 125, 10), 160);   // 113 x 17.7 / 125 = 16.0008
  // 7.0 and more below the index counts as exceptional only after the conditions are off:
  // 15.0 against 113 / 113 x (80 - 72.0 - 1) = 7.0.
  EXPECT_EQ(hundredths_below_index(150, 80, 720, 113, 10), 800);
}

// Maple Hollow from one tee rated 72.0 / 113 whose front nine is rated 36.0 / 113.
std::vector<RatedCourse> maple_with_a_rated_front_nine() {
  RatedCourse course = rated_course("Maple Hollow", kMaplePar, 72.0, 113);
  course.rating.reset();
  course.slope.reset();
  course.tees = {RatedTee{"White", 72.0, 113, NineRating{36.0, 113}, std::nullopt}};
  return {course};
}

std::array<int, kHoles> nine_of(const std::array<int, kHoles>& holes, bool front) {
  std::array<int, kHoles> nine = holes;
  std::fill(nine.begin() + (front ? 9 : 0), nine.begin() + (front ? 18 : 9), 0);
  return nine;
}

// 82: ten bogeys, differential 10.0. 42 on the front nine: six bogeys.
const std::array<int, kHoles> kEightyTwo = par_except(
    kMaplePar, {{1, 5}, {2, 6}, {3, 4}, {4, 5}, {5, 4}, {6, 5}, {7, 5}, {8, 6}, {9, 5}, {10, 6}});
const std::array<int, kHoles> kFortyTwoFront =
    nine_of(par_except(kMaplePar, {{1, 5}, {2, 6}, {3, 4}, {4, 5}, {5, 4}, {6, 5}}), true);

std::vector<PlayedRound> rounds_with_nines() {
  std::vector<PlayedRound> rounds = {
      round_of("Maple Hollow", "04-30-1990", kFortyTwoFront, 1),
      round_of("Maple Hollow", "05-01-1990", kEightyTwo, 2),
      round_of("Maple Hollow", "05-02-1990", kEightyTwo, 3),
      round_of("Maple Hollow", "05-03-1990", kEightyTwo, 4),  // index 10.0 - 2.0 = 8.0
      round_of("Maple Hollow", "05-04-1990", kFortyTwoFront, 5),
      round_of("Maple Hollow", "05-05-1990", nine_of(kMaplePar, false),
               6),  // the back is not rated
      round_of("Maple Hollow", "05-06-1990", kFortyTwoFront, 7),
  };
  for (PlayedRound& round : rounds) round.tee = 1;
  return rounds;
}

TEST(NineHoleScores, CountWithTheExpectedOtherNine) {
  const std::vector<RatedCourse> courses = maple_with_a_rated_front_nine();
  const std::vector<PlayedRound> rounds = rounds_with_nines();
  const HandicapEstimate estimate = estimate_handicap(rounds, courses);
  ASSERT_EQ(estimate.scored.size(), 5u);
  const ScoredRound& fifth = estimate.scored[3];
  EXPECT_EQ(fifth.round, &rounds[4]);
  EXPECT_EQ(fifth.kind, DifferentialKind::NineAndExpected);
  EXPECT_EQ(fifth.course_handicap, 4);  // half of 8
  EXPECT_EQ(fifth.gross, 42);
  // 6.0 on the nine + 0.52 x 8.0 + 1.2 = 5.36: 11.36
  EXPECT_EQ(fifth.differential_tenths, 114);
  // 10.0, 10.0, 10.0, 11.4: the lowest less 1.0
  EXPECT_EQ(fifth.index_after_tenths, 90);
  // 6.0 + 0.52 x 9.0 + 1.2 = 11.88
  EXPECT_EQ(estimate.scored[4].differential_tenths, 119);

  ASSERT_EQ(estimate.excluded.size(), 2u);
  EXPECT_EQ(estimate.excluded[0].round, &rounds[5]);
  EXPECT_EQ(estimate.excluded[0].reason, Exclusion::NineHoleRound);
  EXPECT_EQ(estimate.excluded[1].round, &rounds[0]);
  EXPECT_EQ(estimate.excluded[1].reason, Exclusion::NoExpectedScore);
}

TEST(NineHoleScores, OlderRuleCombinesTwoNinesInDateOrder) {
  const std::vector<RatedCourse> courses = maple_with_a_rated_front_nine();
  const std::vector<PlayedRound> rounds = rounds_with_nines();
  const HandicapEstimate estimate = estimate_handicap(rounds, courses, NineHoleRule::Combine);
  ASSERT_EQ(estimate.scored.size(), 4u);
  const ScoredRound& pair = estimate.scored[3];
  EXPECT_EQ(pair.kind, DifferentialKind::TwoNines);
  EXPECT_EQ(pair.first_nine, &rounds[0]);
  EXPECT_EQ(pair.round, &rounds[4]);
  EXPECT_EQ(pair.gross, 84);
  // 113 / 113 x (84 - 72.0)
  EXPECT_EQ(pair.differential_tenths, 120);
  EXPECT_EQ(pair.index_before_tenths, 80);
  ASSERT_EQ(estimate.excluded.size(), 2u);
  EXPECT_EQ(estimate.excluded[0].reason, Exclusion::NineHoleRound);
  EXPECT_EQ(estimate.excluded[1].round, &rounds[6]);
  EXPECT_EQ(estimate.excluded[1].reason, Exclusion::NineNotCombined);
}

TEST(NineHoleScores, PlayingConditionsOfARoundCount) {
  const std::vector<RatedCourse> courses = maple_with_a_rated_front_nine();
  std::vector<PlayedRound> rounds = {round_of("Maple Hollow", "05-01-1990", kEightyTwo, 1)};
  rounds[0].tee = 1;
  rounds[0].pcc = 1;
  // 113 / 113 x (82 - 72.0 - 1)
  EXPECT_EQ(estimate_handicap(rounds, courses).scored.at(0).differential_tenths, 90);
}

}  // namespace
}  // namespace zelko::stats::testing
