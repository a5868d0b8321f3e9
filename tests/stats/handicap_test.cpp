#include "stats/handicap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/stats/stats_fixtures.h"

namespace zelko::stats::testing {
namespace {

TEST(ScoreDifferential, NearestTenthWithNegativesTowardZeroOnTheHalf) {
  struct Case {
    int adjusted_gross;
    int rating_tenths;
    int slope;
    int expected_tenths;
  };
  const Case cases[] = {
      {80, 700, 113, 100},  // exact: 10.0
      {85, 720, 113, 130},  // exact: 13.0
      {90, 713, 125, 169},  // 113 x 18.7 / 125 = 16.90
      {95, 695, 117, 246},  // 113 x 25.5 / 117 = 24.63
      {71, 720, 140, -8},   // 113 x -1.0 / 140 = -0.81
      {68, 701, 120, -20},  // 113 x -2.1 / 120 = -1.98
      {70, 724, 130, -21},  // 113 x -2.4 / 130 = -2.09
      {76, 700, 120, 57},   // 113 x 6.0 / 120 = 5.65, half-way: up
      {64, 700, 120, -56},  // 113 x -6.0 / 120 = -5.65, half-way: toward zero
  };
  for (const Case& c : cases)
    EXPECT_EQ(score_differential_tenths(c.adjusted_gross, c.rating_tenths, c.slope),
              c.expected_tenths)
        << c.adjusted_gross << " " << c.rating_tenths << " " << c.slope;
}

TEST(CourseHandicap, WholeNumberWithHalvesUp) {
  struct Case {
    int index_tenths;
    int slope;
    int rating_tenths;
    int par;
    int expected;
  };
  const Case cases[] = {
      {123, 125, 713, 72, 13},  // 13.61 - 0.7 = 12.91
      {0, 113, 725, 72, 1},     // 0.5 up
      {0, 113, 715, 72, 0},     // -0.5 up
      {-20, 130, 731, 72, -1},  // plus 2.0: -2.30 + 1.1 = -1.20
      {-50, 140, 700, 72, -8},  // plus 5.0: -6.19 - 2.0 = -8.19
      {540, 155, 760, 72, 78},  // 74.07 + 4.0 = 78.07
      {-15, 113, 700, 72, -3},  // -1.5 - 2.0 = -3.5 up
  };
  for (const Case& c : cases)
    EXPECT_EQ(course_handicap(c.index_tenths, c.slope, c.rating_tenths, c.par), c.expected)
        << c.index_tenths << " " << c.slope;
}

TEST(StrokesReceived, ByStrokeIndexIncludingPlusHandicaps) {
  struct Case {
    int course_handicap;
    std::array<int, kHoles> expected;
  };
  const Case cases[] = {
      {0, {}},
      {5, {0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0}},
      {20, {1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1}},
      {40, {2, 2, 2, 3, 2, 2, 2, 3, 2, 2, 2, 2, 3, 2, 2, 2, 3, 2}},
      {-2, {0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0}},
      {-3, {0, 0, 0, 0, -1, 0, 0, 0, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(strokes_received(c.course_handicap, kStrokeIndex), c.expected) << c.course_handicap;
}

TEST(AdjustedGrossScore, NetDoubleBogeyOrParPlusFive) {
  struct Case {
    const char* name;
    std::array<int, kHoles> holes;
    std::optional<int> course_handicap;  // none: no index yet
    int expected;
  };
  const Case cases[] = {
      // par 3 in 10 and par 5 in 12 before an index: capped at 8 and 10.
      {"par + 5", par_except(kMaplePar, {{3, 10}, {10, 12}}), std::nullopt, 82},
      // 7 on the par 4 first: 6; 7 on the par 5 second stays.
      {"zero", par_except(kMaplePar, {{1, 7}, {2, 7}}), 0, 76},
      // stroke index 1 (hole 4) gets a stroke: 8 is capped at 7; hole 1 at 6, hole 5 at 5.
      {"five", par_except(kMaplePar, {{4, 8}, {1, 7}, {5, 6}}), 5, 79},
      // plus 2: hole 5 (stroke index 17, par 3) capped at 4; hole 14 (18) at 5.
      {"plus two", par_except(kMaplePar, {{5, 5}, {14, 5}, {1, 6}}), -2, 76},
      // 40: three strokes on hole 4 (cap 9), two on hole 1 (cap 8).
      {"forty", par_except(kMaplePar, {{4, 12}, {1, 8}}), 40, 81},
  };
  for (const Case& c : cases) {
    std::array<std::int16_t, kHoles> holes{};
    for (std::size_t h = 0; h < kHoles; ++h) holes[h] = static_cast<std::int16_t>(c.holes[h]);
    std::optional<std::array<int, kHoles>> strokes;
    if (c.course_handicap) strokes = strokes_received(*c.course_handicap, kStrokeIndex);
    EXPECT_EQ(adjusted_gross_score(holes, kMaplePar, strokes), c.expected) << c.name;
  }
}

TEST(CountTable, FromThreeToTwentyDifferentials) {
  // Differentials 10.0, 11.0, ... given highest first: the lowest k average 10 + (k - 1) / 2.
  const std::pair<int, int> expected[] = {
      {3, 80},   {4, 90},   {5, 100},  {6, 95},   {7, 105},  {8, 105},
      {9, 110},  {10, 110}, {11, 110}, {12, 115}, {13, 115}, {14, 115},
      {15, 120}, {16, 120}, {17, 125}, {18, 125}, {19, 130}, {20, 135},
  };
  for (const auto& [count, index] : expected) {
    std::vector<int> differentials;
    for (int i = count - 1; i >= 0; --i) differentials.push_back(100 + 10 * i);
    EXPECT_EQ(calculated_index(differentials), index) << count;
  }
  EXPECT_FALSE(calculated_index({}));
  EXPECT_FALSE(calculated_index({100, 120}));
  EXPECT_FALSE(count_rule(2));
}

TEST(CalculatedIndex, AverageRoundedToTheNearestTenth) {
  // Lowest two of six: 14.3 and 15.0, 14.65 to 14.7, less 1.0.
  EXPECT_EQ(calculated_index({201, 143, 180, 150, 222, 199}), 137);
  // Only the most recent 20 count: the low first one has dropped out.
  std::vector<int> record(21, 200);
  record.front() = 0;
  EXPECT_EQ(calculated_index(record), 200);
}

TEST(IndexInForce, SoftAndHardCapAndTheLimit) {
  struct Case {
    int calculated;
    std::optional<int> low;
    int expected;
  };
  const Case cases[] = {
      {125, 100, 125},           // 2.5 above the low index
      {130, 100, 130},           // exactly 3.0 above
      {140, 100, 135},           // soft: half of the 1.0 beyond 3.0
      {145, 100, 138},           // half of 1.5 is 0.75, to 13.8
      {170, 100, 150},           // soft and hard meet at 5.0
      {200, 100, 150},           // hard cap
      {20, -20, 15},             // from a plus low index
      {200, std::nullopt, 200},  // no low index yet
      {563, std::nullopt, 540},  // at most 54.0
      {600, 520, 540},           // capped at 57.0, then 54.0
  };
  for (const Case& c : cases)
    EXPECT_EQ(index_in_force(c.calculated, c.low), c.expected) << c.calculated;
}

TEST(ExceptionalScore, ReductionByHowFarBelowTheIndex) {
  const std::pair<int, int> cases[] = {
      {131, 0}, {130, 10}, {101, 10}, {100, 20}, {50, 20}, {250, 0},
  };
  for (const auto& [differential, reduction] : cases)
    EXPECT_EQ(exceptional_reduction_tenths(200, differential), reduction) << differential;
}

TEST(IndexText, PlusIndexesWithAPlus) {
  EXPECT_EQ(index_text(123), "12.3");
  EXPECT_EQ(index_text(0), "0.0");
  EXPECT_EQ(index_text(-15), "+1.5");
}

std::string two_digits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// The date so many days after 01-01-2024.
std::string date_of_day(int days) {
  int year = 2024;
  int month = 1;
  int day = 1 + days;
  auto month_length = [&] {
    const int lengths[] = {31, year % 4 == 0 ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return lengths[month - 1];
  };
  while (day > month_length()) {
    day -= month_length();
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  return two_digits(month) + "-" + two_digits(day) + "-" + std::to_string(year);
}

// A first index, net double bogey as it grows and turns plus, and an exceptional score.
// Hillside: par 72, rating 70.0, slope 113, so a differential is the adjusted score less 70.
TEST(HandicapReplay, WorkedExampleFromTheFirstRoundsToAPlusIndex) {
  const std::vector<RatedCourse> courses{rated_course("Hillside", kMaplePar, 70.0, 113)};
  auto round = [](int number, const char* date, const std::array<int, kHoles>& holes) {
    return round_of("Hillside", date, holes, number, 2024);
  };
  // In file order, not date order.
  const std::vector<PlayedRound> rounds{
      round(2, "04-08-2024", par_plus(kMaplePar, 1)),
      round(1, "04-01-2024", par_except(kMaplePar, {{3, 9}})),
      round(3, "04-15-2024",
            par_except(kMaplePar, {{1, 5},
                                   {2, 6},
                                   {3, 4},
                                   {4, 5},
                                   {5, 4},
                                   {6, 5},
                                   {7, 5},
                                   {8, 6},
                                   {9, 5},
                                   {10, 6},
                                   {11, 4},
                                   {12, 5},
                                   {13, 5}})),
      round(4, "04-22-2024", par_except(kMaplePar, {{1, 9}})),
      round(5, "04-29-2024", par_except(kMaplePar, {{4, 8}})),
      round(7, "05-13-2024", par_except(kMaplePar, {{14, 7}})),
      round(6, "05-06-2024", par_except(kMaplePar, {{1, 3}, {4, 3}, {6, 3}, {7, 3}, {9, 3}})),
  };
  struct Step {
    int round_number;
    std::optional<int> course_handicap;
    int adjusted_gross;
    int differential;
    int reduction;
    std::optional<int> index_after;
  };
  const Step steps[] = {
      {1, std::nullopt, 77, 70, 10, std::nullopt},  // 9 on the par 3 capped at 8
      {2, std::nullopt, 90, 200, 10, std::nullopt},
      {3, std::nullopt, 85, 150, 10, 50},  // lowest of 3, less 2.0
      {4, 3, 74, 40, 10, 30},              // 9 capped at 6; lowest of 4, less 1.0
      {5, 1, 75, 50, 10, 40},              // 8 on stroke index 1 capped at 7
      {6, 2, 67, -30, 10, -15},            // 7.0 below 4.0: 1.0 off all six
      {7, -3, 73, 30, 0, -5},              // plus 3: 7 on stroke index 18 capped at 5
  };
  const HandicapEstimate estimate = estimate_handicap(rounds, courses);
  ASSERT_EQ(estimate.scored.size(), std::size(steps));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const ScoredRound& scored = estimate.scored[i];
    const Step& step = steps[i];
    EXPECT_EQ(scored.round->round_number, step.round_number) << i;
    EXPECT_EQ(scored.course_handicap, step.course_handicap) << i;
    EXPECT_EQ(scored.adjusted_gross, step.adjusted_gross) << i;
    EXPECT_EQ(scored.differential_tenths, step.differential) << i;
    EXPECT_EQ(scored.reduction_tenths, step.reduction) << i;
    EXPECT_EQ(scored.index_after_tenths, step.index_after) << i;
  }
  EXPECT_EQ(estimate.index_tenths, -5);
  // The lowest two: -4.0 of round 6 and the older 3.0, round 4.
  std::vector<int> counted;
  for (const ScoredRound& scored : estimate.scored)
    if (scored.counted) counted.push_back(scored.round->round_number);
  EXPECT_EQ(counted, (std::vector<int>{4, 6}));
  EXPECT_TRUE(estimate.excluded.empty());
}

// Twenty rounds of 10.0 a week apart from 01-07-2024 (indexes 8.0, 9.0, 10.0, 9.0, then
// 10.0), then rounds of 30.0 that push the index up against the low index of 8.0.
// Flatland: par 72, rating 72.0, slope 113, so the course handicap is the index rounded.
TEST(HandicapReplay, WorkedExampleOfTheSoftAndHardCap) {
  const std::vector<RatedCourse> courses{rated_course("Flatland", kMaplePar, 72.0, 113)};
  // 10 over: one over on holes 1 to 10. 30 over: three over on stroke index 1 to 10,
  // each of which receives a stroke, so net double bogey caps nothing.
  const std::array<int, kHoles> ten_over = par_except(
      kMaplePar, {{1, 5}, {2, 6}, {3, 4}, {4, 5}, {5, 4}, {6, 5}, {7, 5}, {8, 6}, {9, 5}, {10, 6}});
  std::array<int, kHoles> thirty_over = kMaplePar;
  for (std::size_t h = 0; h < kHoles; ++h)
    if (kStrokeIndex[h] <= 10) thirty_over[h] += 3;
  std::vector<PlayedRound> rounds;
  for (int n = 1; n <= 35; ++n)
    rounds.push_back(round_of("Flatland", date_of_day(6 + 7 * (n - 1)),
                              n <= 20 ? ten_over : thirty_over, n, 2024));
  rounds.push_back(round_of("Flatland", "03-01-2025", thirty_over, 1, 2025));

  const HandicapEstimate estimate = estimate_handicap(rounds, courses);
  ASSERT_EQ(estimate.scored.size(), 36u);
  EXPECT_EQ(estimate.scored[19].round->date.view(), "05-19-2024");
  EXPECT_EQ(estimate.scored[32].round->date.view(), "08-18-2024");
  const std::pair<int, int> expected[] = {
      {3, 80},   {4, 90}, {6, 90}, {20, 100}, {32, 100},  // 8 tens of the record stay lowest
      {33, 118},                                          // 7 tens: 12.5, soft cap 11.0 + 0.75
      {34, 130},  // 6 tens: 15.0, soft cap 11.0 + 2.0 meets the hard cap
      {35, 130},  // 5 tens: 17.5, soft 14.3, hard cap 13.0
      {36, 150},  // 4 tens: 20.0; 8.0 has left the 365 days, the low is now 10.0: 15.0
  };
  for (const auto& [round, index] : expected)
    EXPECT_EQ(estimate.scored[static_cast<std::size_t>(round - 1)].index_after_tenths, index)
        << round;
  EXPECT_EQ(estimate.low_index_tenths, 100);
  EXPECT_EQ(estimate.index_tenths, 150);
}

// The record is kept sorted round by round; at the end it must give what the count table
// gives from scratch, also after many exceptional scores.
TEST(HandicapReplay, TheRecordKeptRoundByRoundMatchesTheCountTable) {
  const std::vector<RatedCourse> courses{rated_course("Flatland", kMaplePar, 72.0, 113)};
  std::vector<PlayedRound> rounds;
  unsigned seed = 13;
  for (int n = 1; n <= 300; ++n) {
    std::array<int, kHoles> holes = kMaplePar;
    for (int& strokes : holes) {
      seed = seed * 1103515245u + 12345u;
      strokes += n % 25 == 0 ? -1 : static_cast<int>((seed >> 16) % 5);  // now and then a 54
    }
    rounds.push_back(round_of("Flatland", date_of_day(n), holes, n, 2024));
  }
  const HandicapEstimate estimate = estimate_handicap(rounds, courses);
  ASSERT_EQ(estimate.scored.size(), 300u);
  std::vector<int> record;
  for (std::size_t i = 280; i < 300; ++i) record.push_back(estimate.scored[i].counting_tenths());
  EXPECT_EQ(estimate.calculated_tenths, calculated_index(record));
  EXPECT_TRUE(std::any_of(estimate.scored.begin(), estimate.scored.end(),
                          [](const ScoredRound& round) { return round.reduction_tenths >= 20; }));
}

TEST(HandicapReplay, IndexNeverAbove54) {
  const std::vector<RatedCourse> courses{rated_course("Flatland", kMaplePar, 72.0, 113)};
  std::vector<PlayedRound> rounds;
  for (int n = 1; n <= 3; ++n)  // par + 6 everywhere, capped at par + 5: 162, 90.0
    rounds.push_back(round_of("Flatland", "06-0" + std::to_string(n) + "-2024",
                              par_plus(kMaplePar, 6), n, 2024));
  const HandicapEstimate estimate = estimate_handicap(rounds, courses);
  EXPECT_EQ(estimate.scored[2].differential_tenths, 900);
  EXPECT_EQ(estimate.index_tenths, 540);  // 88.0
}

TEST(HandicapReplay, RoundsThatCannotCountAreListedWithTheirReason) {
  RatedCourse no_index = rated_course("No Index", kMaplePar, 70.0, 113);
  no_index.stroke_index.reset();
  const std::vector<RatedCourse> courses{rated_course("Rated", kMaplePar, 70.0, 113), no_index,
                                         course_of("Unrated", kMaplePar)};
  const std::vector<PlayedRound> rounds{
      round_of("Unrated", "04-01-2024", kMaplePar, 1),
      round_of("Rated", "4/1/2024", kMaplePar, 2),
      round_of("Nowhere", "04-02-2024", kMaplePar, 3),
      round_of("Rated", "04-03-2024", par_except(kMaplePar, {{5, 0}}), 4),
      round_of("No Index", "04-04-2024", kMaplePar, 5),  // before an index: par + 5
      round_of("No Index", "04-05-2024", kMaplePar, 6),
      round_of("No Index", "04-06-2024", kMaplePar, 7),  // first index: 2.0 - 2.0
      round_of("No Index", "04-07-2024", kMaplePar, 8),  // an index now: needs stroke index
      round_of("Rated", "04-08-2024", kMaplePar, 9),     // 2.0 of 4: less 1.0
  };
  const HandicapEstimate estimate = estimate_handicap(rounds, courses);
  std::vector<std::pair<int, Exclusion>> excluded;
  for (const ExcludedRound& round : estimate.excluded)
    excluded.emplace_back(round.round->round_number, round.reason);
  const std::vector<std::pair<int, Exclusion>> expected{{1, Exclusion::NoRatingAndSlope},
                                                        {2, Exclusion::DateNotMmDdYyyy},
                                                        {3, Exclusion::CourseNotConfigured},
                                                        {4, Exclusion::HoleNotPlayed},
                                                        {8, Exclusion::NoStrokeIndex}};
  EXPECT_EQ(excluded, expected);
  EXPECT_EQ(estimate.scored.size(), 4u);
  EXPECT_EQ(estimate.index_tenths, 10);
}

TEST(HandicapReplay, NoRateableRoundGivesNoIndex) {
  const HandicapEstimate estimate = estimate_handicap(
      {round_of("Unrated", "04-01-2024", kMaplePar)}, {course_of("Unrated", kMaplePar)});
  EXPECT_FALSE(estimate.index_tenths);
  EXPECT_TRUE(estimate.scored.empty());
  EXPECT_EQ(estimate.excluded.size(), 1u);
}

}  // namespace
}  // namespace zelko::stats::testing
