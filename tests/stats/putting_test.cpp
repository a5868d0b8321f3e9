#include "stats/putting.h"

#include <gtest/gtest.h>

#include "stats/table_text.h"

namespace zelko::stats::testing {
namespace {

const PuttingBaseline& tour() {
  return built_in_baseline(BuiltInBaseline::Tour);
}

std::vector<std::string> errors_of(std::string_view text) {
  try {
    parse_putting_baseline(text, "own.csv");
  } catch (const TableError& error) {
    return error.lines();
  }
  return {};
}

TEST(PuttingBaseline, TourTableHoldsThePublishedFigures) {
  const std::pair<int, double> published[] = {
      {1, 1.00},  {2, 1.01},  {3, 1.04},  {4, 1.13},  {5, 1.23},  {6, 1.34},  {8, 1.50},
      {10, 1.61}, {15, 1.78}, {20, 1.87}, {30, 1.98}, {40, 2.06}, {60, 2.21}, {90, 2.40}};
  for (const auto& [feet, putts] : published)
    EXPECT_DOUBLE_EQ(tour().expected_putts(feet), putts) << feet;
}

TEST(PuttingBaseline, LinearBetweenDistancesAndHeldBeyondThem) {
  const std::pair<int, double> cases[] = {
      {7, 1.42},     // half-way from 6 (1.34) to 8 (1.50)
      {12, 1.678},   // two fifths from 10 (1.61) to 15 (1.78)
      {25, 1.925},   // half-way from 20 to 30
      {45, 2.0975},  // a quarter from 40 (2.06) to 60 (2.21)
      {99, 2.40},    // beyond the last distance
      {0, 0},        // holed from off the green
  };
  for (const auto& [feet, putts] : cases)
    EXPECT_NEAR(tour().expected_putts(feet), putts, 1e-9) << feet;
  const PuttingBaseline own({{3, 1.1}, {9, 1.7}});
  EXPECT_DOUBLE_EQ(own.expected_putts(1), 1.1);  // below the first distance
  EXPECT_NEAR(own.expected_putts(5), 1.3, 1e-9);
}

TEST(PuttingBaseline, AmateurTablesExpectNoFewerPuttsThanTheOneBetter) {
  const PuttingBaseline& scratch = built_in_baseline(BuiltInBaseline::Scratch);
  const PuttingBaseline& ninety = built_in_baseline(BuiltInBaseline::Ninety);
  for (int feet = 1; feet <= 99; ++feet) {
    EXPECT_GE(scratch.expected_putts(feet), tour().expected_putts(feet)) << feet;
    EXPECT_GE(ninety.expected_putts(feet), scratch.expected_putts(feet)) << feet;
  }
  EXPECT_GT(ninety.expected_putts(20), tour().expected_putts(20));
  for (const char* name : {"tour", "scratch", "ninety"})
    EXPECT_EQ(built_in_baseline_name(*built_in_baseline_named(name)), name);
  EXPECT_FALSE(built_in_baseline_named("putts.csv"));
}

TEST(PuttingBaseline, OwnTableErrorsNameFileAndLine) {
  const std::vector<std::string> expected = {
      "own.csv:4: feet must rise from row to row: 2 follows 3",
      "own.csv:5: feet must be a whole number from 1 to 999, not \"x\"",
      "own.csv:6: putts must not fall as the distance grows",
      "own.csv:7: a row has 2 fields, feet,putts; this one has 1",
      "own.csv:8: putts must be a number from 0 to 10, not \"11\"",
  };
  EXPECT_EQ(errors_of("# my putting\nfeet,putts\n3,1.1\n2,1.2\nx,1\n5,0.9\n6\n7,11\n"), expected);
  EXPECT_EQ(errors_of("feet;putts\n1,1\n"),
            std::vector<std::string>{"own.csv:1: the first line must be the header feet,putts"});
  EXPECT_EQ(errors_of("# nothing\n"),
            std::vector<std::string>{"own.csv:1: no header line feet,putts"});
  EXPECT_EQ(errors_of("feet,putts\n"),
            std::vector<std::string>{"own.csv:2: no rows after the header"});
  const PuttingBaseline own = parse_putting_baseline("feet,putts\r\n2, 1.5\r\n4,2\r\n", "own.csv");
  EXPECT_NEAR(own.expected_putts(3), 1.75, 1e-9);
}

TEST(DistanceBand, FromEachLowerDistanceToUnderTheNext) {
  const std::pair<int, std::string_view> cases[] = {
      {1, "0-3"},    {2, "0-3"},    {3, "3-6"},    {5, "3-6"},    {6, "6-10"}, {9, "6-10"},
      {10, "10-20"}, {19, "10-20"}, {20, "20-40"}, {39, "20-40"}, {40, "40+"}, {99, "40+"}};
  for (const auto& [feet, band] : cases)
    EXPECT_EQ(distance_band_name(*distance_band(feet)), band) << feet;
  EXPECT_FALSE(distance_band(0));
}

TEST(StrokesGained, ExpectedLessPuttsTaken) {
  struct Case {
    PuttedHole hole;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {{10, 1}, 0.61},
      {{10, 2}, -0.39},
      {{30, 3}, -1.02},
      {{0, 0}, 0.0},            // holed from off the green
      {{std::nullopt, 2}, {}},  // no distance recorded
      {{5, 0}, {}},             // a distance but no putt
      {{0, 1}, {}},             // holed from off the green, yet a putt
  };
  for (const Case& c : cases) {
    const std::optional<double> gained = hole_strokes_gained(tour(), c.hole);
    ASSERT_EQ(gained.has_value(), c.expected.has_value()) << c.hole.putts;
    if (gained) {
      EXPECT_NEAR(*gained, *c.expected, 1e-9) << c.hole.putts;
    }
  }
}

TEST(PuttingFigures, RoundBandsAndThreePuttAvoidance) {
  const std::vector<PuttedHole> holes = {{2, 1},  {4, 2},  {8, 1}, {25, 3},
                                         {45, 2}, {20, 2}, {0, 0}, {std::nullopt, 2}};
  const PuttingFigures round = round_putting(tour(), holes);
  EXPECT_EQ(round.rounds, 1);
  EXPECT_EQ(round.holes, 7);
  // 0.01 - 0.87 + 0.50 - 1.075 + 0.0975 - 0.13 + 0
  EXPECT_NEAR(round.strokes_gained, -1.4675, 1e-9);
  const std::tuple<DistanceBand, int, int> bands[] = {
      {DistanceBand::UpToThree, 1, 1},     {DistanceBand::ThreeToSix, 1, 0},
      {DistanceBand::SixToTen, 1, 1},      {DistanceBand::TenToTwenty, 0, 0},
      {DistanceBand::TwentyToForty, 2, 0}, {DistanceBand::Forty, 1, 0}};
  for (const auto& [band, count, makes] : bands) {
    EXPECT_EQ(round.band(band).holes, count) << distance_band_name(band);
    EXPECT_EQ(round.band(band).one_putts, makes) << distance_band_name(band);
  }
  EXPECT_NEAR(round.band(DistanceBand::TwentyToForty).strokes_gained, -1.205, 1e-9);
  EXPECT_DOUBLE_EQ(*round.band(DistanceBand::SixToTen).make_share(), 1.0);
  EXPECT_FALSE(round.band(DistanceBand::TenToTwenty).make_share());
  EXPECT_NEAR(*round.three_putt_avoidance(), 2.0 / 3, 1e-9);  // 25, 45 and 20 feet

  PuttingFigures season = round;
  season.add(round_putting(tour(), std::vector<PuttedHole>{{10, 1}}));
  season.add(round_putting(tour(), std::vector<PuttedHole>{{std::nullopt, 2}}));  // no distance
  EXPECT_EQ(season.rounds, 2);
  EXPECT_NEAR(*season.per_round(), (-1.4675 + 0.61) / 2, 1e-9);
  EXPECT_EQ(season.band(DistanceBand::TenToTwenty).one_putts, 1);
  EXPECT_FALSE(PuttingFigures{}.per_round());
  EXPECT_FALSE(PuttingFigures{}.three_putt_avoidance());
}

}  // namespace
}  // namespace zelko::stats::testing
