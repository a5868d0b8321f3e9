#pragma once

#include <array>
#include <string>

#include "data/course_table.h"
#include "data/round_record.h"

namespace zelko {

// Rounds counted as the year-to-date reports count them: how many, their sum, and the first
// of the lowest and of the highest totals, with the course and date of each.
struct RoundFigures {
  long rounds_counted = 0;  // undeleted rounds only
  long long score_sum = 0;
  int best_score = 200;
  std::string best_course = "0";  // 20 characters as stored, once a round is counted
  std::string best_date = "0";    // 10 characters as stored
  int worst_score = 0;
  std::string worst_course = "0";
  std::string worst_date = "0";
};

// The figures of one pass over the year data file, shared by the screen report and the
// printed report so that the two always agree: those of all its rounds, and beside them
// the records read and each course's rounds.
struct YearTotals : RoundFigures {
  long records_scanned = 0;                        // deleted rounds included
  std::array<long, kMostCourses> course_rounds{};  // in course order; a round of a course not in
                                                   // the table counts in no course
  // The rounds apart by their nines, for the summaries where zelko.toml exists; a round
  // without any score counts in neither.
  RoundFigures eighteen_hole;
  RoundFigures nine_hole;
};

void reset_year_totals(YearTotals& totals);

// Adds one undeleted round: to the figures of all rounds and of its kind, and to its course
// counter (the course the round was played at by the data layer's course_of_round; none
// when it names no course).
void count_round(YearTotals& totals, const RoundRecord& round, const CourseTable& courses);

// Called for each figures a round is counted in, after its count and sum. The first round
// is both the best and the worst, whatever its total; later rounds replace them only when
// strictly lower or higher, so of equal totals the lowest record number stays.
void update_best_worst(RoundFigures& figures, const RoundRecord& round);

// The average of the rounds in the six-character two-decimal field; "     -" without any.
std::string average_field_of(const RoundFigures& figures);

// The average score in the six-character two-decimal field. Figures without a single round
// have no average: that is a division by zero (Failure of kind OtherFailure).
std::string average_score_field(const RoundFigures& figures);

}  // namespace zelko
