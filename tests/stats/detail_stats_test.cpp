#include "stats/detail_stats.h"

#include <gtest/gtest.h>

#include "tests/stats/stats_fixtures.h"

namespace zelko::stats::testing {
namespace {

// Details of every hole: the same count on each, the rest not recorded.
RoundDetails every_hole(HoleCount putts, HoleCount penalties = std::nullopt) {
  RoundDetails details;
  for (HoleDetails& hole : details.holes) {
    hole.putts = putts;
    hole.penalties = penalties;
  }
  return details;
}

// Four rounds with details and one with only a tee, worked out by hand (Maple Hollow, par 72:
// 4 5 3 4 3 4 4 5 4 / 5 3 4 4 4 5 3 4 4):
//  A 04-01-1990 Maple  par on every hole. Two putts everywhere but hole 1 (one putt: in 3,
//                      green missed, par saved) and hole 2 (three putts: 5 - 3 = 2 <= 3, a
//                      green). Fairways: 1 hit, 2 left, 3 "hit" (a par 3: not counted),
//                      4 right. Penalty strokes 0 but 1 on hole 4. A bunker shot on hole 5,
//                      par saved. Greens 17 of 18, 36 putts, one one-putt, one three-putt.
//  D SPRING     Old Links (not configured) 4 on every hole, 2 putts and no penalty on each:
//                      36 putts and 0 penalties in the figures per round, no par for the rest.
//  B 03-25-1990 Maple  a bogey on every hole, 2 putts but hole 7 not recorded: 17 greens
//                      missed, none saved; 2 bunker shots on hole 10, not saved.
//  C 04-08-1990 Maple  front nine only, par on each, 2 putts on each (and on hole 12, not
//                      played): 9 greens of 9; a nine-hole round, so in no figure per round.
//  E 04-09-1990 Maple  a tee and nothing else: not a round with details.
class DetailSeason : public ::testing::Test {
 protected:
  void SetUp() override {
    RoundDetails a = every_hole(2, 0);
    a.hole(1).putts = 1;
    a.hole(2).putts = 3;
    a.hole(1).fairway = Fairway::Hit;
    a.hole(2).fairway = Fairway::Left;
    a.hole(3).fairway = Fairway::Hit;
    a.hole(4).fairway = Fairway::Right;
    a.hole(4).penalties = 1;
    a.hole(5).bunkers = 1;
    RoundDetails b = every_hole(2);
    b.hole(7).putts.reset();
    b.hole(10).bunkers = 2;
    RoundDetails c;
    for (int h = 1; h <= 9; ++h) c.hole(h).putts = 2;
    c.hole(12).putts = 2;
    RoundDetails e;
    e.tee = 2;
    std::array<int, kHoles> front = kMaplePar;
    for (std::size_t h = 9; h < kHoles; ++h) front[h] = 0;
    std::array<int, kHoles> fours{};
    fours.fill(4);
    add(round_of("Maple Hollow", "04-01-1990", kMaplePar, 1), a);
    add(round_of("Old Links", "SPRING", fours, 2), every_hole(2, 0));
    add(round_of("Maple Hollow", "03-25-1990", par_plus(kMaplePar, 1), 3), b);
    add(round_of("Maple Hollow", "04-08-1990", front, 4), c);
    add(round_of("Maple Hollow", "04-09-1990", kMaplePar, 5), e);
  }
  void add(const PlayedRound& round, const RoundDetails& details) { tally.add(round, details); }

