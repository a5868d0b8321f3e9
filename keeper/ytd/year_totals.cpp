#include "keeper/ytd/year_totals.h"

#include "base/failure.h"
#include "base/numbers.h"
#include "data/round_holes.h"

namespace zelko {
namespace {

void count_in(RoundFigures& figures, const RoundRecord& round) {
  ++figures.rounds_counted;
  figures.score_sum += round.total;
  update_best_worst(figures, round);
}

std::string average_of(long long sum, long rounds) {
  // In whole hundredths, so an average exactly half-way at the third decimal always goes
  // away from zero (681 over 8 gives 85.13).
  const long long hundredths = divide_half_away(100 * sum, rounds);
  return average_field(static_cast<double>(hundredths) / 100.0);
}

}  // namespace

void reset_year_totals(YearTotals& totals) {
  totals = YearTotals{};
}

void count_round(YearTotals& totals, const RoundRecord& round, const CourseTable& courses) {
  count_in(totals, round);
  const int course = course_of_round(courses, round.course_text());
  if (course > 0) ++totals.course_rounds[static_cast<std::size_t>(course - 1)];
  const HolesPlayed played = holes_played(round.holes);
  if (played == HolesPlayed::Eighteen) count_in(totals.eighteen_hole, round);
  if (is_nine_hole_round(played)) count_in(totals.nine_hole, round);
}

void update_best_worst(RoundFigures& figures, const RoundRecord& round) {
  const bool first_round = figures.rounds_counted == 1;
  if (first_round || round.total < figures.best_score) {
    figures.best_score = round.total;
    figures.best_course = round.course_text();
    figures.best_date = round.date_text();
  }
  if (first_round || round.total > figures.worst_score) {
    figures.worst_score = round.total;
    figures.worst_course = round.course_text();
    figures.worst_date = round.date_text();
  }
}

std::string average_score_field(const RoundFigures& figures) {
  if (figures.rounds_counted <= 0)
    throw Failure(FailureKind::OtherFailure, "average of no rounds: division by zero");
  return average_of(figures.score_sum, figures.rounds_counted);
}

std::string average_field_of(const RoundFigures& figures) {
  if (figures.rounds_counted <= 0) return "     -";
  return average_of(figures.score_sum, figures.rounds_counted);
}

}  // namespace zelko
