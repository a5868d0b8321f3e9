/*
 * Lists the rounds played at one course in three columns, a screen at a time. draw_round_list
 * paints the title and header, then list_rounds scans the records, filters them with
 * is_round_of_list and places each through a ListCell. The scan's callback returns true to go on
 * and false once the golfer declines another screen. The last round number shown goes back to the
 * caller as the limit for its prompt.
 */
#include "keeper/view/round_list.h"

#include <string>

#include "keeper/entry/course_box.h"
#include "terminal/choices.h"
#include "terminal/drawing.h"

namespace zelko {

namespace {

constexpr int kFirstListRow = 5;
constexpr int kLastListRow = 23;
constexpr int kFirstCellColumn = 3;
constexpr int kCellWidth = 27;
// The cells start at columns 3, 30 and 57 (3 + 2 * 27).
constexpr int kLastCellColumn = kFirstCellColumn + 2 * kCellWidth;
// The third column stops one row short, so a full screen holds 19 + 19 + 18 rounds.
constexpr int kLastRowOfLastColumn = 22;

void draw_title(TextScreen& screen, const CourseTable& courses, int course,
                const std::string& year) {
  screen.set_colour(15, 4);
  screen.move_to(1, 1);
  screen.put_text(blanks(kColumns));
  screen.move_to(1, 5);
  screen.put_line("   Scores shot at " + courses.name(course) + "during the " + year + " season ");
}

void draw_column_header(TextScreen& screen) {
  screen.move_to(3, 1);
  screen.put_line(
      " Rd #  Date Played  Score   Rd #  Date Played  Score   Rd #  Date Played  Score ");
}

// Where the next listed round is written.
struct ListCell {
  int row = kFirstListRow;
  int column = kFirstCellColumn;

  // Fills downwards: after row 23 of column 3 comes row 5 of column 30.
  void advance() {
    ++row;
    if (row > kLastListRow) {
      row = kFirstListRow;
      column += kCellWidth;
    }
  }
  // Holds after advance() has moved past the last cell: the 56th round goes to row 22 of column
  // 57, which leaves row at 23.
  bool screen_full() const { return column == kLastCellColumn && row > kLastRowOfLastColumn; }
};

// The offsets follow the header: in the first cell the number stands at column 3, the date at 8
// under "Date Played" and the total at 21 under "Score".
void draw_round(TextScreen& screen, const RoundRecord& round, const ListCell& at) {
  screen.move_to(at.row, at.column);
  screen.set_colour(14, 0);
  screen.put_number(round.round_number);
  screen.move_to(at.row, at.column + 5);
  screen.set_colour(15, 0);
  screen.put_text(round.date_text());
  screen.move_to(at.row, at.column + 18);
  screen.put_number(round.total);
}

void blank_list_area(TextScreen& screen) {
  screen.set_colour(0, 0);
  for (int row = kFirstListRow; row <= kLastListRow; ++row) {
    screen.move_to(row, 1);
    screen.put_text(blanks(kColumns));
  }
}

void draw_display_more_prompt(TextScreen& screen) {
  draw_hotkey_prompt(screen, 24, 54, "  (D)isplay more (Y/N) ?  ", 17, 7, 20, {56});
}

// After a full screen: true to go on with the next screen (Y), false to end the list (N).
bool wants_more(TextScreen& screen) {
  screen.beep();
  return ask_for_choice(screen, "YN", [&] { draw_display_more_prompt(screen); }) == 'Y';
}

// The text is 27 characters wide from column 54, enough to cover the 26 of the display-more prompt
// on the same row.
void draw_end_of_records(TextScreen& screen) {
  screen.move_to(24, 54);
  screen.set_colour(31, 1);
  screen.put_text("     END OF RECORDS !!     ");
}

// Lists the rounds of the course from record 1; returns the last round number shown.
long list_rounds(Keeper& keeper, int course) {
  long highest_listed = 0;
  ListCell at;
  scan_records(keeper, [&](const RoundRecord& record) {
    if (!is_round_of_list(record, keeper.data.courses(), course)) return true;
    draw_round(keeper.ui.screen, record, at);
    // Overwritten for each listed round, not compared, so it is the last number shown even if the
    // file's numbers are out of order.
    highest_listed = record.round_number;
    at.advance();
    if (at.screen_full()) {
      if (!wants_more(keeper.ui.screen)) return false;
      blank_list_area(keeper.ui.screen);
      // A fresh cell goes back to row 5, column 3, to match the blanked list area.
      at = ListCell{};
    }
    return true;
  });
  return highest_listed;
}

}  // namespace

// holds_round() is tested first, so the course text of a record without a round is not looked up.
bool is_round_of_list(const RoundRecord& record, const CourseTable& courses, int course) {
  return record.holds_round() && course_of_round(courses, record.course_text()) == course;
}

std::optional<int> choose_view_course(TextScreen& screen, const CourseTable& courses) {
  return choose_course_in_box(screen, courses, kViewCourseBox);
}

long draw_round_list(Keeper& keeper, int course) {
  TextScreen& screen = keeper.ui.screen;
  screen.set_colour(15, 0);
  screen.clear_screen();
  draw_title(screen, keeper.data.courses(), course, keeper.data.year_in_use);
  draw_column_header(screen);
  const long highest_listed = list_rounds(keeper, course);
  draw_end_of_records(screen);
  return highest_listed;
}

}  // namespace zelko
