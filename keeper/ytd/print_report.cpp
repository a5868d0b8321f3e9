/*
 * Prints the year-to-date report: pages listing the rounds, then a summary page. print_report
 * repeats print_one_copy for as long as another copy is asked for. Each copy starts from fresh
 * YearTotals, fills them during a single scan of the reopened year file while the round lines are
 * being printed, and hands them to the screen totals and the summary. The summary therefore has to
 * come after the scan. Its layout depends on checks_entries, which decides whether 18-hole and
 * nine-hole rounds are reported apart.
 */
#include "keeper/ytd/print_report.h"

#include <string>

#include "terminal/choices.h"
#include "terminal/drawing.h"

namespace zelko {
namespace {

// The page header takes 8 lines, so a full page uses 48 and stays within the page length of 65
// that print_page_header sets.
constexpr long kRoundsPerPage = 40;
const std::string kRuleLine(79, '_');

// The tab stops match the heading in print_page_header: the date starts at column 22, right under
// "DATE PLAYED", and the scores at 42, 57 and 73 fall under their own headings. Moving one means
// changing the heading too.
void print_round_line(PrinterPort& printer, const RoundRecord& round) {
  printer.lp_text(round.course_text());
  printer.lp_tab(22);
  printer.lp_text(round.date_text());
  printer.lp_tab(42);
  printer.lp_number(round.front_total);
  printer.lp_tab(57);
  printer.lp_number(round.back_total);
  printer.lp_tab(73);
  printer.lp_number(round.total);
  printer.lp_line();
}

PrintoutDescription report_description(const Keeper& keeper) {
  return {"Year-to-date report " + keeper.data.year_in_use,
          "ytd-report-" + keeper.data.year_in_use};
}

void print_one_copy(Keeper& keeper) {
  keeper.ui.printer.begin_printout(report_description(keeper));
  YearTotals totals;
  reset_year_totals(totals);
  // Opened again for each copy, so a later copy is read from the file as it then stands.
  reopen_year_file(keeper);
  print_page_header(keeper);
  scan_records(keeper, [&](const RoundRecord& record) {
    if (record.holds_round()) {
      print_round_line(keeper.ui.printer, record);
      count_round(totals, record, keeper.data.courses());
      // Tested only after a round was printed. Outside this branch, a deleted record following
      // round 40 would find the count still at 40 and start another page.
      if (totals.rounds_counted % kRoundsPerPage == 0) {
        keeper.ui.printer.lp_form_feed();
        print_page_header(keeper);
      }
    }
    // Counts deleted records as well, unlike rounds_counted; show_print_totals relies on the
    // difference.
    ++totals.records_scanned;
    return true;
  });
  show_print_totals(keeper.ui.screen, totals);
  // Ends the last list page so that the summary starts on a page of its own.
  keeper.ui.printer.lp_form_feed();
  print_summary_page(keeper, totals);
  keeper.ui.printer.end_printout();
}

// The bar after a copy: true for another copy, false to return.
bool wants_another_copy(TextScreen& screen) {
  return ask_for_choice(screen, "PR", [&] {
           draw_command_bar(
               screen, 25,
               " (P)rint another copy                                   (R)eturn to MAIN MENU ", 15,
               4, 14, {2, 57});
         }) == 'P';
}

void print_tabbed_line(PrinterPort& printer, int col, std::string_view text) {
  printer.lp_tab(col);
  printer.lp_line(text);
}

// The label in its 31-character field between 14 blanks and the number field.
std::string average_line(const std::string& average) {
  std::string label = "Your average score is         :";
  // Fixes the label's width whatever its text, so the average begins after 14 + 31 + 1 = 46
  // characters.
  label.resize(31, ' ');
  return std::string(14, ' ') + label + " " + average + "  ";
}

// Takes five lines, blank ones included; the line count in print_eighteen_hole_highlights depends
// on this.
void print_round_highlight(PrinterPort& printer, std::string_view label, int score,
                           const std::string& date, const std::string& course) {
  printer.lp_tab(15);
  printer.lp_text(label);
  printer.lp_number(score);
  printer.lp_line(".");
  printer.lp_line();
  printer.lp_tab(15);
  printer.lp_text("It was shot on ");
  printer.lp_text(date);
  printer.lp_line();
  printer.lp_line();
  printer.lp_tab(15);
  printer.lp_text("at ");
  printer.lp_text(course);
  printer.lp_line(".");
}

void print_summary_title(PrinterPort& printer, const YearTotals& totals,
                         const std::string& average) {
  printer.lp_escape(escape::kDoubleStrikeOn);
  print_tabbed_line(printer, 15, " ZELKO GOLFER YEAR TO DATE SUMMARY ");
  printer.lp_line();
  printer.lp_line(kRuleLine);
  printer.lp_empty_lines(4);
  printer.lp_escape(escape::kDoubleStrikeOff);
  printer.lp_tab(15);
  printer.lp_text("Total Rounds played this year : ");
  // This is the number of records scanned, deleted ones included, which is why
  // print_course_selection adds its note about totals that differ.
  printer.lp_number(static_cast<double>(totals.records_scanned));
  printer.lp_line();
  printer.lp_line();
  printer.lp_line(average_line(average));
  printer.lp_empty_lines(3);
}

// Where zelko.toml exists the summary counts the 18-hole rounds, with their average, and
// the nine-hole rounds apart on a line of their own, as zelko stats does.
void print_rounds_apart(PrinterPort& printer, const YearTotals& totals) {
  printer.lp_escape(escape::kDoubleStrikeOn);
  print_tabbed_line(printer, 15, " ZELKO GOLFER YEAR TO DATE SUMMARY ");
  printer.lp_line();
  printer.lp_line(kRuleLine);
  printer.lp_empty_lines(4);
  printer.lp_escape(escape::kDoubleStrikeOff);
  printer.lp_tab(15);
  printer.lp_text("18-hole rounds played this year : ");
  printer.lp_number(static_cast<double>(totals.eighteen_hole.rounds_counted));
  printer.lp_line();
  printer.lp_line();
  printer.lp_line(average_line(average_field_of(totals.eighteen_hole)));
  // One blank line here, where print_summary_title leaves three: with the nine-hole line and the
  // blank after it, both forms of this block come to 13 lines.
  printer.lp_line();
  printer.lp_tab(15);
  printer.lp_text("Nine-hole rounds played         : ");
  printer.lp_number(static_cast<double>(totals.nine_hole.rounds_counted));
  // With no nine-hole round there is no average or best score to show, so the line ends after the
  // 0.
  if (totals.nine_hole.rounds_counted > 0) {
    printer.lp_text(", average " + average_field_of(totals.nine_hole) + ", best");
    printer.lp_number(totals.nine_hole.best_score);
  }
  printer.lp_line();
  printer.lp_line();
}

// The best score double-struck, then the worst, of all the year's rounds or of its 18-hole
// rounds alone.
void print_best_and_worst(PrinterPort& printer, const RoundFigures& figures) {
  printer.lp_escape(escape::kDoubleStrikeOn);
  print_round_highlight(printer, "Your best score was a ", figures.best_score, figures.best_date,
                        figures.best_course);
  printer.lp_line();
  printer.lp_escape(escape::kDoubleStrikeOff);
  printer.lp_line();
  print_round_highlight(printer, "Your worst score was a ", figures.worst_score, figures.worst_date,
                        figures.worst_course);
  printer.lp_empty_lines(2);
}

void print_eighteen_hole_highlights(PrinterPort& printer, const RoundFigures& rounds) {
  if (rounds.rounds_counted == 0) {
    printer.lp_tab(15);
    printer.lp_line("No 18-hole round this year.");
    // With the message line this makes 14 lines, the same as print_best_and_worst (5 + 2 + 5 + 2),
    // so the course selection starts at the same height either way.
    printer.lp_empty_lines(13);
    return;
  }
  print_best_and_worst(printer, rounds);
}

void print_course_selection(Keeper& keeper, const YearTotals& totals) {
  PrinterPort& printer = keeper.ui.printer;
  printer.lp_escape(escape::kDoubleStrikeOn);
  print_tabbed_line(printer, 15, "COURSE SELECTION SUMMARY");
  printer.lp_line(kRuleLine);
  printer.lp_escape(escape::kDoubleStrikeOff);
  printer.lp_line();
  const bool many = keeper.data.courses().course_count() > kBuiltInCourses;
  for (int course = 1; course <= keeper.data.courses().course_count(); ++course) {
    // More courses than the page has room for with a line between them: the courses played.
    if (many && totals.course_rounds.at(static_cast<std::size_t>(course - 1)) == 0) continue;
    // Courses are numbered from 1 and their tallies from 0, so course 3 reads element 2;
    // course_rounds must hold an entry for every course of the table.
    printer.lp_tab(5);
    printer.lp_number(
        static_cast<double>(totals.course_rounds[static_cast<std::size_t>(course - 1)]));
    printer.lp_text(" Rounds recorded at ");
    printer.lp_text(keeper.data.courses().name(course));
    printer.lp_line(".");
    if (!many) printer.lp_line();
  }
  printer.lp_line();
  // With checks_entries the summary prints counts of rounds, not of records, so the note about
  // differing totals would not apply.
  if (keeper.data.checks_entries) {
    print_tabbed_line(printer, 5, "NOTE: Rounds recorded count the nine-hole rounds too, and no");
    print_tabbed_line(printer, 5, "      deleted round.");
  } else {
    print_tabbed_line(printer, 5,
                      "NOTE: Total rounds recorded will not equal Total rounds played ");
    print_tabbed_line(printer, 5, "      if you have deleted any rounds in the yearly data file.");
  }
  printer.lp_form_feed();
}

}  // namespace

void print_report(Keeper& keeper) {
  TextScreen& screen = keeper.ui.screen;
  screen.set_colour(0, 0);
  screen.clear_screen();
  wait_on_bottom_bar(screen, " Please turn on your printer and hit any key to continue ! ", 15, 1);
  show_on_bottom_bar(screen, " Now printing YEAR TO DATE REPORT....Please Wait !! ", 15, 1);
  // The wait for the printer comes before the first copy only; a further copy starts as soon as P
  // is chosen.
  do {
    print_one_copy(keeper);
    show_on_bottom_bar(screen, "...... Finished    !!", 15, 1);
    screen.pause_seconds(2);
  } while (wants_another_copy(screen));
}

void print_page_header(Keeper& keeper) {
  PrinterPort& printer = keeper.ui.printer;
  // Sent again with every page header, the summary page having none of its own. Double strike is
  // switched off at the end so that the round lines print normally.
  printer.lp_escape(escape::kPageLength65);
  printer.lp_escape(escape::kDoubleStrikeOn);
  printer.lp_tab(25);
  printer.lp_text("ZELKO GOLFER YTD REPORT                 ");
  printer.lp_text(keeper.ui.clock.date_text());
  printer.lp_line("        ");
  printer.lp_line();
  printer.lp_tab(25);
  printer.lp_text("FOR : ");
  printer.lp_text(keeper.data.owner_name());
  printer.lp_line(" ");
  printer.lp_empty_lines(3);
  printer.lp_line(
      "COURSE PLAYED        DATE PLAYED     FRONT SCORE     BACK SCORE     TOTAL SCORE");
  printer.lp_line(kRuleLine);
  printer.lp_escape(escape::kDoubleStrikeOff);
}

void show_print_totals(TextScreen& screen, const YearTotals& totals) {
  screen.move_to(12, 20);
  screen.set_colour(15, 0);
  screen.put_text("TOTAL RECORDS FOUND  : ");
  screen.put_number(static_cast<double>(totals.records_scanned));
  screen.put_line(".");
  screen.put_text_at(14, 20, "TOTAL ROUNDS PRINTED : ");
  screen.put_number(static_cast<double>(totals.rounds_counted));
  screen.put_line(".");
  screen.put_text_at(18, 20, "You have deleted ");
  // For example, 45 records scanned with 42 rounds counted shows 3 deleted.
  screen.put_number(static_cast<double>(totals.records_scanned - totals.rounds_counted));
  screen.put_line(" records.");
  screen.pause_seconds(2);
}

void print_summary_page(Keeper& keeper, const YearTotals& totals) {
  // Both forms print the same three blocks in the same order; this one takes best and worst from
  // the 18-hole rounds alone, so a nine-hole total cannot pass for the year's best score.
  if (keeper.data.checks_entries) {
    print_rounds_apart(keeper.ui.printer, totals);
    print_eighteen_hole_highlights(keeper.ui.printer, totals.eighteen_hole);
    print_course_selection(keeper, totals);
    return;
  }
  // Worked out before anything of the page is printed.
  const std::string average = average_score_field(totals);
  print_summary_title(keeper.ui.printer, totals, average);
  print_best_and_worst(keeper.ui.printer, totals);
  print_course_selection(keeper, totals);
}

}  // namespace zelko
