#include "keeper/ytd/screen_report.h"

#include <string>
#include <vector>

#include "terminal/choices.h"
#include "terminal/drawing.h"

namespace zelko {
namespace {

constexpr int kFirstListRow = 4;
constexpr int kLastListRow = 23;
// Rows 4 to 25 turn black; the title bar and row 2 stay.
void blacken_lower_screen(TextScreen& screen) {
  screen.set_colour(0, 0);
  for (int row = 4; row <= 25; ++row) screen.put_text_at(row, 1, blanks(kColumns));
}

void draw_report_heading(Keeper& keeper) {
  TextScreen& screen = keeper.ui.screen;
  screen.set_colour(0, 0);
  screen.clear_screen();
  screen.move_to(1, 1);
  screen.set_colour(15, 1);
  screen.put_line(blanks(kColumns));
  screen.move_to(1, 1);
  screen.put_text(" ZELKO GOLFER YEAR TO DATE REPORT FOR ");
  screen.put_line(keeper.data.year_in_use);
  screen.move_to(2, 1);
  screen.set_colour(15, 4);
  screen.put_line(blanks(kColumns));
  screen.put_line_at(
      2, 1, " COURSE PLAYED          DATE PLAYED       FRONT TOTAL  BACK TOTAL  TOTAL SCORE");
}

void show_round_line(TextScreen& screen, int row, const RoundRecord& round) {
  screen.set_colour(14, 0);
  screen.put_line_at(row, 2, round.course_text());
  screen.put_line_at(row, 25, round.date_text());
  screen.put_number_at(row, 47, round.front_total);
  screen.put_number_at(row, 59, round.back_total);
  screen.put_number_at(row, 72, round.total);
}

void wait_for_summary_key(TextScreen& screen) {
  wait_on_bottom_bar(screen, " End of Records........Hit any key for SUMMARY REPORT", 15, 4);
}

void show_summary_title_rows(TextScreen& screen, const YearTotals& totals) {
  screen.move_to(2, 1);
  screen.set_colour(15, 4);
  screen.put_line(blanks(kColumns));
  screen.put_line_at(2, 1, " SUMMARY PAGE ");
  screen.move_to(3, 1);
  screen.set_colour(1, 7);
  screen.put_line(blanks(kColumns));
  screen.put_text_at(3, 10, " Rounds played : ");
  screen.put_number(static_cast<double>(totals.records_scanned));
  screen.put_line("");
}

void show_round_highlight(TextScreen& screen, int row, std::string_view label, int score,
                          const std::string& course, const std::string& date) {
  screen.put_text_at(row, 10, label);
  screen.put_number(score);
  screen.put_line(".");
  screen.put_text_at(row + 1, 10, " It was shot at ");
  screen.put_text(course);
  screen.put_text("on ");
  screen.put_text(date);
  screen.put_line(".");
}

void show_highlights_heading(TextScreen& screen) {
  screen.set_colour(15, 1);
  screen.put_line_at(5, 10, " SCORE HIGHLIGHTS ");
  screen.set_colour(15, 0);
}

// The best round in bright white, then the worst in light red, of all the year's rounds or
// of its 18-hole rounds alone.
void show_best_and_worst(TextScreen& screen, const RoundFigures& figures) {
  show_round_highlight(screen, 7, " Your best score was a ", figures.best_score,
                       figures.best_course, figures.best_date);
  screen.set_colour(12, 0);
  show_round_highlight(screen, 10, " Your worst score was a ", figures.worst_score,
                       figures.worst_course, figures.worst_date);
}

// Where zelko.toml exists rows 3 and 4 count the 18-hole and the nine-hole rounds apart, as
// zelko stats does, each with its average.
void show_rounds_apart(TextScreen& screen, const YearTotals& totals) {
  screen.set_colour(1, 7);
  screen.put_line_at(3, 1, blanks(kColumns));
  screen.put_text_at(3, 10, " 18-hole rounds   : ");
  screen.put_number(static_cast<double>(totals.eighteen_hole.rounds_counted));
  screen.put_line_at(3, 45, "Average score: ");
  screen.put_text_at(3, 61, " " + average_field_of(totals.eighteen_hole) + " ");
  screen.put_line_at(4, 1, blanks(kColumns));
  screen.put_text_at(4, 10, " Nine-hole rounds : ");
  screen.put_number(static_cast<double>(totals.nine_hole.rounds_counted));
  screen.put_line_at(4, 45, "Average score: ");
  screen.put_text_at(4, 61, " " + average_field_of(totals.nine_hole) + " ");
  if (totals.nine_hole.rounds_counted > 0) {
    screen.put_text_at(4, 69, "Best");
    screen.put_number(totals.nine_hole.best_score);
  }
}

// The best and worst of the 18-hole rounds, under the highlights heading.
void show_eighteen_hole_highlights(TextScreen& screen, const RoundFigures& rounds) {
  show_highlights_heading(screen);
  if (rounds.rounds_counted == 0) {
    screen.put_line_at(7, 10, " No 18-hole round this year. ");
    return;
  }
  show_best_and_worst(screen, rounds);
}

// More courses than rows 15 to 19 hold: the courses played, in two columns of rows 15 to
// 20; a last cell tells how many more were played when they do not all fit.
void show_courses_played(TextScreen& screen, const CourseTable& courses, const YearTotals& totals) {
  constexpr int kRows = 6;
  constexpr int kCells = 2 * kRows;
  std::vector<int> played;
  for (int course = 1; course <= courses.course_count(); ++course)
    if (totals.course_rounds.at(static_cast<std::size_t>(course - 1)) > 0) played.push_back(course);
  const bool all_fit = played.size() <= static_cast<std::size_t>(kCells);
  for (int cell = 0; cell < kCells && static_cast<std::size_t>(cell) < played.size(); ++cell) {
    const int row = 15 + cell % kRows;
    const int col = cell < kRows ? 10 : 45;
    if (!all_fit && cell == kCells - 1) {
      screen.put_text_at(
          row, col, " ... and " + std::to_string(played.size() - kCells + 1) + " more courses ");
      break;
    }
    const int course = played.at(static_cast<std::size_t>(cell));
    screen.put_number_at(
        row, col,
        static_cast<double>(totals.course_rounds.at(static_cast<std::size_t>(course - 1))));
    screen.put_text("at ");
    screen.put_text(courses.name(course));
  }
}

void show_course_selection(Keeper& keeper, const YearTotals& totals) {
  TextScreen& screen = keeper.ui.screen;
  screen.set_colour(15, 1);
  screen.put_line_at(13, 10, " COURSE SELECTION SUMMARY ");
  screen.set_colour(15, 0);
  const CourseTable& courses = keeper.data.courses();
  if (courses.course_count() > kBuiltInCourses) show_courses_played(screen, courses, totals);
  for (int course = 1;
       course <= courses.course_count() && courses.course_count() <= kBuiltInCourses; ++course) {
    const long rounds = totals.course_rounds[static_cast<std::size_t>(course - 1)];
    screen.put_number_at(14 + course, 10, static_cast<double>(rounds));
    screen.put_text(" rounds recorded at ");
    screen.put_line(courses.name(course));
  }
  screen.set_colour(12, 0);
  if (keeper.data.checks_entries) {
    screen.put_line_at(21, 10, " NOTE: Rounds recorded count the nine-hole rounds too, and ");
    screen.put_line_at(22, 10, "       no deleted round. ");
    return;
  }
  screen.put_line_at(21, 10, " NOTE: Rounds played will not equal Rounds recorded if you ");
  screen.put_line_at(22, 10, "       have deleted any scores in the DATA file. ");
}

void wait_for_menu_key(TextScreen& screen) {
  wait_on_bottom_bar(screen, " End of SUMMARY REPORT........Hit any key to return to Main Menu ", 1,
                     7);
}

}  // namespace

void screen_report(Keeper& keeper) {
  YearTotals totals;
  reset_year_totals(totals);
  int list_row = kFirstListRow;
  reopen_year_file(keeper);
  draw_report_heading(keeper);
  bool returned = false;  // R at a "View more" bar: no summary
  scan_records(keeper, [&](const RoundRecord& record) {
    if (record.holds_round()) {
      show_round_line(keeper.ui.screen, list_row, record);
      count_round(totals, record, keeper.data.courses());
      ++list_row;
    }
    ++totals.records_scanned;
    if (list_row > kLastListRow) {
      returned = !view_more_prompt(keeper.ui.screen);
      if (returned) return false;
      list_row = kFirstListRow;
    }
    return true;
  });
  if (returned) return;
  show_summary_page(keeper, totals);
}

bool view_more_prompt(TextScreen& screen) {
  draw_command_bar(
      screen, 25, " (V)iew more scores                                      (R)eturn to Main Menu ",
      15, 4, 14, {2, 58});
  if (wait_for_choice(screen, "RV") == 'R') return false;
  blacken_lower_screen(screen);
  return true;
}

void show_summary_page(Keeper& keeper, const YearTotals& totals) {
  TextScreen& screen = keeper.ui.screen;
  wait_for_summary_key(screen);
  blacken_lower_screen(screen);
  show_summary_title_rows(screen, totals);
  if (keeper.data.checks_entries) {
    show_rounds_apart(screen, totals);
    show_eighteen_hole_highlights(screen, totals.eighteen_hole);
  } else {
    const std::string average = average_score_field(totals);
    screen.put_line_at(3, 45, "Average score: ");
    screen.put_text_at(3, 61, " " + average + " ");
    show_highlights_heading(screen);
    show_best_and_worst(screen, totals);
  }
  show_course_selection(keeper, totals);
  wait_for_menu_key(screen);
}

}  // namespace zelko