  std::vector<RatedCourse> courses{course_of("Maple Hollow", kMaplePar),
                                   course_of("Cedar Ridge", kCedarPar)};
  DetailTally tally{courses};
};

void expect_share(const Share& share, long count, long over, std::optional<long long> tenths) {
  EXPECT_EQ(share.count, count);
  EXPECT_EQ(share.over, over);
  EXPECT_EQ(share.percent_tenths(), tenths);
}

void expect_average(const Average& average, long long sum, long over,
                    std::optional<long long> hundredths) {
  EXPECT_EQ(average.sum, sum);
  EXPECT_EQ(average.over, over);
  EXPECT_EQ(average.hundredths(), hundredths);
}

TEST_F(DetailSeason, FiguresPerRoundOverCompleteEighteenHoleRounds) {
  const DetailFigures& figures = tally.figures();
  EXPECT_EQ(figures.rounds, 4);
  {
    SCOPED_TRACE("putts: A 36 and D 36");
    expect_average(figures.putts_per_round, 72, 2, 3600);
  }
  expect_average(figures.one_putts_per_round, 1, 2, 50);
  expect_average(figures.three_putts_per_round, 1, 2, 50);
  {
    SCOPED_TRACE("penalties: A 1 and D 0; B records none");
    expect_average(figures.penalties_per_round, 1, 2, 50);
  }
}

TEST_F(DetailSeason, FiguresPerHoleOverTheHolesThatRecordThem) {
  const DetailFigures& figures = tally.figures();
  {
    SCOPED_TRACE("greens: A 17 of 18, B 0 of 17, C 9 of 9: 26 of 44 is 59.09%");
    expect_share(figures.greens, 26, 44, 591);
  }
  {
    SCOPED_TRACE("putts on greens: A 3 + 16 x 2, C 9 x 2: 53 over 26 is 2.038");
    expect_average(figures.putts_per_green, 53, 26, 204);
  }
  {
    SCOPED_TRACE("fairways of A's holes 1, 2 and 4; the par 3's left out");
    expect_share(figures.fairways_hit, 1, 3, 333);
    expect_share(figures.missed_left, 1, 3, 333);
    expect_share(figures.missed_right, 1, 3, 333);
  }
  {
    SCOPED_TRACE("scrambling: A hole 1 saved, B's 17 greens missed not: 1 of 18 is 5.56%");
    expect_share(figures.scrambling, 1, 18, 56);
  }
  {
    SCOPED_TRACE("sand saves: A hole 5 saved, B hole 10 not");
    expect_share(figures.sand_saves, 1, 2, 500);
  }
}

TEST_F(DetailSeason, EachHoleOfACourse) {
  const CourseHoleDetails holes = tally.holes_of(courses[0]);
  const HoleDetailFigures& first = holes[0];
  EXPECT_EQ(first.hole, 1);
  EXPECT_EQ(first.par, 4);
  expect_average(first.putts, 5, 3, 167);  // A 1, B 2, C 2
  expect_share(first.greens, 1, 3, 333);   // C only
  expect_share(first.fairways_hit, 1, 1, 1000);
  expect_share(first.scrambling, 1, 2, 500);                // A saved, B not
  expect_average(first.penalties, 0, 1, 0);                 // A only
  expect_share(holes[2].fairways_hit, 0, 0, std::nullopt);  // a par 3
  expect_average(holes[6].putts, 4, 2, 200);                // B's hole 7 not recorded
  expect_share(holes[9].sand_saves, 0, 1, 0);
  expect_average(holes[11].putts, 4, 2, 200);  // C did not play hole 12
  const CourseHoleDetails cedar = tally.holes_of(courses[1]);
  expect_average(cedar[0].putts, 0, 0, std::nullopt);
  EXPECT_EQ(cedar[0].par, 4);
}

TEST_F(DetailSeason, SeriesInDateOrderWithAnUndatedRoundAfterTheOneBeforeIt) {
  const DetailSeries series = tally.take_series();
  ASSERT_EQ(series.points.size(), 4u);
  EXPECT_EQ(series.undated, 1);
  std::vector<int> order;
  for (const DetailPoint& point : series.points) order.push_back(point.round_number);
  EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 4}));  // B, A, then D, then C
  EXPECT_FALSE(series.points[2].dated);
  EXPECT_EQ(series.points[2].day, series.points[1].day);
  EXPECT_EQ(series.points[0].greens_percent_tenths(), 0);
  EXPECT_EQ(series.points[0].putts_per_round(), std::nullopt);
  EXPECT_EQ(series.points[1].greens_percent_tenths(), 944);  // 17 of 18
  EXPECT_EQ(series.points[1].putts_per_round(), 36);
  EXPECT_EQ(series.points[2].greens_percent_tenths(), std::nullopt);  // no par at Old Links
  EXPECT_EQ(series.points[2].putts_per_round(), 36);
  EXPECT_EQ(series.points[3].greens_percent_tenths(), 1000);
  EXPECT_EQ(series.points[3].putts_per_round(), std::nullopt);
}

TEST(DetailFigures, NoneRecordedGivesNoFigures) {
  const std::vector<RatedCourse> courses{course_of("Maple Hollow", kMaplePar)};
  DetailTally tally(courses);
  const PlayedRound round = round_of("Maple Hollow", "04-01-1990", kMaplePar);
  tally.add(round, RoundDetails{});
  EXPECT_EQ(tally.figures().rounds, 0);
  EXPECT_EQ(tally.figures().greens.percent_tenths(), std::nullopt);
  EXPECT_EQ(tally.figures().putts_per_round.hundredths(), std::nullopt);
  EXPECT_TRUE(tally.take_series().points.empty());
}

// Maple Hollow hole 1, a par 4, once in 4 (one putt: 4 - 1 = 3 > 2, green missed, par saved;
// a bunker shot, saved; missed left) and once in 17 (three putts, green missed, not saved;
// two bunker shots, not saved; missed right; two penalty strokes): a hole of very many
// strokes counts by the same rules as any other, and both add up in the hole's figures.
TEST(DetailFigures, AHoleOfManyStrokesCountsWithTheOthers) {
  const std::vector<RatedCourse> courses{course_of("Maple Hollow", kMaplePar)};
  DetailTally tally(courses);
  std::array<int, kHoles> seventeen = kMaplePar;
  seventeen[0] = 17;
  RoundDetails in_four;
  in_four.hole(1) = {1, Fairway::Left, 0, 1};
  RoundDetails in_seventeen;
  in_seventeen.hole(1) = {3, Fairway::Right, 2, 2};
  tally.add(round_of("Maple Hollow", "04-01-1990", kMaplePar, 1), in_four);
  tally.add(round_of("Maple Hollow", "04-02-1990", seventeen, 2), in_seventeen);

  const HoleDetailFigures hole = tally.holes_of(courses[0])[0];
  expect_average(hole.putts, 4, 2, 200);
  expect_share(hole.greens, 0, 2, 0);
  expect_average(hole.putts_per_green, 0, 0, std::nullopt);
  expect_share(hole.scrambling, 1, 2, 500);
  expect_share(hole.sand_saves, 1, 2, 500);
  expect_average(hole.penalties, 2, 2, 100);
  expect_share(hole.fairways_hit, 0, 2, 0);
  expect_share(hole.missed_left, 1, 2, 500);
  expect_share(hole.missed_right, 1, 2, 500);
  const DetailFigures figures = tally.figures();
  expect_share(figures.scrambling, 1, 2, 500);
  expect_share(figures.missed_right, 1, 2, 500);
}

}  // namespace
}  // namespace zelko::stats::testing
