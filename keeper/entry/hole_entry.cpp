#include "keeper/entry/hole_entry.h"

#include <cmath>
#include <string_view>

#include "base/numbers.h"
#include "data/round_holes.h"
#include "keeper/entry/date_and_course.h"
#include "terminal/choices.h"

namespace zelko {

namespace {

// Where one nine stands on the screen and what its lines say.
struct NineLayout {
  int first_hole;
  int entry_col;   // the one-blank prompt; the typed text starts a column further on
  int row_offset;  // the row of hole h is h + row_offset
  int total_col;   // rows 15 and 17
  std::string_view first_total_label;
  std::string_view corrected_total_label;
};

constexpr NineLayout kFrontNine{
    1, 10, 4, 1, " Your FRONT NINE score was ", " Your corrected FRONT NINE score is "};
constexpr NineLayout kBackNine{
    10, 50, -5, 40, " Your BACK NINE score was ", " Your corrected BACK NINE score is "};

void label_holes(TextScreen& screen, HoleEntry& entry, int first_hole, int col, int row_offset) {
  for (int h = first_hole; h < first_hole + 9; ++h) {
    screen.move_to(h + row_offset, col);
    screen.put_text("HOLE ");
    screen.put_number(h);
    screen.put_line("");
    entry.typed(h).clear();
  }
}

void set_up_front_nine(Keeper& keeper, HoleEntry& entry, const RoundRecord& round) {
  TextScreen& screen = keeper.ui.screen;
  entry.correction_answer = 0;
  screen.set_colour(15, 0);
  screen.clear_screen();
  screen.move_to(1, 1);
  screen.set_colour(15, 4);
  screen.put_line(blanks(kColumns));
  screen.move_to(1, 1);
  screen.put_text(" Ready to enter score from ");
  screen.put_text(round.course_text());
  screen.put_text("    Date Played : ");
  screen.put_text(round.date_text());
  screen.put_line(" ");
  draw_return_hint(screen);
  entry.nine_total = 0;
  screen.move_to(3, 1);
  screen.set_colour(15, 0);
  screen.put_line(" Please enter your FRONT NINE scores below ");
  label_holes(screen, entry, 1, 2, 4);
}

// The front nine stays on the left half; only the header on row 3 is replaced.
void set_up_back_nine(Keeper& keeper, HoleEntry& entry) {
  TextScreen& screen = keeper.ui.screen;
  screen.move_to(3, 1);
  screen.set_colour(15, 0);
  screen.put_line(std::string(50, ' '));
  entry.nine_total = 0;
  entry.correction_answer = 0;
  screen.move_to(3, 40);
  screen.set_colour(4, 0);
  screen.put_line(" Now enter your BACK NINE scores below ");
  label_holes(screen, entry, 10, 41, -5);
}

bool is_correction_pass(const HoleEntry& entry) {
  return entry.correction_answer == 'Y';
}

// A new entry shorter than the one it replaces would leave the old one's last characters
// on the screen, showing a score that does not count; they are blanked.
void blank_left_over_echo(TextScreen& screen, const NineLayout& nine, int hole,
                          const std::string& typed, const std::string& previous) {
  if (typed.size() >= previous.size()) return;
  screen.move_to(hole + nine.row_offset, nine.entry_col + 1 + static_cast<int>(typed.size()));
  screen.put_text(std::string(previous.size() - typed.size(), ' '));
}

// One pass over the nine holes; false when R was typed at a hole.
bool enter_pass(TextScreen& screen, HoleEntry& entry, const NineLayout& nine) {
  if (is_correction_pass(entry)) show_correction_line(screen);
  for (int h = nine.first_hole; h < nine.first_hole + 9; ++h) {
    const std::string previous = entry.typed(h);
    screen.move_to(h + nine.row_offset, nine.entry_col);
    std::string typed = screen.read_entry(" ");
    if (is_return_entry(typed)) return false;
    if (typed.empty())
      typed = previous;
    else
      blank_left_over_echo(screen, nine, h, typed, previous);
    entry.typed(h) = typed;
    entry.value(h) = number_value(typed);
    entry.nine_total = checked_sum(entry.nine_total, entry.value(h));
  }
  return true;
}

void show_nine_total(TextScreen& screen, const HoleEntry& entry, const NineLayout& nine) {
  if (!is_correction_pass(entry)) {
    screen.move_to(15, nine.total_col);
    screen.set_colour(15, 0);
    screen.put_text(nine.first_total_label);
    screen.put_number(entry.nine_total);
    screen.put_line("");
  } else {
    screen.move_to(17, nine.total_col);
    screen.set_colour(4, 0);
    screen.put_text(nine.corrected_total_label);
    screen.put_number(entry.nine_total);
    screen.put_line(" ");
  }
}

}  // namespace

void show_correction_line(TextScreen& screen) {
  screen.move_to(22, 10);
  screen.set_colour(15, 4);
  screen.put_line(" Press <CR> to accept value or enter new value and press <CR>  ");
}

char ask_for_corrections(TextScreen& screen) {
  return ask_for_choice(screen, "YN", [&] {
    screen.move_to(20, 22);
    screen.set_colour(15, 0);
    screen.put_line(" Do you wish to make corrections (Y/N) ? ");
  });
}

void wipe_question_rows(TextScreen& screen) {
  screen.move_to(20, 20);
  screen.set_colour(15, 0);
  screen.put_line(std::string(50, ' '));
  screen.move_to(22, 10);
  screen.put_line(std::string(70, ' '));
}

NineResult enter_nine(Keeper& keeper, HoleEntry& entry, int first_hole, const EnteredRound& round) {
  TextScreen& screen = keeper.ui.screen;
  const NineLayout& nine = first_hole == 1 ? kFrontNine : kBackNine;
  if (first_hole == 1)
    set_up_front_nine(keeper, entry, round.record);
  else
    set_up_back_nine(keeper, entry);

  for (;;) {
    if (!enter_pass(screen, entry, nine)) return NineResult::Escape;
    show_nine_total(screen, entry, nine);
    entry.correction_answer = ask_for_corrections(screen);
    entry.nine_total = 0;
    wipe_question_rows(screen);
    if (entry.correction_answer == 'N') return NineResult::Done;
  }
}

bool entered_nine_played(const HoleEntry& entry, int first_hole) {
  for (int h = first_hole; h < first_hole + 9; ++h)
    if (std::fabs(entry.value(h)) > 0.5F) return true;  // rounds to a score other than 0
  return false;
}

void store_hole_scores(const HoleEntry& entry, RoundRecord& round) {
  store_entered_scores(round, entry.score_value);
}

}  // namespace zelko
