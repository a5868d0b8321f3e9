#include "keeper/ytd/year_totals.h"

#include "base/failure.h"
#include "base/numbers.h"
#include "data/round_holes.h"

namespace zelko {
namespace {

void take_best(YearTotals& totals, const RoundRecord& round) {
  totals.best_score = round.total;
  totals.best_course = round.course_text();
  totals.best_date = round.date_text();
}

void take_worst(YearTotals& totals, const RoundRecord& round) {
  totals.worst_score = round.total;
  totals.worst_course = round.course_text();
  totals.worst_date = round.date_text();
}

void count_apart(RoundFigures& figures, const RoundRecord& round) {
  ++figures.rounds;
  figures.score_sum += round.total;
  if (figures.rounds == 1 || round.total < figures.best_score) {
    figures.best_score = round.total;
    figures.best_course = round.course_text();
    figures.best_date = round.date_text();
  }
  if (figures.rounds == 1 || round.total > figures.worst_score) {
    figures.worst_score = round.total;
    figures.worst_course = round.course_text();
    figures.worst_date = round.date_text();
  }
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
  ++totals.rounds_counted;
  totals.score_sum += round.total;
  const int course = course_of_round(courses, round.course_text());
  if (course > 0) ++totals.course_rounds[static_cast<std::size_t>(course - 1)];
  update_best_worst(totals, round);
  const HolesPlayed played = holes_played(round.holes);
  if (played == HolesPlayed::Eighteen) count_apart(totals.eighteen_hole, round);
  if (is_nine_hole_round(played)) count_apart(totals.nine_hole, round);
}

void update_best_worst(YearTotals& totals, const RoundRecord& round) {
  const bool first_round = totals.rounds_counted == 1;
  if (first_round || round.total < totals.best_score) take_best(totals, round);
  if (first_round || round.total > totals.worst_score) take_worst(totals, round);
}

std::string average_score_field(const YearTotals& totals) {
  if (totals.rounds_counted <= 0)
    throw Failure(FailureKind::OtherFailure, "average of no rounds: division by zero");
  return average_of(totals.score_sum, totals.rounds_counted);
}

std::string average_field_of(const RoundFigures& figures) {
  if (figures.rounds <= 0) return "     -";
  return average_of(figures.score_sum, figures.rounds);
}

}  // namespace zelko
