#include "report/round_lines.h"

#include <gtest/gtest.h>

namespace zelko::report {
namespace {

RoundLine line(int round, long day, std::optional<int> putts, std::optional<int> greens_hit,
               int greens_known) {
  RoundLine made;
  made.round.round_number = static_cast<std::int16_t>(round);
  made.day = day;
  made.order = static_cast<std::size_t>(round);
  made.putts = putts;
  made.greens_hit = greens_hit;
  made.greens_known = greens_known;
  return made;
}

std::vector<int> rounds_of(const std::vector<RoundLine>& lines) {
  std::vector<int> rounds;
  for (const RoundLine& each : lines) rounds.push_back(each.round.round_number);
  return rounds;
}

// Round 1: 30 putts, 9 of 18 greens (50%); round 2: no putts, 4 of 9 (44%); round 3: 30
// putts, 3 of 4 (75%), played after round 1; round 4: neither.
class RoundLinesTest : public ::testing::Test {
 protected:
  std::vector<RoundLine> lines{line(1, 10, 30, 9, 18), line(2, 11, {}, 4, 9), line(3, 12, 30, 3, 4),
                               line(4, 13, {}, {}, 0)};
};

TEST_F(RoundLinesTest, AFigureMissingGoesLastEitherWayAndTiesTheNewestFirst) {
  sort_round_lines(lines, RoundColumn::Putts, false);
  EXPECT_EQ(rounds_of(lines), (std::vector<int>{3, 1, 4, 2}));
  sort_round_lines(lines, RoundColumn::Putts, true);
  EXPECT_EQ(rounds_of(lines), (std::vector<int>{3, 1, 4, 2}));
}

TEST_F(RoundLinesTest, GreensCompareByTheirShare) {
  sort_round_lines(lines, RoundColumn::Greens, true);
  EXPECT_EQ(rounds_of(lines), (std::vector<int>{3, 1, 2, 4}));
  sort_round_lines(lines, RoundColumn::Date, false);
  EXPECT_EQ(rounds_of(lines), (std::vector<int>{1, 2, 3, 4}));
}

TEST(RoundColumnTest, EachColumnByItsName) {
  for (const RoundColumn column : kRoundColumns)
    EXPECT_EQ(round_column_named(round_column_name(column)), column);
  EXPECT_FALSE(round_column_named("size"));
}

}  // namespace
}  // namespace zelko::report
