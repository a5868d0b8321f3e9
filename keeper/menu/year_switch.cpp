/*
 * Asks for a year in a box drawn over the main menu and makes it the year in use. switch_year
 * takes an entry from ask_year, which repeats its prompt until is_acceptable_year_entry agrees,
 * then stores the entry, reads it back and opens the matching data file. The year reaches the rest
 * of the program through YEAR.CFG and not straight from the typed text.
 */
#include "keeper/menu/year_switch.h"

#include <string>

#include "base/numbers.h"
#include "terminal/drawing.h"

namespace zelko {
namespace {

// The blanks span columns 40 to 73 (40 + 34 - 1), one more on each side than the frame's 41 to 72.
void draw_year_box_background(TextScreen& screen) {
  screen.set_colour(0, 7);
  const std::string blanks(34, ' ');
  for (int row = 1; row <= 5; ++row) {
    screen.move_to(row, 40);
    screen.put_text(blanks);
  }
}

void draw_year_box_frame(TextScreen& screen) {
  screen.set_colour(0, 7);
  draw_double_frame(screen, 1, 41, 5, 72);
}

void show_refusal(TextScreen& screen) {
  screen.move_to(3, 64);
  screen.set_colour(0, 7);
  screen.put_text(std::string(5, ' '));
  screen.beep();
  const std::string blanks21(21, ' ');
  for (const char* message : {" Not a valid year ! ", " Please try again ! "}) {
    screen.move_to(4, 47);
    screen.set_colour(15, 4);
    screen.put_line(message);
    screen.pause_seconds(1);
    screen.move_to(4, 47);
    screen.set_colour(0, 7);
    screen.put_text(blanks21);
  }
}

std::string ask_year(Keeper& keeper) {
  TextScreen& screen = keeper.ui.screen;
  draw_year_box_background(screen);
  for (;;) {
    draw_year_box_frame(screen);
    screen.move_to(2, 42);
    screen.set_colour(0, 7);
    screen.put_line(" Enter year you wish to use : ");
    screen.move_to(3, 42);
    screen.put_text(" ( ");
    screen.put_text(keeper.ui.clock.year_text());
    screen.put_line(" or ? ) ");
    screen.move_to(3, 63);
    screen.set_colour(4, 7);
    std::string entry = screen.read_entry(" ");
    if (is_acceptable_year_entry(entry)) return entry;
    show_refusal(screen);
  }
}

}  // namespace

bool is_acceptable_year_entry(const std::string& entry) {
  // The digits first: an entry such as 1e99 is refused, not read as an overflowing number.
  // Only the first four characters become the year, so only they must be digits.
  return is_four_digit_year(std::string_view(entry).substr(0, 4)) &&
         number_value(entry) >= kLowestYear;
}

void switch_year(Keeper& keeper) {
  const std::string entry = ask_year(keeper);
  TextScreen& screen = keeper.ui.screen;
  screen.move_to(4, 63);
  screen.set_colour(15, 4);
  screen.put_line("  OK !  ");
  screen.pause_seconds(1);
  // The order matters: read_year_in_use sets year_in_use from what was just stored, and
  // open_year_file depends on that year.
  write_year_in_use(keeper, entry);
  read_year_in_use(keeper);
  close_year_file(keeper);
  open_year_file(keeper);
}

}  // namespace zelko
