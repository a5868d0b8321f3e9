#include <gtest/gtest.h>

#include "stats/handicap.h"
#include "tests/stats/stats_fixtures.h"

namespace zelko::stats::testing {
namespace {

RatedCourse with_tees(RatedCourse course, std::vector<RatedTee> tees) {
  course.tees = std::move(tees);
  return course;
}

RatedCourse unrated(RatedCourse course) {
  course.rating.reset();
  course.slope.reset();
  return course;
}

TEST(RatingPlayed, TheTeeOfTheRoundOrTheCoursesOwn) {
  const RatedCourse own = rated_course("Own", kMaplePar, 71.3, 125);
  const std::vector<RatedTee> tees = {{"Blue", 72.4, 131}, {"White", 70.1, 122}};
  const RatedCourse both = with_tees(rated_course("Both", kMaplePar, 71.0, 127), tees);
  const RatedCourse tees_only = with_tees(unrated(both), tees);
  const RatedCourse neither = unrated(own);
  struct Case {
    const RatedCourse* course;
    int tee;
    std::optional<std::pair<int, int>> expected;  // rating in tenths, slope
  };
  const Case cases[] = {
      {&own, 0, {{713, 125}}},       {&own, 1, {{713, 125}}},  {&own, 2, std::nullopt},
      {&neither, 0, std::nullopt},   {&both, 0, {{710, 127}}}, {&both, 1, {{724, 131}}},
      {&both, 2, {{701, 122}}},      {&both, 3, std::nullopt}, {&tees_only, 0, {{724, 131}}},
      {&tees_only, 2, {{701, 122}}},
  };
  for (const Case& c : cases) {
    const std::optional<TeeRating> played = rating_played(*c.course, c.tee);
    ASSERT_EQ(played.has_value(), c.expected.has_value()) << c.course->name << " tee " << c.tee;
    if (!played) continue;
    EXPECT_EQ(played->rating_tenths, c.expected->first) << c.course->name << " tee " << c.tee;
    EXPECT_EQ(played->slope, c.expected->second) << c.course->name << " tee " << c.tee;
  }
}

PlayedRound from_tee(PlayedRound round, int tee) {
  round.tee = static_cast<std::uint8_t>(tee);
  return round;
}

// Flatland, par 72, from Back (74.0, slope 113) or Front (70.0, slope 113), no rating of its
// own. Three rounds of 89: from Back 89 - 74 = 15.0, from Front 19.0, without a tee the first
// tee, Back, 15.0. Three differentials: the lowest less 2.0, so 13.0. A fourth round from a
// tee 3 that Flatland does not have cannot count.
TEST(TeeHandicap, EachRoundCountsAgainstTheRatingOfItsTee) {
  const std::vector<RatedCourse> courses = {
      with_tees(unrated(rated_course("Flatland", kMaplePar, 72.0, 113)),
                {{"Back", 74.0, 113}, {"Front", 70.0, 113}})};
  const std::array<int, kHoles> eighty_nine = par_except(par_plus(kMaplePar, 1), {{1, 4}});
  const std::vector<PlayedRound> rounds = {
      from_tee(round_of("Flatland", "05-01-2024", eighty_nine, 1, 2024), 1),
      from_tee(round_of("Flatland", "05-02-2024", eighty_nine, 2, 2024), 2),
      from_tee(round_of("Flatland", "05-03-2024", eighty_nine, 3, 2024), 0),
      from_tee(round_of("Flatland", "05-04-2024", eighty_nine, 4, 2024), 3),
  };
  const HandicapEstimate estimate = estimate_handicap(rounds, courses);
  ASSERT_EQ(estimate.scored.size(), 3u);
  EXPECT_EQ(estimate.scored[0].differential_tenths, 150);
  EXPECT_EQ(estimate.scored[1].differential_tenths, 190);
  EXPECT_EQ(estimate.scored[2].differential_tenths, 150);
  EXPECT_EQ(estimate.index_tenths, 130);
  ASSERT_EQ(estimate.excluded.size(), 1u);
  EXPECT_EQ(estimate.excluded[0].round, &rounds[3]);
  EXPECT_EQ(estimate.excluded[0].reason, Exclusion::TeeNotConfigured);
}

// At 13.0 on par 72: Back 13.0 + (74.0 - 72) = 15, Front 13.0 - 2.0 = 11; Hillside's one tee
// 13.0 x 125 / 113 + (70.0 - 72) = 12.38, so 12; a course without a rating has no handicap.
TEST(TeeHandicap, TheCourseHandicapOfEveryTee) {
  const std::vector<RatedCourse> courses = {
      with_tees(unrated(rated_course("Flatland", kMaplePar, 72.0, 113)),
                {{"Back", 74.0, 113}, {"Front", 70.0, 113}}),
      unrated(rated_course("Unrated", kMaplePar, 72.0, 113)),
      rated_course("Hillside", kMaplePar, 70.0, 125),
  };
  const std::vector<TeeHandicap> handicaps = tee_handicaps(130, courses);
  ASSERT_EQ(handicaps.size(), 3u);
  const struct {
    const RatedCourse* course;
    std::size_t tee;
    const char* name;
    int handicap;
  } expected[] = {
      {&courses[0], 1, "Back", 15}, {&courses[0], 2, "Front", 11}, {&courses[2], 1, "", 12}};
  for (std::size_t i = 0; i < handicaps.size(); ++i) {
    EXPECT_EQ(handicaps[i].course, expected[i].course) << i;
    EXPECT_EQ(handicaps[i].tee, expected[i].tee) << i;
    EXPECT_EQ(handicaps[i].tee_name, expected[i].name) << i;
    EXPECT_EQ(handicaps[i].course_handicap, expected[i].handicap) << i;
  }
}

// A round entered without a tee counts with the course's own rating, so a course with tee
// tables and a rating of its own has a course handicap on that rating too: at 13.0, 13.0 +
// (71.0 - 72) = 12 on its own, 13.0 + (74.0 - 72) = 15 from the Back tee.
TEST(TeeHandicap, ACoursesOwnRatingBesideItsTeesHasItsCourseHandicap) {
  const std::vector<RatedCourse> courses = {
      with_tees(rated_course("Two Ways", kMaplePar, 71.0, 113), {{"Back", 74.0, 113}})};
  const std::vector<TeeHandicap> handicaps = tee_handicaps(130, courses);
  ASSERT_EQ(handicaps.size(), 2u);
  EXPECT_EQ(handicaps[0].tee, 0u);
  EXPECT_EQ(handicaps[0].tee_name, "");
  EXPECT_EQ(handicaps[0].course_handicap, 12);
  EXPECT_EQ(handicaps[1].tee, 1u);
  EXPECT_EQ(handicaps[1].tee_name, "Back");
  EXPECT_EQ(handicaps[1].course_handicap, 15);
}

}  // namespace
}  // namespace zelko::stats::testing
