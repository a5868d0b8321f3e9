#include "keeper/ytd/year_totals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "data/course_table.h"
#include "tests/keeper/ytd/report_fixtures.h"

namespace zelko::testing {
namespace {

// The counters of the five courses of the built-in table.
std::array<long, 5> first_five(const std::array<long, kMostCourses>& counters) {
  std::array<long, 5> five{};
  std::copy_n(counters.begin(), five.size(), five.begin());
  return five;
}

struct FiguresCase {
  const char* name;
  std::vector<RoundRecord> records;
  long rounds_played;
  std::string average;  // the six-character field
  long best;
  std::string best_course;  // 20 characters
  std::string best_date;
  long worst;
  std::string worst_course;
  std::string worst_date;
  std::array<long, 5> course_rounds;
};

std::vector<RoundRecord> eight_rounds_of_681() {
  std::vector<RoundRecord> rounds;
  for (int i = 1; i <= 7; ++i)
    rounds.push_back(round_of(5, i, 42, 43, "07-0" + std::to_string(i) + "-1991"));
  rounds.push_back(round_of(4, 8, 43, 43, "07-08-1991"));
  return rounds;
}

const FiguresCase kFigures[] = {
    {"NinetyEightyFiveEightyFive",
     {round_of(1, 1, 45, 45, "05-01-1991"), round_of(2, 2, 42, 43, "05-08-1991"),
      round_of(3, 3, 43, 42, "05-15-1991")},
     3,
     " 86.67",
     85,
     "Cedar Ridge         ",
     "05-08-1991",
     90,
     "Maple Hollow        ",
     "05-01-1991",
     {1, 1, 1, 0, 0}},
    // The deleted second record holds the lowest total and is still neither best nor worst.
    {"DeletedSecondOfThree",
     {round_of(2, 1, 44, 44, "05-01-1991"), deleted(round_of(1, 2, 35, 35, "05-02-1991")),
      round_of(4, 3, 46, 46, "05-03-1991")},
     3,
     " 90.00",
     88,
     "Cedar Ridge         ",
     "05-01-1991",
     92,
     "Lakeview Ctry Club  ",
     "05-03-1991",
     {0, 1, 0, 1, 0}},
    {"DeletedRoundWithTheHighestTotal",
     {deleted(round_of(3, 1, 99, 99, "05-01-1991")), round_of(3, 2, 40, 41, "05-02-1991"),
      round_of(3, 3, 41, 41, "05-03-1991")},
     3,
     " 81.50",
     81,
     "Fox Creek Links     ",
     "05-02-1991",
     82,
     "Fox Creek Links     ",
     "05-03-1991",
     {0, 0, 2, 0, 0}},
    {"OneRoundOfTwoHundredThirty",
     {round_of(5, 1, 115, 115, "08-30-1991")},
     1,
     "230.00",
     230,
     "Willow Bend         ",
     "08-30-1991",
     230,
     "Willow Bend         ",
     "08-30-1991",
     {0, 0, 0, 0, 1}},
    {"HalfWayAverageGoesUp",
     eight_rounds_of_681(),
     8,
     " 85.13",
     85,
     "Willow Bend         ",
     "07-01-1991",
     86,
     "Lakeview Ctry Club  ",
     "07-08-1991",
     {0, 0, 0, 1, 7}},
};

void PrintTo(const FiguresCase& c, std::ostream* os) {
  *os << c.name;
}

class ReportFigures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(ReportFigures, ScreenSummaryShowsThem) {
  const FiguresCase& c = GetParam();
  Harness h;
  use_records(h, c.records);
  EXPECT_FALSE(run_report_menu(h, "S "));  // waits at the last bar of the summary

