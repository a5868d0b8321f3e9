#include "stats/handicap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "stats/play_date.h"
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
      // 55 = 3 x 18 + 1: three strokes everywhere and a fourth on stroke index 1 (hole 4).
      // Net double bogey there would be 4 + 2 + 4 = 10, but a course handicap above 54
      // with 4 strokes is held at par + 5 = 9: 12 counts 9 (+5). Hole 1 (3 strokes):
      // 4 + 2 + 3 = 9, so 10 counts 9 (+5). 72 + 5 + 5 = 82 (net double bogey alone: 83).
      {"fifty-five", par_except(kMaplePar, {{4, 12}, {1, 10}}), 55, 82},
      // 73 = 4 x 18 + 1: 4 strokes on every hole, 5 on hole 4: par + 5 everywhere. The
      // par 5 second: 12 counts 10 (+5), where 5 + 2 + 4 = 11 would let 11 count.
      // 72 + 5 = 77 (net double bogey alone: 78).
      {"seventy-three", par_except(kMaplePar, {{2, 12}}), 73, 77},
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
    Cap cap;
    bool limited;
  };
  const Case cases[] = {
      {125, 100, 125, Cap::None, false},           // 2.5 above the low index
      {130, 100, 130, Cap::None, false},           // exactly 3.0 above
      {131, 100, 131, Cap::None, false},           // half of 0.1 rounds up to 0.1 again
      {140, 100, 135, Cap::Soft, false},           // soft: half of the 1.0 beyond 3.0
      {145, 100, 138, Cap::Soft, false},           // half of 1.5 is 0.75, to 13.8
      {170, 100, 150, Cap::Soft, false},           // soft and hard meet at 5.0
      {200, 100, 150, Cap::Hard, false},           // hard cap
      {20, -20, 15, Cap::Soft, false},             // from a plus low index
      {200, std::nullopt, 200, Cap::None, false},  // no low index yet
      {563, std::nullopt, 540, Cap::None, true},   // at most 54.0
      {600, 520, 540, Cap::Hard, true},            // capped at 57.0, then 54.0
  };
  for (const Case& c : cases) {
    const CappedIndex capped = capped_index(c.calculated, c.low);
    EXPECT_EQ(capped.index_tenths, c.expected) << c.calculated;
    EXPECT_EQ(capped.cap, c.cap) << c.calculated;
    EXPECT_EQ(capped.limited, c.limited) << c.calculated;
    EXPECT_EQ(index_in_force(c.calculated, c.low), c.expected) << c.calculated;
  }
}

// The differential is taken unrounded: (113 / slope) x (adjusted - rating), against the
// index in force, in hundredths rounded down.
TEST(ExceptionalScore, ReductionByHowFarTheUnroundedDifferentialIsBelowTheIndex) {
  struct Case {
    int index_tenths;
    int adjusted_gross;
    int rating_tenths;
    int slope;
    int hundredths_below;
    int reduction;
  };
  const Case cases[] = {
      // Slope 113: the differential is adjusted - rating, exact, against 20.0.
      {200, 80, 669, 113, 690, 0},    // 13.1: 6.9 below
      {200, 80, 670, 113, 700, 10},   // 13.0: 7.0 below
      {200, 80, 699, 113, 990, 10},   // 10.1: 9.9 below
      {200, 80, 700, 113, 1000, 20},  // 10.0: 10.0 below
      {200, 80, 750, 113, 1500, 20},  // 5.0
      {200, 80, 550, 113, -500, 0},   // 25.0: above the index
      // 113 x (80 - 71.1) / 125 = 1005.7 / 125 = 8.0456, 8.0 rounded; 15.0 - 8.0456 =
      // 6.9544: not exceptional, although the rounded 8.0 is 7.0 below.
      {150, 80, 711, 125, 695, 0},
      // 113 x (77 - 71.2) / 130 = 655.4 / 130 = 5.04154, 5.0 rounded; 15.0 - 5.04154 =
      // 9.95846: 1.0 off, although the rounded 5.0 is 10.0 below.
      {150, 77, 712, 130, 995, 10},
      // 113 x (73 - 72.0) / 140 = 0.80714 above 0.0: -0.80714 rounds down to -0.81.
      {0, 73, 720, 140, -81, 0},
      // A plus index +1.5: 113 x (64 - 70.0) / 120 = -5.65, -1.5 + 5.65 = 4.15.
      {-15, 64, 700, 120, 415, 0},
      // +1.5 and 61 on 70.0, slope 113: -9.0, 7.5 below.
      {-15, 61, 700, 113, 750, 10},
  };
  for (const Case& c : cases) {
    const int below =
        hundredths_below_index(c.index_tenths, c.adjusted_gross, c.rating_tenths, c.slope);
    EXPECT_EQ(below, c.hundredths_below) << c.adjusted_gross << " " << c.rating_tenths;
    EXPECT_EQ(exceptional_reduction_tenths(below), c.reduction)
        << c.adjusted_gross << " " << c.rating_tenths;
  }
}

