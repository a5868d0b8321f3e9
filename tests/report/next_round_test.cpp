#include "report/next_round.h"

#include <gtest/gtest.h>

namespace zelko::report {
namespace {

// 21 scored rounds: 5.0, then 10.0, then nineteen of 15.0. The record is the last 20; its
// lowest 8 average (10.0 + 7 x 15.0) / 8 = 14.4. The next round pushes out the 10.0 (the
// second round), so the lowest 8 become the new differential and seven 15.0s: below 14.4 it
// takes (d + 105.0) / 8 < 14.35, d at most 9.7. From a tee of 70.0 and 113 that is a score of
// 79 (9.0); 80 gives 10.0 and (10.0 + 105.0) / 8 = 14.375, 14.4 again.
TEST(NextRoundTest, TheOldestLeavesAFullRecordAndEachTeeHasItsScore) {
  std::vector<stats::PlayedRound> rounds(21);
  HandicapReport report;
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    stats::ScoredRound scored;
    scored.round = &rounds[i];
    scored.differential_tenths = static_cast<std::int16_t>(i == 0 ? 50 : i == 1 ? 100 : 150);
    report.estimate.scored.push_back(scored);
  }
  report.estimate.index_tenths = 144;
  report.estimate.calculated_tenths = 144;
  stats::TeeHandicap tee;
  tee.rating_tenths = 700;
  tee.slope = 113;
  report.tee_handicaps.push_back(tee);

  const NextRound next = next_round(report);
  EXPECT_EQ(next.drops_out, std::optional<std::size_t>(1));
  ASSERT_EQ(next.targets.size(), 1U);
  EXPECT_EQ(next.targets[0].highest_score, std::optional<int>(79));
}

// Without a full record nothing leaves it; without an index there is none to lower.
TEST(NextRoundTest, AShortRecordKeepsAllAndNoIndexHasNoTargets) {
  std::vector<stats::PlayedRound> rounds(2);
  HandicapReport report;
  for (stats::PlayedRound& round : rounds) {
    stats::ScoredRound scored;
    scored.round = &round;
    scored.differential_tenths = 120;
    report.estimate.scored.push_back(scored);
  }
  const NextRound next = next_round(report);
  EXPECT_FALSE(next.drops_out);
  EXPECT_TRUE(next.targets.empty());
}

}  // namespace
}  // namespace zelko::report
