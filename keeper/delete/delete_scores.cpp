#include "keeper/delete/delete_scores.h"

#include <optional>
#include <string>

#include "base/numbers.h"
#include "terminal/choices.h"
#include "terminal/drawing.h"

namespace zelko {

namespace {

constexpr int kFirstListRow = 4;
constexpr int kLastListRow = 23;
constexpr int kLeftBlock = 2;
constexpr int kRightBlock = 42;
// The right block stops one row short: row 23 of that half carries the page prompt.
constexpr int kLastRightBlockRow = 22;

const std::string kBlankField(3, ' ');

void draw_title_bar(TextScreen& screen) {
  screen.move_to(1, 1);
  screen.set_colour(15, 1);
  screen.put_text(blanks(kColumns));
  draw_hotkey_prompt(screen, 1, 30, " (Enter RD # or (R) to Return to MAIN MENU.)", 15, 1, 30,
                     {46});
  screen.move_to(1, 1);
  screen.set_colour(15, 1);
  screen.put_text(" Delete which ROUND ? ");
}

void draw_column_header(TextScreen& screen) {
  screen.move_to(2, 1);
  screen.set_colour(1, 7);
  screen.put_line(blanks(kColumns));
  screen.move_to(2, 1);
  screen.put_line(
      " RD #   COURSE PLAYED   PLAY DATE SCORE  RD #   COURSE PLAYED   PLAY DATE SCORE");
}

void draw_round_line(TextScreen& screen, const RoundRecord& round, int row, int column) {
  screen.move_to(row, column);
  screen.set_colour(15, 0);
  screen.put_number(round.round_number);
  screen.move_to(row, column + 5);
  screen.set_colour(14, 0);
  screen.put_line(round.course_text());
  // The date covers the last two positions of the course name.
  screen.move_to(row, column + 23);
  screen.set_colour(15, 0);
  screen.put_line(round.date_text());
  screen.move_to(row, column + 34);
  screen.set_colour(14, 0);
  screen.put_number(round.total);
}

void blacken_list_area(TextScreen& screen) {
  screen.set_colour(0, 0);
  for (int row = kFirstListRow; row <= kLastListRow; ++row) {
    screen.move_to(row, 1);
    screen.put_line(blanks(kColumns));
  }
}

// Where the next line of the list goes.
struct ListPosition {
  int row = kFirstListRow;
  int list_column = kLeftBlock;
};

// Writes the undeleted rounds page by page, until the last record or until D at a page
// prompt.
void list_rounds(Keeper& keeper) {
  ListPosition at;
  scan_records(keeper, [&](const RoundRecord& record) {
    if (record.round_number <= 0) return true;
    draw_round_line(keeper.ui.screen, record, at.row, at.list_column);
    ++at.row;
    if (at.row > kLastRightBlockRow && at.list_column == kRightBlock) {
      if (delete_page_prompt(keeper.ui.screen) == PageAnswer::DeleteScore) return false;
      at = ListPosition{};
    }
    if (at.row > kLastListRow) at = ListPosition{kFirstListRow, kRightBlock};
    return true;
  });
}

void show_end_of_records(TextScreen& screen) {
  screen.move_to(24, 59);
  screen.set_colour(31, 1);
  screen.put_text("  END OF RECORDS !!   ");
}

// The round to delete, or nothing when the golfer typed R to go back to the main menu.
std::optional<long> read_round_to_delete(Keeper& keeper) {
  TextScreen& screen = keeper.ui.screen;
  for (;;) {
    screen.move_to(1, 23);
    screen.set_colour(1, 7);
    screen.put_line(kBlankField);
    // The one-blank prompt stands on column 22, so the typed text echoes from column 23.
    screen.move_to(1, 22);
    screen.set_colour(1, 7);
    const std::string entry = screen.read_entry(" ");
    if (is_return_entry(entry)) return std::nullopt;
    const double value = number_value(entry);
    if (value >= 1 && value <= static_cast<double>(record_count(keeper)))
      return round_half_even(value);
    screen.beep();
    screen.move_to(1, 23);
    screen.put_line(kBlankField);
  }
}

bool asks_for_another(TextScreen& screen) {
  return ask_for_choice(screen, "YN", [&] {
           screen.move_to(1, 1);
           screen.set_colour(15, 1);
           screen.put_line(
               " Delete another (Y/N) ?                                                   ");
         }) == 'Y';
}

std::string without_trailing_blanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Where zelko.toml exists: the round to delete is named and must be confirmed with Y.
bool confirms_deletion(TextScreen& screen, const RoundRecord& round) {
  std::string question = " Delete round " + std::to_string(round.round_number) + ", " +
                         without_trailing_blanks(round.date_text()) + ", " +
                         without_trailing_blanks(round.course_text()) + ", " +
                         std::to_string(round.total) + "? (Y/N) ";
  question.resize(kColumns, ' ');
  return ask_for_choice(screen, "YN", [&] {
           screen.set_colour(15, 1);
           screen.put_text_at(1, 1, question);
         }) == 'Y';
}

void show_undelete_note(TextScreen& screen, long n) {
  screen.set_colour(15, 1);
  screen.put_text_at(25, 1, blanks(kColumns));
  screen.put_text_at(25, 1,
                     " Round " + std::to_string(n) + " deleted: zelko undelete brings it back ");
}

// The checked deletion: a number that holds no round rings the bell and is asked again; a
// round is deleted only after Y at its question, and the golfer is told how to bring it back.
// False when the golfer typed R.
bool delete_checked_round(Keeper& keeper) {
  TextScreen& screen = keeper.ui.screen;
  for (;;) {
    const std::optional<long> n = read_round_to_delete(keeper);
    if (!n) return false;
    const RoundRecord round = read_record(keeper, *n);
    if (!round.holds_round()) {
      screen.beep();
      continue;
    }
    if (confirms_deletion(screen, round)) {
      delete_round(keeper, *n);
      show_undelete_note(screen, *n);
    }
    return true;
  }
}

// One pass: the screen, the list, the entry and the deletion. Returns false when the
// golfer typed R instead of a round number.
bool delete_one_round(Keeper& keeper) {
  TextScreen& screen = keeper.ui.screen;
  screen.set_colour(15, 0);
  screen.clear_screen();
  reopen_year_file(keeper);
  draw_title_bar(screen);
  draw_column_header(screen);
  list_rounds(keeper);
  show_end_of_records(screen);
  if (keeper.data.checks_entries) return delete_checked_round(keeper);
  const std::optional<long> round = read_round_to_delete(keeper);
  if (!round) return false;
  delete_round(keeper, *round);
  return true;
}

}  // namespace

PageAnswer delete_page_prompt(TextScreen& screen) {
  screen.beep();
  draw_hotkey_prompt(screen, 23, 43, " (N)ext page ?   (D)elete a score ? ", 15, 1, 14, {44, 60});
  if (wait_for_choice(screen, "ND") == 'D') return PageAnswer::DeleteScore;
  blacken_list_area(screen);
  return PageAnswer::NextPage;
}

void delete_round(Keeper& keeper, long n) {
  RoundRecord round = read_record(keeper, n);
  round.round_number = 0;
  write_record(keeper, n, round, ChangeKind::Delete);
}

void delete_scores(Keeper& keeper) {
  while (delete_one_round(keeper) && asks_for_another(keeper.ui.screen)) {
  }
}

}  // namespace zelko