  auto expect_at = [&](int row, int col, const std::string& text) {
    EXPECT_EQ(h.text(row, col, static_cast<int>(text.size())), text) << "row " << row;
  };
  expect_at(3, 10, " Rounds played : " + number_field(c.rounds_played));
  expect_at(3, 61, " " + c.average + " ");
  expect_at(7, 10, " Your best score was a " + number_field(c.best) + ".");
  expect_at(8, 10, " It was shot at " + c.best_course + "on " + c.best_date + ".");
  expect_at(10, 10, " Your worst score was a " + number_field(c.worst) + ".");
  expect_at(11, 10, " It was shot at " + c.worst_course + "on " + c.worst_date + ".");
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(h.text(15 + k, 10, 3), number_field(c.course_rounds[static_cast<std::size_t>(k)]))
        << k;
}

TEST_P(ReportFigures, PrintedSummaryShowsTheSame) {
  const FiguresCase& c = GetParam();
  Harness h;
  use_records(h, c.records);
  EXPECT_TRUE(run_report_menu(h, "P R"));
  const std::string& printed = h.printer_sink.bytes();
  const std::string tab15(14, ' ');
  const std::string expected_lines[] = {
      tab15 + "Total Rounds played this year : " + number_field(c.rounds_played) + "\r\n",
      tab15 + "Your average score is         : " + c.average + "  \r\n",
      tab15 + "Your best score was a " + number_field(c.best) + ".\r\n\r\n" + tab15 +
          "It was shot on " + c.best_date + "\r\n\r\n" + tab15 + "at " + c.best_course + ".\r\n",
      tab15 + "Your worst score was a " + number_field(c.worst) + ".\r\n\r\n" + tab15 +
          "It was shot on " + c.worst_date + "\r\n\r\n" + tab15 + "at " + c.worst_course + ".\r\n",
  };
  for (const std::string& expected : expected_lines)
    EXPECT_NE(printed.find(expected), std::string::npos) << expected;
}

INSTANTIATE_TEST_SUITE_P(FixtureFiles, ReportFigures, ::testing::ValuesIn(kFigures),
                         [](const ::testing::TestParamInfo<FiguresCase>& param_info) {
                           return param_info.param.name;
                         });

TEST(YearTotals, ACourseNameOfNoBuiltInCourseIsCountedInNoCourse) {
  const CourseTable courses = built_in_course_table();
  YearTotals totals;
  reset_year_totals(totals);
  RoundRecord stranger = round_of(1, 1, 40, 40);
  stranger.set_course_name("Maple Hollow");  // blank padded: the same name
  count_round(totals, stranger, courses);
  stranger.set_course_name("maple hollow");
  count_round(totals, stranger, courses);
  EXPECT_EQ(totals.rounds_counted, 2);
  EXPECT_EQ(first_five(totals.course_rounds), (std::array<long, 5>{1, 0, 0, 0, 0}));
}

TEST(YearTotals, ResetGivesTheStartValues) {
  const CourseTable courses = built_in_course_table();
  YearTotals totals;
  count_round(totals, round_of(2, 1, 50, 50), courses);
  reset_year_totals(totals);
  EXPECT_EQ(totals.rounds_counted, 0);
  EXPECT_EQ(totals.records_scanned, 0);
  EXPECT_EQ(totals.score_sum, 0);
  EXPECT_EQ(totals.best_score, 200);
  EXPECT_EQ(totals.best_course, "0");
  EXPECT_EQ(totals.worst_score, 0);
  EXPECT_EQ(totals.worst_date, "0");
  EXPECT_EQ(first_five(totals.course_rounds), (std::array<long, 5>{}));
}

TEST(YearTotals, AnAverageOfNoRoundsIsADivisionByZeroFailure) {
  YearTotals totals;
  reset_year_totals(totals);
  totals.records_scanned = 3;
  try {
    average_score_field(totals);
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::OtherFailure);
  }
}

TEST(YearTotals, AverageFieldRoundsHalfWayAwayFromZeroExactly) {
  struct Case {
    long long sum;
    long rounds;
    const char* field;
  };
  // 3249 / 40 is 81.225 exactly, which no binary real holds: worked out as a real it
  // falls just below the half.
  const Case cases[] = {{681, 8, " 85.13"},
                        {256, 3, " 85.33"},
                        {3249, 40, " 81.23"},
                        {17023, 200, " 85.12"},
                        {90, 1, " 90.00"}};
  for (const Case& c : cases) {
    YearTotals totals;
    totals.score_sum = c.sum;
    totals.rounds_counted = c.rounds;
    EXPECT_EQ(average_score_field(totals), c.field) << c.sum << "/" << c.rounds;
  }
}

}  // namespace
}  // namespace zelko::testing