TEST(CutHoles, EachHoleAboveItsMaximumWithTheRule) {
  const RatedCourse course = rated_course("Hillside", kMaplePar, 70.0, 113);
  // Hole 3 (par 3, stroke index 11) in 9, hole 4 (par 4, stroke index 1) in 8.
  const PlayedRound round =
      round_of("Hillside", "04-01-2024", par_except(kMaplePar, {{3, 9}, {4, 8}}));
  ScoredRound scored;
  scored.round = &round;
  scored.course = &course;
  auto cut = [&] {
    std::vector<std::tuple<int, int, int, HoleCap>> holes;
    for (const CutHole& hole : cut_holes(scored))
      holes.emplace_back(hole.hole, hole.strokes, hole.maximum.strokes, hole.maximum.rule);
    return holes;
  };
  // No index yet: par + 5, 8 on the par 3; the 8 on the par 4 stays.
  EXPECT_EQ(cut(),
            (std::vector<std::tuple<int, int, int, HoleCap>>{{3, 9, 8, HoleCap::ParPlusFive}}));
  // Course handicap 5: hole 4 receives a stroke (4 + 2 + 1 = 7), hole 3 none (3 + 2 = 5).
  scored.course_handicap = 5;
  EXPECT_EQ(cut(), (std::vector<std::tuple<int, int, int, HoleCap>>{
                       {3, 9, 5, HoleCap::NetDoubleBogey}, {4, 8, 7, HoleCap::NetDoubleBogey}}));
}

TEST(IndexText, PlusIndexesWithAPlus) {
  EXPECT_EQ(index_text(123), "12.3");
  EXPECT_EQ(index_text(0), "0.0");
  EXPECT_EQ(index_text(-15), "+1.5");
}

