#pragma once

#include <array>
#include <string>

#include "data/course_table.h"
#include "data/round_record.h"

namespace zelko {

// The rounds of one kind (18-hole or nine-hole) as zelko stats counts them: how many, their
// sum, and the first of the lowest and of the highest totals.
struct RoundFigures {
  long rounds = 0;
  long long score_sum = 0;
  int best_score = 0;
  std::string best_course;
  std::string best_date;
  int worst_score = 0;
  std::string worst_course;
  std::string worst_date;
};

// The figures of one pass over the year data file, shared by the screen report and the
// printed report so that the two always agree.
struct YearTotals {
  long records_scanned = 0;  // deleted rounds included
  long rounds_counted = 0;   // undeleted rounds only
  long long score_sum = 0;
  int best_score = 200;
  std::string best_course = "0";  // 20 characters as stored, once a round is counted
  std::string best_date = "0";    // 10 characters as stored
  int worst_score = 0;
  std::string worst_course = "0";
  std::string worst_date = "0";
  std::array<long, kMostCourses> course_rounds{};  // in course order; a round of a course not in
                                                   // the table counts in no course
  // The rounds apart by their nines, for the summaries where zelko.toml exists; a round
  // without any score counts in neither.
  RoundFigures eighteen_hole;
  RoundFigures nine_hole;
};

void reset_year_totals(YearTotals& totals);

// Adds one undeleted round: its score, its course counter (the course the round was played
// at by the data layer's course_of_round; none when it names no course) and best and worst.
void count_round(YearTotals& totals, const RoundRecord& round, const CourseTable& courses);

// Called by count_round after the round is counted. The first round of the pass is both
// the best and the worst, whatever its total; later rounds replace them only when strictly
// lower or higher, so of equal totals the lowest record number stays.
void update_best_worst(YearTotals& totals, const RoundRecord& round);

// The average of the rounds in the six-character two-decimal field; "     -" without any.
std::string average_field_of(const RoundFigures& figures);

// The average score in the six-character two-decimal field. A pass without a single
// round has no average: that is a division by zero (Failure of kind OtherFailure).
std::string average_score_field(const YearTotals& totals);

}  // namespace zelko
