/*
 * Prints one stored round as a scorecard, sent to the keeper's printer port between one begin and
 * one end call. The screen shows a prompt and a progress message first, then the round and its
 * details are read and passed down through the block printers, which run in page order: title,
 * course lengths, totals, hole tables, closing. The blocks share no data of their own but do share
 * the printer's state, above all double strike, which one helper may switch on and another switch
 * off. Moving or dropping a block therefore changes the weight of the text after it.
 */
#include "keeper/entry/printed_scorecard.h"

#include <string>
#include <vector>

#include "keeper/entry/detail_entry.h"
#include "keeper/entry/tee_yards.h"
#include "terminal/drawing.h"

namespace zelko {

namespace {

const std::string kRuleLine(72, '_');
// Hole values start at columns 7, 12, 17 and so on up to 47. The heading strings in
// print_hole_tables are spaced by hand to match, with the digit of hole 1 at column 8, so a change
// to either constant needs new headings as well.
constexpr int kFirstHoleColumn = 7;
constexpr int kHoleColumnWidth = 5;

// Holds the printout back until a key is pressed, then puts the progress message on row 25. The
// course name comes from the round on the screen because the stored record has not been read yet.
void show_printing_messages(Keeper& keeper, const RoundRecord& on_screen) {
  TextScreen& screen = keeper.ui.screen;
  wait_on_bottom_bar(screen, " Please turn on your printer and hit any key to continue ! ", 15, 4);
  screen.move_to(25, 1);
  screen.put_text(" Now printing ");
  screen.put_text(on_screen.course_text());
  screen.put_text(" Scorecard....Please Wait !! ");
}

// A label from column 1 and nine values, each tabbed to its hole column.
template <class ValueOf>
void hole_row(PrinterPort& printer, std::string_view label, int first_hole, ValueOf value_of) {
  printer.lp_text(label);
  for (int i = 0; i < 9; ++i) {
    printer.lp_tab(kFirstHoleColumn + kHoleColumnWidth * i);
    printer.lp_number(value_of(first_hole + i));
  }
  printer.lp_line();
}

// The page length goes out before any text. Double strike covers the heading down to the course
// name and is off again before the date. A round without a tee name still gets an empty line in
// its place, so the blocks below start on the same line either way.
void print_title_block(const Keeper& keeper, const RoundRecord& round, const std::string& tee,
                       PrinterPort& printer) {
  printer.lp_escape(escape::kPageLength65);
  printer.lp_escape(escape::kDoubleStrikeOn);
  printer.lp_line();
  printer.lp_tab(5);
  printer.lp_line("ZELKO GOLFER SCORECARD PRINTOUT");
  printer.lp_line(kRuleLine);
  printer.lp_line();
  printer.lp_tab(50);
  printer.lp_text("for ");
  printer.lp_line(keeper.data.owner_name());
  printer.lp_empty_lines(4);
  printer.lp_text("COURSE PLAYED  : ");
  printer.lp_text(round.course_text());
  printer.lp_line(" ");
  printer.lp_escape(escape::kDoubleStrikeOff);
  printer.lp_text("Date played    : ");
  printer.lp_line(round.date_text());
  if (tee.empty()) {
    printer.lp_line();
  } else {
    printer.lp_text("Tee played     : ");
    printer.lp_line(tee);
  }
}

void nine_length_line(PrinterPort& printer, std::string_view label, float yards, float par) {
  printer.lp_text(label);
  printer.lp_number(yards);
  printer.lp_text("yards long and has a par of ");
  printer.lp_number(par);
  printer.lp_line(".");
}

// Yards and pars are asked for with the same numbering, 1 for the front nine, 2 for the back and 3
// for the whole course. The totals are read under number 3 and not added up here, so they agree
// with the two nines only as far as their sources do.
void print_course_block(const CourseTable& courses, int course, const PlayedYards& yards,
                        PrinterPort& printer) {
  nine_length_line(printer, "The FRONT nine is ", yards.sum(1), courses.par_sum(course, 1));
  printer.lp_line();
  nine_length_line(printer, "The BACK  nine is ", yards.sum(2), courses.par_sum(course, 2));
  printer.lp_line();
  printer.lp_text("TOTAL YARDS : ");
  printer.lp_number(yards.sum(3));
  printer.lp_line();
  printer.lp_line();
  printer.lp_text("TOTAL PAR   : ");
  printer.lp_number(courses.par_sum(course, 3));
  printer.lp_line();
}

void total_line(PrinterPort& printer, std::string_view label, std::int16_t total) {
  printer.lp_tab(12);
  printer.lp_text(label);
  printer.lp_number(total);
  printer.lp_line();
}

// Prints the three totals held in the record without adding up the holes again. The rule and the
// heading are double-struck, the totals themselves are not.
void print_totals_block(const RoundRecord& round, PrinterPort& printer) {
  printer.lp_escape(escape::kDoubleStrikeOn);
  printer.lp_line(kRuleLine);
  printer.lp_line();
  printer.lp_tab(12);
  printer.lp_line("YOUR SCORE was as follows : ");
  printer.lp_escape(escape::kDoubleStrikeOff);
  total_line(printer, "The Front nine total was : ", round.front_total);
  printer.lp_line();
  total_line(printer, "The Back nine total was  : ", round.back_total);
  printer.lp_line();
  total_line(printer, "The Total score was      : ", round.total);
}

// Changes only the letters a to z and leaves other bytes as they are, whatever the locale. The
// text is taken by value, so the caller's label keeps its case.
std::string upper_case(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// A row per recorded detail: its name, then the value of each hole that records one in the
// hole columns (a fairway as H, L or R under the digits).
void print_detail_rows(const RoundDetails& details, const std::vector<Detail>& shown,
                       int first_hole, PrinterPort& printer) {
  for (const Detail detail : shown) {
    printer.lp_text(upper_case(detail_label(detail)));
    for (int i = 0; i < 9; ++i) {
      const HoleDetails& hole = details.hole(first_hole + i);
      // A fairway is a letter and not a count, so it is handled before hole_count is asked. The
      // space before the letter moves it from column 7 to column 8 for the first hole, under the
      // heading's digit.
      if (detail == Detail::Fairways) {
        if (!hole.fairway) continue;
        printer.lp_tab(kFirstHoleColumn + kHoleColumnWidth * i);
        printer.lp_text(std::string(" ") + fairway_letter(*hole.fairway) + " ");
        continue;
      }
      const HoleCount count = hole_count(hole, detail);
      // This tests whether a count was recorded, not its size, so a recorded 0 is printed. A
      // skipped hole leaves its column blank, because the next value tabs to its own column.
      if (!count) continue;
      printer.lp_tab(kFirstHoleColumn + kHoleColumnWidth * i);
      printer.lp_number(*count);
    }
    printer.lp_line();
  }
}

// The heading of a nine (double-struck), then its yards, par and score rows.
// The course of the card: the table, the course's number and the yards the round was
// played over.
struct CardCourse {
  // Only a reference to the table is kept, so a card must not outlive the keeper's course data;
  // the yards are the card's own copy.
  const CourseTable& courses;
  int course;
  PlayedYards yards;
};

// Expects double strike to be on for the heading and leaves it on after the score row. The back
// nine's heading relies on that, and so the front nine's detail rows are double-struck too;
// print_hole_tables switches it off at the end.
void print_nine_table(const CardCourse& card, const RoundRecord& round, int first_hole,
                      std::string_view heading, PrinterPort& printer) {
  const CourseTable& courses = card.courses;
  const int course = card.course;
  printer.lp_line(heading);
  printer.lp_escape(escape::kDoubleStrikeOff);
  hole_row(printer, "YARDS", first_hole, [&](int h) { return card.yards.hole(h); });
  printer.lp_line();
  hole_row(printer, "PAR", first_hole, [&](int h) { return courses.hole_par(course, h); });
  printer.lp_escape(escape::kDoubleStrikeOn);
  hole_row(printer, "SCORE", first_hole, [&](int h) { return round.hole(h); });
}

// The four lines between the nines take the front nine's detail rows (at most four); the
// back nine's follow its score row.
void print_hole_tables(const CardCourse& card, const RoundRecord& round,
                       const RoundDetails& details, PrinterPort& printer) {
  const std::vector<Detail> shown = recorded_details(details);
  printer.lp_escape(escape::kDoubleStrikeOn);
  printer.lp_line(kRuleLine);
  printer.lp_empty_lines(2);
  printer.lp_tab(12);
  printer.lp_line("HOLE BY HOLE DETAILED SCORECARD");
  printer.lp_empty_lines(2);
  print_nine_table(card, round, 1, "HOLE   1    2    3    4    5    6    7    8    9  ", printer);
  print_detail_rows(details, shown, 1, printer);
  // With one detail recorded, its row and three empty lines fill the gap; with four, no empty line
  // is added. The back nine's heading thus stays on the same line of the page.
  printer.lp_empty_lines(4 - static_cast<int>(shown.size()));
  print_nine_table(card, round, 10, "HOLE   10   11   12   13   14   15   16   17   18 ", printer);
  print_detail_rows(details, shown, 10, printer);
  printer.lp_escape(escape::kDoubleStrikeOff);
  printer.lp_line();
}

// Round 12 gives a title of "Scorecard, round 12, " followed by the year in use, and
// "scorecard-round-12" as the second text.
PrintoutDescription scorecard_description(const Keeper& keeper, long round_number) {
  const std::string round = std::to_string(round_number);
  return {"Scorecard, round " + round + ", " + keeper.data.year_in_use, "scorecard-round-" + round};
}

// The date is the clock's at printing, not the date played. The form feed ends the page and so has
// to be the last thing sent.
void print_closing(const Keeper& keeper, PrinterPort& printer) {
  printer.lp_tab(50);
  printer.lp_text("Printed on ");
  printer.lp_line(keeper.ui.clock.date_text());
  printer.lp_form_feed();
}

}  // namespace

// The caller must pass the course that belongs to the round, since pars and course yards are
// looked up by this number and not by the record's course text.
void print_scorecard(Keeper& keeper, const RoundRecord& on_screen, long round_number, int course) {
  show_printing_messages(keeper, on_screen);
  const RoundRecord round = read_record(keeper, round_number);
  // A round without stored details goes on with an empty set, so the blocks below need no separate
  // case for it.
  const RoundDetails details =
      round_details_of(keeper, round_number, round).value_or(RoundDetails{});
  PrinterPort& printer = keeper.ui.printer;
  printer.begin_printout(scorecard_description(keeper, round_number));
  print_title_block(keeper, round, tee_name(keeper.data.courses(), course, details), printer);
  // Where zelko.toml exists the card gives the yards of the round's tee.
  const CardCourse card{
      keeper.data.courses(), course,
      played_yards(keeper.data.courses(), course, round, details, keeper.data.checks_entries)};
  print_course_block(card.courses, course, card.yards, printer);
  print_totals_block(round, printer);
  print_hole_tables(card, round, details, printer);
  print_closing(keeper, printer);
  printer.end_printout();
}

}  // namespace zelko