TEST(IndexTimeline, PeriodsOfEqualDaysFromTheFirstIndex) {
  auto scored_on = [](std::int32_t day, std::optional<std::int16_t> index_after) {
    ScoredRound round;
    round.day = day;
    round.index_after_tenths = index_after;
    return round;
  };
  // Day 10 has no index yet; days 12 to 21 are 10 days, 5 columns of 2: 12-13, 14-15,
  // 16-17, 18-19, 20-21.
  const std::vector<ScoredRound> scored{scored_on(10, std::nullopt), scored_on(12, 100),
                                        scored_on(13, 90), scored_on(21, 80)};
  const IndexTimeline timeline = index_timeline(scored, 5);
  EXPECT_EQ(timeline.first_day, 12);
  EXPECT_EQ(timeline.last_day, 21);
  EXPECT_EQ(timeline.days_per_column, 2);
  std::vector<std::pair<std::optional<int>, bool>> columns;
  for (const TimelineColumn& column : timeline.columns)
    columns.emplace_back(column.index_tenths, column.played);
  const std::vector<std::pair<std::optional<int>, bool>> expected{
      {90, true}, {90, false}, {90, false}, {90, false}, {80, true}};
  EXPECT_EQ(columns, expected);
  // Fewer days than columns: a day each.
  EXPECT_EQ(index_timeline(scored, 74).columns.size(), 10u);
  EXPECT_TRUE(index_timeline({scored_on(10, std::nullopt)}, 74).columns.empty());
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
// 10.0), then rounds of 30.0 that push the index up against the low index of 8.0, the
// index after round 3 (01-21-2024). Then three rounds after breaks, where the low index is
// looked for in the 365 days before the previous round (and on its day), and nothing from
// before those days is carried in.
// Flatland: par 72, rating 72.0, slope 113, so the course handicap is the index rounded.
TEST(HandicapReplay, WorkedExampleOfTheSoftAndHardCapAndTheLowIndexWindow) {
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
  rounds.push_back(round_of("Flatland", "04-01-2026", thirty_over, 1, 2026));
  rounds.push_back(round_of("Flatland", "05-01-2026", thirty_over, 2, 2026));

  const HandicapEstimate estimate = estimate_handicap(rounds, courses);
  ASSERT_EQ(estimate.scored.size(), 38u);
  EXPECT_EQ(estimate.scored[2].round->date.view(), "01-21-2024");
  EXPECT_EQ(estimate.scored[8].round->date.view(), "03-03-2024");
  EXPECT_EQ(estimate.scored[19].round->date.view(), "05-19-2024");
  EXPECT_EQ(estimate.scored[32].round->date.view(), "08-18-2024");
  EXPECT_EQ(estimate.scored[34].round->date.view(), "09-01-2024");
  struct Step {
    int round;
    int index;
    Cap cap;
  };
  const Step steps[] = {
      {3, 80, Cap::None},
      {4, 90, Cap::None},
      {6, 90, Cap::None},
      {20, 100, Cap::None},
      {32, 100, Cap::None},  // 8 tens of the record stay lowest
      {33, 118, Cap::Soft},  // 7 tens: 12.5, 4.5 above 8.0: 8.0 + 3.0 + 1.5 / 2 (0.8) = 11.8
      {34, 130, Cap::Soft},  // 6 tens: 15.0, 8.0 + 3.0 + 4.0 / 2 = 13.0, just the hard cap
      {35, 130, Cap::Hard},  // 5 tens: 17.5, soft 8.0 + 3.0 + 6.5 / 2 (3.3) = 14.3, hard 13.0
      // 4 tens: 20.0. This round is 405 days after 01-21-2024, but the previous one
      // (09-01-2024) is 224 days after it: the low is still 8.0. Soft 15.5, hard 13.0.
      {36, 130, Cap::Hard},
      // 3 tens: 22.5. 04-01-2026 is 396 days after 03-01-2025: the days looked at are
      // 03-01-2024 to 03-01-2025, rounds 9 (03-03-2024) to 36, whose lowest index is 10.0
      // (8.0 of 01-21-2024 is before them). Soft 10.0 + 3.0 + 9.5 / 2 (4.8) = 17.8, hard
      // 15.0. Counting back from this round itself would find no round at all.
      {37, 150, Cap::Hard},
      // 2 tens: 25.0. The days looked at are 04-01-2025 to 04-01-2026: only round 37, so
      // its 15.0, the index in force, is the low index; the 13.0 in force when those days
      // began (round 36, 03-01-2025) is not carried in. Soft 15.0 + 3.0 + 7.0 / 2 = 21.5,
      // hard 20.0 (with 13.0 it would be 18.0).
      {38, 200, Cap::Hard},
  };
  for (const Step& step : steps) {
    const ScoredRound& scored = estimate.scored[static_cast<std::size_t>(step.round - 1)];
    EXPECT_EQ(scored.index_after_tenths, step.index) << step.round;
    EXPECT_EQ(scored.cap, step.cap) << step.round;
  }
  ASSERT_TRUE(estimate.low_index);
  EXPECT_EQ(estimate.low_index->index_tenths, 150);
  EXPECT_EQ(estimate.low_index->after_round, 36u);
  EXPECT_EQ(estimate.low_index->first_day, *play_day("04-01-2025"));
  EXPECT_EQ(estimate.low_index->last_day, *play_day("04-01-2026"));
  EXPECT_EQ(estimate.calculated_tenths, 250);
  EXPECT_EQ(estimate.capped.soft_tenths, 215);
  EXPECT_EQ(estimate.capped.cap, Cap::Hard);
  EXPECT_EQ(estimate.index_tenths, 200);
}

// Three rounds of 89 at Flatland (72.0, slope 113): 17.0 each, index 17.0 - 2.0 = 15.0.
// Then 80 at Downhill (71.1, slope 125; course handicap 15.0 x 125 / 113 - 0.9 = 15.69, to
// 16, so one over on holes 1 to 8 cuts nothing): 113 x 8.9 / 125 = 8.0456, 8.0 rounded,
// which is 6.95 below 15.0 unrounded: no reduction, so the lowest of 4, 8.0, less 1.0 gives
// 7.0 (a reduction would have made it 6.0).
TEST(HandicapReplay, AnExceptionalScoreIsDecidedByTheUnroundedDifferential) {
  const std::vector<RatedCourse> courses{rated_course("Flatland", kMaplePar, 72.0, 113),
                                         rated_course("Downhill", kMaplePar, 71.1, 125)};
  const std::array<int, kHoles> seventeen_over = par_except(par_plus(kMaplePar, 1), {{1, 4}});
  const std::array<int, kHoles> eight_over =
      par_except(kMaplePar, {{1, 5}, {2, 6}, {3, 4}, {4, 5}, {5, 4}, {6, 5}, {7, 5}, {8, 6}});
  const HandicapEstimate estimate =
      estimate_handicap({round_of("Flatland", "05-01-2024", seventeen_over, 1, 2024),
                         round_of("Flatland", "05-02-2024", seventeen_over, 2, 2024),
                         round_of("Flatland", "05-03-2024", seventeen_over, 3, 2024),
                         round_of("Downhill", "05-04-2024", eight_over, 4, 2024)},
                        courses);
  ASSERT_EQ(estimate.scored.size(), 4u);
  const ScoredRound& last = estimate.scored[3];
  EXPECT_EQ(last.index_before_tenths, 150);
  EXPECT_EQ(last.course_handicap, 16);
  EXPECT_EQ(last.adjusted_gross, 80);
  EXPECT_EQ(last.differential_tenths, 80);
  EXPECT_EQ(last.hundredths_below, 695);
  EXPECT_EQ(last.exceptional_tenths, 0);
  EXPECT_EQ(estimate.index_tenths, 70);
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
