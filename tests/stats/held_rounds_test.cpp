/*
 * Checks three classes that take rounds one at a time through add against a fuller answer built
 * from the same vector. HeldRounds must give back the rounds themselves, TrendTally must match
 * season_trend, and HandicapReplay must match estimate_handicap. Results are compared by position,
 * so the order in which rounds are added matters, and the two partial results need an offset to
 * line up with the whole one.
 */
#include "stats/held_rounds.h"

#include <gtest/gtest.h>

#include "stats/handicap.h"
#include "stats/season.h"
#include "tests/stats/stats_fixtures.h"

namespace zelko::stats::testing {
namespace {

// Dates and courses are compared through view(), so only their text has to match. EXPECT rather
// than ASSERT lets one run report every field that differs.
void expect_same(const PlayedRound& held, const PlayedRound& given) {
  EXPECT_EQ(held.year, given.year);
  EXPECT_EQ(held.round_number, given.round_number);
  EXPECT_EQ(held.date.view(), given.date.view());
  EXPECT_EQ(held.course_number, given.course_number);
  EXPECT_EQ(held.course.view(), given.course.view());
  EXPECT_EQ(held.holes, given.holes);
  EXPECT_EQ(held.front, given.front);
  EXPECT_EQ(held.back, given.back);
  EXPECT_EQ(held.total, given.total);
  EXPECT_EQ(held.tee, given.tee);
  EXPECT_EQ(held.stored_rating_tenths, given.stored_rating_tenths);
  EXPECT_EQ(held.stored_slope, given.stored_slope);
  EXPECT_EQ(held.pcc_tenths, given.pcc_tenths);
}

TEST(HeldRounds, GiveBackEveryRoundAsItWasAdded) {
  std::vector<PlayedRound> rounds{
      round_of("Maple Hollow", "04-01-1990", par_plus(kMaplePar, 1), 1),
      round_of("Old Links", "SPRING", par_plus(kMaplePar, 0), 2),               // a date of its own
      round_of("Cedar Ridge", "4-8-1990", par_plus(kCedarPar, 2), 3),           // not mm-dd-yyyy
      round_of("Flatland", "", par_except(kMaplePar, {{3, 200}, {4, -3}}), 4),  // wide scores
      round_of("Maple Hollow", "12-31-2024", par_plus(kMaplePar, 0), 5, 2024)};
  // Only some rounds get these values, one of them negative, so the test covers both set and
  // untouched fields.
  rounds[0].tee = 2;
  rounds[0].pcc_tenths = -10;
  rounds[4].stored_rating_tenths = 713;
  rounds[4].stored_slope = 125;
  rounds[4].pcc_tenths = 30;
  // More names than a held round keeps a place for.
  for (int n = 0; n < 70'000; ++n)
    rounds.push_back(round_of("Course " + std::to_string(n), "05-01-1991",
                              par_plus(kCedarPar, n % 3), n + 6, 1991));
  HeldRounds held;
  for (const PlayedRound& round : rounds) held.add(round);
  // Must stop the test on a mismatch, because the loop below uses positions in rounds to index
  // held.
  ASSERT_EQ(held.size(), rounds.size());
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    SCOPED_TRACE(i);
    expect_same(held.round(i), rounds[i]);
    // The day has to agree with play_day even for texts such as "SPRING" or the empty one.
    EXPECT_EQ(held.day(i), play_day(rounds[i].date.view()));
    EXPECT_EQ(held.records_conditions(i), rounds[i].pcc_tenths.has_value());
  }
}

// A trend of only the newest points gives those points as the whole trend does, with the
// same moving averages, and counts the rest.
TEST(TrendTally, TheNewestPointsAreTheWholeTrendsLast) {
  std::vector<PlayedRound> rounds;
  const long first_day = *play_day("05-01-1990");
  // 7919 and 97 share no factor, so the offsets visit all 97 days before repeating: n = 1 gives
  // 62, which is July 2. The multiples of 37 from 0 to 370 leave 11 rounds undated and 389 dated,
  // so 10 and 80 cut the trend short while 500 exceeds it.
  for (int n = 0; n < 400; ++n) {
    // Out of date order, several a day, every 37th round undated.
    const std::string date = n % 37 == 0 ? "WINTER" : date_text(first_day + (n * 7919) % 97);
    rounds.push_back(round_of("Maple Hollow", date, par_plus(kMaplePar, n % 11), n + 1));
  }
  const Trend whole = season_trend(rounds);
  for (const std::size_t newest : {std::size_t{10}, std::size_t{80}, std::size_t{500}}) {
    SCOPED_TRACE(newest);
    // The 3 limits how many undated rounds are kept; undated_count() must still report all of
    // them.
    TrendTally tally(newest, 3);
    for (const PlayedRound& round : rounds) tally.add(round);
    const Trend trend = tally.take();
    ASSERT_EQ(trend.point_count(), whole.points.size());
    ASSERT_EQ(trend.points.size(), std::min(newest, whole.points.size()));
    for (std::size_t i = 0; i < trend.points.size(); ++i) {
      // points_before shifts a kept point to its place in the whole trend. If all 389 dated rounds
      // give points, keeping 10 makes it 379.
      const TrendPoint& point = whole.points[trend.points_before + i];
      EXPECT_EQ(trend.points[i].round->round_number, point.round->round_number) << i;
      EXPECT_EQ(trend.points[i].moving_average_hundredths, point.moving_average_hundredths) << i;
    }
    EXPECT_EQ(trend.undated_count(), whole.undated.size());
    ASSERT_EQ(trend.undated.size(), 3u);
    // Unlike the points, the undated rounds kept are the first of the whole list, not the last.
    for (std::size_t i = 0; i < trend.undated.size(); ++i)
      EXPECT_EQ(trend.undated[i]->round_number, whole.undated[i]->round_number);
  }
}

// The replay that keeps copies and only the record tells of every scored round as the whole
// estimate holds it.
TEST(HandicapReplay, KeepingOnlyTheRecordGivesTheWholeEstimate) {
  const std::vector<RatedCourse> courses{rated_course("Flatland", kMaplePar, 70.0, 113)};
  std::vector<PlayedRound> rounds;
  // Days run from 10 to 28, so they need no zero padding, and each date is shared by three or four
  // rounds.
  for (int n = 0; n < 60; ++n)
    rounds.push_back(round_of("Flatland", "06-" + std::to_string(10 + n % 19) + "-2024",
                              par_plus(kMaplePar, (n * 5) % 13), n + 1, 2024));
  const HandicapEstimate whole = estimate_handicap(rounds, courses);
  // What each round settled was, taken during the call: its round lives no longer.
  struct Settled {
    int round_number;
    int counting;
    std::optional<std::int16_t> index_after;
  };
  std::vector<Settled> settled;
  HandicapReplay replay(NineHoleRule::Expected,
                        {{},
                         {},
                         [&](const ScoredRound& round, std::size_t position) {
                           // Rounds must be reported in order from position 0 with no gaps, since
                           // settled is later indexed by that position.
                           EXPECT_EQ(position, settled.size());
                           settled.push_back({round.round->round_number, round.counting_tenths(),
                                              round.index_after_tenths});
                         }},
                        true);
  std::vector<std::size_t> order(rounds.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The sort must be stable: rounds 0, 19, 38 and 57 share June 10 and have to keep their given
  // order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return *play_day(rounds[a].date.view()) < *play_day(rounds[b].date.view());
  });
  for (const std::size_t at : order) {
    // Passing rounds[at] directly would hide a replay that kept a pointer to its argument, as that
    // vector outlives it.
    const PlayedRound copy = rounds[at];  // lives only during the call
    replay.add(copy, courses[0], *play_day(copy.date.view()));
  }
  const HandicapEstimate record = replay.finish();
  ASSERT_EQ(record.scored_count(), whole.scored.size());
  EXPECT_EQ(record.scored_before, settled.size());
  EXPECT_EQ(record.index_tenths, whole.index_tenths);
  ASSERT_TRUE(record.low_index && whole.low_index);
  EXPECT_EQ(record.low_index->after_round, whole.low_index->after_round);
  // The whole estimate is matched in two stretches: first the settled rounds, then those still in
  // the record. With 40 settled, position 45 would be record.scored[5].
  for (std::size_t i = 0; i < whole.scored.size(); ++i) {
    const ScoredRound& expected = whole.scored[i];
    if (i < settled.size()) {
      EXPECT_EQ(settled[i].round_number, expected.round->round_number) << i;
      EXPECT_EQ(settled[i].counting, expected.counting_tenths()) << i;
      EXPECT_EQ(settled[i].index_after, expected.index_after_tenths) << i;
      continue;
    }
    const ScoredRound& held = record.scored[i - settled.size()];
    EXPECT_EQ(held.round->round_number, expected.round->round_number) << i;
    EXPECT_EQ(held.counting_tenths(), expected.counting_tenths()) << i;
    EXPECT_EQ(held.index_after_tenths, expected.index_after_tenths) << i;
    // Settled has no counted field, so this is compared only for rounds still in the record.
    EXPECT_EQ(held.counted, expected.counted) << i;
  }
}

}  // namespace
}  // namespace zelko::stats::testing
