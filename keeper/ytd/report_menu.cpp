#include "keeper/ytd/report_menu.h"

#include <string>

#include "keeper/ytd/print_report.h"
#include "keeper/ytd/screen_report.h"
#include "terminal/choices.h"
#include "terminal/drawing.h"

namespace zelko {
namespace {

void show_no_records(TextScreen& screen) {
  screen.set_colour(15, 1);
  screen.clear_screen();
  screen.put_line_at(10, 30, " No records found ! ");
  screen.pause_seconds(2);
}

void draw_menu_block(TextScreen& screen) {
  screen.set_colour(15, 4);
  const std::string blanks(29, ' ');
  for (int row = 1; row <= 7; ++row) screen.put_line_at(row, 25, blanks);
}

void draw_menu_texts(TextScreen& screen) {
  screen.set_colour(15, 4);
  draw_double_frame(screen, 1, 26, 7, 52);
  screen.put_line_at(2, 28, "Generate report on :");
  screen.put_line_at(3, 28, "(S)creen ");
  screen.put_line_at(4, 28, "(P)rinter");
  screen.put_line_at(6, 28, "(R)eturn to Main Menu");
  screen.set_colour(14, 4);
  screen.put_line_at(3, 28, "(S)");
  screen.put_line_at(4, 28, "(P)");
  screen.put_line_at(6, 28, "(R)");
}

}  // namespace

bool has_undeleted_round(Keeper& keeper) {
  bool found = false;
  scan_records(keeper, [&](const RoundRecord& record) {
    found = record.holds_round();
    return !found;
  });
  return found;
}

void report_menu(Keeper& keeper) {
  TextScreen& screen = keeper.ui.screen;
  reopen_year_file(keeper);
  // A file of deleted rounds only has nothing to report and no average to work out.
  if (record_count(keeper) == 0 || !has_undeleted_round(keeper)) {
    show_no_records(screen);
    return;
  }
  draw_menu_block(screen);
  const char choice = ask_for_choice(screen, "SPR", [&] { draw_menu_texts(screen); });
  if (choice == 'S') screen_report(keeper);
  if (choice == 'P') print_report(keeper);
}

}  // namespace zelko
