#include "data/round_details.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

struct GreenCase {
  int strokes;
  int par;
  HoleCount putts;
  std::optional<bool> in_regulation;
};

class GreenInRegulationTest : public ::testing::TestWithParam<GreenCase> {};

TEST_P(GreenInRegulationTest, StrokesLessPuttsAtMostParLessTwo) {
  const GreenCase& c = GetParam();
  EXPECT_EQ(green_in_regulation(c.strokes, c.par, c.putts), c.in_regulation)
      << c.strokes << " on a par " << c.par;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GreenInRegulationTest,
    ::testing::Values(GreenCase{4, 4, 2, true},                    // on in two, two putts
                      GreenCase{5, 4, 2, false},                   // on in three
                      GreenCase{3, 3, 2, true},                    // on in one
                      GreenCase{4, 3, 2, false},                   // on in two on a par 3
                      GreenCase{6, 5, 3, true},                    // on in three on a par 5
                      GreenCase{7, 5, 3, false},                   // on in four
                      GreenCase{2, 4, 0, true},                    // holed from the fairway
                      GreenCase{3, 4, 1, true},                    // on in two, one putt
                      GreenCase{4, 4, HoleCount{}, std::nullopt},  // putts not recorded
                      GreenCase{0, 4, 2, std::nullopt}));          // a hole of the nine not played

struct FitCase {
  HoleDetails hole;
  int strokes;
  bool fits;
};

class DetailsFitStrokesTest : public ::testing::TestWithParam<FitCase> {};

// Putts, penalty strokes and bunker shots, and at least one stroke to reach the green,
// within the strokes of the hole.
TEST_P(DetailsFitStrokesTest, PuttsPenaltiesBunkersAndOneStrokeToTheGreen) {
  const FitCase& c = GetParam();
  EXPECT_EQ(details_fit_strokes(c.hole, c.strokes), c.fits) << c.strokes << " strokes";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetailsFitStrokesTest,
    ::testing::Values(FitCase{{2, std::nullopt, 1, 0}, 4, true},   // on in one after a drop
                      FitCase{{3, std::nullopt, 0, 0}, 4, true},   // on in one, three putts
                      FitCase{{4, std::nullopt, 0, 0}, 4, false},  // no stroke to the green
                      FitCase{{3, std::nullopt, 3, 0}, 4, false},
                      FitCase{{std::nullopt, std::nullopt, std::nullopt, 5}, 4, false},
                      FitCase{{0, std::nullopt, 0, 1}, 2, true},  // holed from the bunker
                      FitCase{{0, std::nullopt, 0, 0}, 1, true},  // a hole in one
                      FitCase{{9, std::nullopt, 0, 0}, 4, false},
                      FitCase{{}, 1, true},                      // nothing recorded
                      FitCase{{2, std::nullopt, 0, 0}, 0, true}  // strokes not known
                      ));

TEST(RoundDetailsTest, DetailAndFairwayNamesAreThoseOfTheFiles) {
  for (const Detail detail : kAllDetails) EXPECT_EQ(detail_named(detail_name(detail)), detail);
  EXPECT_EQ(detail_name(Detail::Fairways), std::string("fairways"));
  EXPECT_EQ(detail_named("fairway"), std::nullopt);
  EXPECT_EQ(fairway_named("left"), Fairway::Left);
  EXPECT_EQ(fairway_name(Fairway::Right), std::string("right"));
  EXPECT_EQ(fairway_named("Hit"), std::nullopt);
}

TEST(RoundDetailsTest, OnlyParFourAndFiveHolesHaveAFairway) {
  EXPECT_FALSE(has_fairway(3));
  EXPECT_TRUE(has_fairway(4));
  EXPECT_TRUE(has_fairway(5));
}

TEST(RoundDetailsTest, ZeroIsRecordedAndNotRecordedIsNot) {
  RoundDetails details;
  EXPECT_FALSE(records_anything(details));
  details.hole(9).penalties = 0;
  EXPECT_TRUE(records_anything(details));
  details = RoundDetails{};
  details.tee = 1;
  EXPECT_TRUE(records_anything(details));
}

TEST(RoundDetailsTest, ProblemNamesTheFirstValueThatCannotBeStored) {
  RoundDetails details;
  details.hole(2).putts = 9;
  details.hole(3).bunkers = 9;
  details.tee = 5;
  EXPECT_EQ(details_problem(details), std::nullopt);
  details.hole(12).penalties = 10;
  EXPECT_EQ(details_problem(details), "penalties 10 on hole 12 (allowed 0 to 9)");
  details.tee = 0;
  EXPECT_EQ(details_problem(details), "tee 0 (allowed 1 to 5)");
}

}  // namespace
}  // namespace zelko
