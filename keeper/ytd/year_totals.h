#pragma once

#include <array>
#include <string>

#include "data/course_table.h"
#include "data/round_record.h"

namespace zelko {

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
  std::array<long, kCourses> course_rounds{};  // in course order; a round of a course not in
                                               // the table counts in no course
};

void reset_year_totals(YearTotals& totals);

// Adds one undeleted round: its score, its course counter (the course the round was played
// at by the data layer's course_of_round; none when it names no course) and best and worst.
void count_round(YearTotals& totals, const RoundRecord& round, const CourseTable& courses);

// Called by count_round after the round is counted. The first round of the pass is both
// the best and the worst, whatever its total; later rounds replace them only when strictly
// lower or higher, so of equal totals the lowest record number stays.
void update_best_worst(YearTotals& totals, const RoundRecord& round);

// The average score in the six-character two-decimal field. A pass without a single
// round has no average: that is a division by zero (Failure of kind OtherFailure).
std::string average_score_field(const YearTotals& totals);

}  // namespace zelko
