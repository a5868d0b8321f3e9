/*
 * Builds the expected printout byte by byte and compares it with what the report menu sent to the
 * harness's printer sink. Small helpers make single lines, larger ones join them into a page
 * header, a run of rounds and a summary page, and the tests put these together in printing order.
 * A test fills a Harness through use_records and then hands run_report_menu a string of keys,
 * after which the printed bytes, the screen and the beeps are read from that harness. Because the
 * expectations share the helpers, changing a blank or a column in one of them changes what several
 * tests demand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "data/cp437.h"
#include "tests/keeper/ytd/report_fixtures.h"

namespace zelko::testing {
namespace {

const std::string kCrLf = "\r\n";
const std::string kRule(79, '_');

std::string line(std::string_view text = {}) {
  return std::string(text) + kCrLf;
}

// Blanks stand only in front of the text: the line ends right after it, so trailing blanks that
// belong to the printout must be part of the text.
std::string line_at(int col, std::string_view text) {
  std::string printed;
  place(printed, col, text);
  return line(printed);
}

// Each escape sequence is expected on a line of its own, so its carriage return and line feed
// count in the byte comparison too.
std::string escape_line(std::string_view sequence) {
  return line("\x1b" + std::string(sequence));
}

// The eleven lines of a page header; its title line runs to column 82, so its last two
// blanks go to a line of their own.
std::string page_header(std::string_view date = "06-15-1991",
                        std::string_view owner = "Ann Putter") {
  std::string title;
  place(title, 25, "ZELKO GOLFER YTD REPORT                 ");
  title += std::string(date) + "      ";
  return escape_line("CA") + escape_line("G") + line(title) + line("  ") + line() +
         line_at(25, "FOR : " + std::string(owner) + " ") + line() + line() + line() +
         line("COURSE PLAYED        DATE PLAYED     FRONT SCORE     BACK SCORE     TOTAL SCORE") +
         line(kRule) + escape_line("H");
}

// The paper columns differ from those of the screen list. number_field puts a blank on both sides
// of a two-digit number, so a front total of 42 placed at column 42 has its digits in columns 43
// and 44.
std::string round_line(const RoundRecord& round) {
  std::string printed;
  place(printed, 1, round.course_text());
  place(printed, 22, round.date_text());
  place(printed, 42, number_field(round.front_total));
  place(printed, 57, number_field(round.back_total));
  place(printed, 73, number_field(round.total));
  return line(printed);
}

// The form feed is followed by a line end like other lines, so the next page's bytes begin after
// that line end and not directly after the form feed.
std::string form_feed() {
  return line("\x0c");
}

struct Highlight {
  long score;
  std::string date;
  std::string course;  // 20 characters
};

struct SummaryFigures {
  // Counts deleted records as well: 12 for twelve_records, although ten rounds are printed.
  long records;
  std::string average;  // the six-character field
  Highlight best;
  Highlight worst;
  // Deleted rounds are left out here, so the sum can be lower than records. summary_page reads one
  // entry for each name, so this must be at least as long as the list of names.
  std::vector<long> course_rounds;  // one for each course of the table
};

// Padded to 20 characters because the printout keeps the padding: the full stop after a name
// follows the blanks, not the last letter. The order is that of course numbers 1 to 5 in round_of.
const std::vector<std::string> kBuiltInNames = {"Maple Hollow        ", "Cedar Ridge         ",
                                                "Fox Creek Links     ", "Lakeview Ctry Club  ",
                                                "Willow Bend         "};

// Five lines for one highlight: score, blank, date, blank, course. A score of 81 comes out as " 81
// ." because the blank after the number belongs to the number field.
std::string highlight_lines(std::string_view label, const Highlight& h) {
  return line_at(15, std::string(label) + number_field(h.score) + ".") + line() +
         line_at(15, "It was shot on " + h.date) + line() + line_at(15, "at " + h.course + ".");
}

std::string summary_page(const SummaryFigures& f,
                         const std::vector<std::string>& names = kBuiltInNames) {
  // The average is joined by hand because the field is already six characters wide: " 86.40" after
  // the colon and one blank gives ":  86.40  ", with two blanks before the line end.
  std::string page =
      escape_line("G") + line_at(15, " ZELKO GOLFER YEAR TO DATE SUMMARY ") + line() + line(kRule) +
      line() + line() + line() + line() + escape_line("H") +
      line_at(15, "Total Rounds played this year : " + number_field(f.records)) + line() +
      line(std::string(14, ' ') + "Your average score is         :" + " " + f.average + "  ") +
      line() + line() + line() + escape_line("G") +
      highlight_lines("Your best score was a ", f.best) + line() + escape_line("H") + line() +
      highlight_lines("Your worst score was a ", f.worst) + line() + line() + escape_line("G") +
      line_at(15, "COURSE SELECTION SUMMARY") + line(kRule) + escape_line("H") + line();
  // Each course takes a printed line and a blank one, so the page grows or shrinks with the number
  // of names: ten lines for the five built-in courses, six for three configured ones.
  for (std::size_t k = 0; k < names.size(); ++k)
    page += line_at(5, number_field(f.course_rounds[k]) + " Rounds recorded at " + names[k] + ".") +
            line();
  return page + line() +
         line_at(5, "NOTE: Total rounds recorded will not equal Total rounds played ") +
         line_at(5, "      if you have deleted any rounds in the yearly data file.") + form_feed();
}

// from and to count records, not printed rounds, and to is excluded. A deleted record in the range
// adds nothing, so a range of 41 records can stand for 40 lines; a to beyond the end is cut to the
// number of records.
std::string round_lines(const std::vector<RoundRecord>& records, std::size_t from, std::size_t to) {
  std::string lines;
  for (std::size_t i = from; i < to && i < records.size(); ++i)
    if (records[i].round_number != 0) lines += round_line(records[i]);
  return lines;
}

// Twelve records, the third and the eighth deleted; totals chosen so that the deleted
// third has the lowest and the eighth the highest of all.
std::vector<RoundRecord> twelve_records() {
  // The deleted totals are 61 and 121. If they were counted, they would become best and worst and
  // the average would be 1046 / 12 = 87.17 instead of 86.40, so a slip in skipping them shows in
  // three places of the summary.
  return {
      round_of(1, 1, 42, 44, "04-06-1991"),          round_of(2, 2, 45, 43, "04-13-1991"),
      deleted(round_of(3, 3, 30, 31, "04-14-1991")), round_of(3, 4, 40, 41, "04-20-1991"),
      round_of(4, 5, 47, 46, "04-27-1991"),          round_of(5, 6, 44, 44, "05-04-1991"),
      round_of(1, 7, 43, 42, "05-11-1991"),          deleted(round_of(2, 8, 60, 61, "05-12-1991")),
      round_of(2, 9, 41, 40, "05-18-1991"),          round_of(1, 10, 46, 45, "05-25-1991"),
      round_of(4, 11, 44, 43, "06-01-1991"),         round_of(3, 12, 42, 42, "06-08-1991")};
}

// Totals 86 88 81 93 88 85 81 91 87 84: sum 864 over 10 rounds; best 81 first from record 4,
// worst 93 from record 5.
SummaryFigures twelve_records_summary() {
  // Record 9 also totals 81, so the date and course of record 4 pin down that the first of equal
  // scores is the one reported.
  return {12,
          " 86.40",
          {81, "04-20-1991", "Fox Creek Links     "},
          {93, "04-27-1991", "Lakeview Ctry Club  "},
          {3, 2, 2, 2, 1}};
}

TEST(PrintReport, TwelveRecordsWithTwoDeletedPrintHeaderRoundsAndSummary) {
  Harness h;
  const std::vector<RoundRecord> records = twelve_records();
  use_records(h, records);
  // P chooses the printer, the blank answers the prompt to turn it on, and R leaves at the bar
  // shown after printing.
  EXPECT_TRUE(run_report_menu(h, "P R"));

  const std::string expected = page_header() + round_lines(records, 0, 12) + form_feed() +
                               summary_page(twelve_records_summary());
  EXPECT_EQ(h.printer_sink.bytes(), expected);

  EXPECT_EQ(h.text(12, 20, 28), "TOTAL RECORDS FOUND  :  12 .");
  EXPECT_EQ(h.text(14, 20, 28), "TOTAL ROUNDS PRINTED :  10 .");
  EXPECT_EQ(h.text(18, 20, 29), "You have deleted  2  records.");
  // text takes a start column and a width, colours a first and a last column: 28 characters from
  // column 20 end at column 47.
  EXPECT_TRUE(h.colours(12, 20, 47, 15, 0));
  EXPECT_TRUE(h.colours(18, 20, 48, 15, 0));
  std::string bar(80, ' ');
  place(bar, 1, " (P)rint another copy                                   (R)eturn to MAIN MENU ");
  EXPECT_EQ(h.row(25), bar);
  // The key letters with their brackets, (P) in columns 2 to 4 and (R) in columns 57 to 59, have a
  // foreground of their own; the rest of the bar does not share it.
  EXPECT_TRUE(h.colours(25, 2, 4, 14, 4));
  EXPECT_TRUE(h.colours(25, 57, 59, 14, 4));
  EXPECT_TRUE(h.colours(25, 60, 80, 15, 4));
  EXPECT_EQ(h.console.beeps(), 0);
}

TEST(PrintReport, ConfiguredGolferAndOnlyTheConfiguredCoursesInTheSummary) {
  Harness h;
  h.use_config_text(kThreeCourseToml);
  // round_of is given course 1 and the name is then replaced, since the summary is expected to go
  // by the name stored in the record.
  RoundRecord heron = round_of(1, 1, 40, 41, "04-06-1991");
  heron.set_course_name("Heron Lake");
  RoundRecord etang = round_of(1, 3, 44, 44, "04-20-1991");
  etang.set_course_name(cp437("Étang Bleu"));
  // round 2 is at a course no longer configured: it is listed and counted as stored
  const std::vector<RoundRecord> records = {heron, round_of(1, 2, 45, 50, "04-13-1991"), etang};
  use_records(h, records);
  EXPECT_TRUE(run_report_menu(h, "P R"));

  // The names go through cp437 because the printout is compared as bytes: there the accented
  // letter is one byte, while in UTF-8 it is two, which would also upset the padding to 20.
  const std::vector<std::string> names = {"Heron Lake          ", "Ridgeback Country Cl",
                                          cp437("Étang Bleu          ")};
  // The totals 81, 95 and 88 add up to 264, and 264 / 3 = 88.00. Round 2 counts in the average and
  // is the worst score, yet the course counts 1, 0 and 1 add up to two rounds for three records.
  const SummaryFigures figures{3,
                               " 88.00",
                               {81, "04-06-1991", "Heron Lake          "},
                               {95, "04-13-1991", "Maple Hollow        "},
                               {1, 0, 1}};
  EXPECT_EQ(h.printer_sink.bytes(), page_header("06-15-1991", "Maximilian Okonkwo-B") +
                                        round_lines(records, 0, 3) + form_feed() +
                                        summary_page(figures, names));
}

TEST(PrintReport, StatusBarWhilePrintingAndAfterwards) {
  Harness h;
  use_records(h, varied_rounds(3));
  // The keys run out at the printer prompt, hence false. The empty sink below shows that nothing
  // is sent before the prompt is answered.
  EXPECT_FALSE(run_report_menu(h, "P"));
  std::string prompt(80, ' ');
  place(prompt, 1, " Please turn on your printer and hit any key to continue ! ");
  EXPECT_EQ(h.row(25), prompt);
  EXPECT_TRUE(h.colours(25, 1, 80, 15, 1));
  for (int row = 1; row <= 24; ++row) EXPECT_TRUE(h.colours(row, 1, 80, 0, 0)) << row;
  EXPECT_TRUE(h.printer_sink.bytes().empty());

  // Row 25 while the totals and then the finished message are shown, two seconds each.
  Harness done;
  use_records(done, varied_rounds(3));
  std::vector<std::string> bars;
  // Row 25 is overwritten as the report goes on, so it is recorded at each pause; after the run
  // only the last bar could still be read.
  done.console.on_pause = [&](int) { bars.push_back(done.row(25)); };
  // False because no key is left for the bar that follows the printing; both pauses have passed by
  // then.
  EXPECT_FALSE(run_report_menu(done, "P "));
  std::string printing(80, ' ');
  place(printing, 1, " Now printing YEAR TO DATE REPORT....Please Wait !! ");
  std::string finished(80, ' ');
  place(finished, 1, "...... Finished    !!");
  EXPECT_EQ(bars, (std::vector<std::string>{printing, finished}));
  EXPECT_EQ(done.console.paused_time(), std::chrono::seconds(4));
}

struct PageCase {
  const char* name;
  std::vector<RoundRecord> records;
  // An index into records, so deleted ones before the page break are counted in it.
  std::size_t first_page_records;  // records whose rounds fill the first page
};

// GoogleTest finds this overload through the namespace of PageCase and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) {
  *os << c.name;
}

class PrintReportPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(PrintReportPages, FortyRoundsToAPageThenAFreshHeader) {
  const PageCase& c = GetParam();
  Harness h;
  use_records(h, c.records);
  EXPECT_TRUE(run_report_menu(h, "P R"));
  const std::string printed = h.printer_sink.bytes();
  // With exactly forty rounds the second range is empty, and the expectation is still a second
  // header followed directly by a form feed: the new page is begun as soon as the fortieth round
  // is printed.
  const std::string pages =
      page_header() + round_lines(c.records, 0, c.first_page_records) + form_feed() +
      page_header() + round_lines(c.records, c.first_page_records, c.records.size()) + form_feed();
  // Stops the test when the printout is too short, because substr throws when it is asked to start
  // beyond the end of the string.
  ASSERT_GE(printed.size(), pages.size());
  EXPECT_EQ(printed.substr(0, pages.size()), pages);
  // What follows is the summary page alone, ended by its own form feed.
  const std::string summary_start =
      escape_line("G") + line_at(15, " ZELKO GOLFER YEAR TO DATE SUMMARY ");
  EXPECT_EQ(printed.substr(pages.size(), summary_start.size()), summary_start);
  EXPECT_EQ(std::count(printed.begin() + static_cast<long>(pages.size()), printed.end(), '\x0c'),
            1);
}

// Index 40 is the record after the fortieth round. Being deleted it prints nothing, so the
// expected pages are the same as for exactly forty.
std::vector<RoundRecord> forty_then_deleted() {
  std::vector<RoundRecord> records = varied_rounds(41);
  records[40] = deleted(records[40]);
  return records;
}

// The thirteenth of 42 records is deleted, so it takes 41 records to fill the first page with
// forty rounds, and the last record stands alone on the second.
std::vector<RoundRecord> forty_with_a_deleted_one_between() {
  std::vector<RoundRecord> records = varied_rounds(42);
  records[12] = deleted(records[12]);
  return records;
}

// The name of a case becomes the end of its test name, so it must be unique and made of letters,
// digits or underscores, without blanks.
INSTANTIATE_TEST_SUITE_P(
    PageBreaks, PrintReportPages,
    ::testing::Values(PageCase{"ExactlyForty", varied_rounds(40), 40},
                      PageCase{"FortyOne", varied_rounds(41), 40},
                      PageCase{"DeletedAfterTheFortieth", forty_then_deleted(), 41},
                      PageCase{"DeletedAmongTheFirstForty", forty_with_a_deleted_one_between(),
                               41}),
    [](const ::testing::TestParamInfo<PageCase>& param_info) { return param_info.param.name; });

TEST(PrintReport, AnotherCopyIsIdenticalAndSkipsThePrinterPrompt) {
  Harness h;
  const std::vector<RoundRecord> records = twelve_records();
  use_records(h, records);
  std::vector<std::string> bars;
  h.console.on_pause = [&](int) { bars.push_back(h.row(25)); };
  // A key not offered at the follow-up bar rings the bell; p and r work in lower case.
  EXPECT_TRUE(run_report_menu(h, "P xpr"));
  const std::string copy = page_header() + round_lines(records, 0, 12) + form_feed() +
                           summary_page(twelve_records_summary());
  EXPECT_EQ(h.printer_sink.bytes(), copy + copy);
  EXPECT_EQ(h.console.beeps(), 1);
  // Still 12 after the second copy, not 24: the counts start afresh for each printout.
  EXPECT_EQ(h.text(12, 20, 28), "TOTAL RECORDS FOUND  :  12 .");

  // While the second copy prints, the follow-up bar stays on row 25.
  std::string printing(80, ' ');
  place(printing, 1, " Now printing YEAR TO DATE REPORT....Please Wait !! ");
  std::string finished(80, ' ');
  place(finished, 1, "...... Finished    !!");
  std::string follow_up(80, ' ');
  place(follow_up, 1,
        " (P)rint another copy                                   (R)eturn to MAIN MENU ");
  // Two pauses for each copy, first with the totals on the screen and then with the finished
  // message.
  EXPECT_EQ(bars, (std::vector<std::string>{printing, finished, follow_up, finished}));

  // Each copy is a printout of its own.
  const auto& printouts = h.printer_sink.printouts();
  // An ASSERT because the loop below indexes both entries.
  ASSERT_EQ(printouts.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(printouts[i].description.title, "Year-to-date report 1991");
    EXPECT_EQ(printouts[i].description.file_part, "ytd-report-1991");
    // begin and end are offsets into the bytes of the whole sink, with end excluded, so the second
    // printout begins exactly where the first one ends.
    EXPECT_EQ(printouts[i].begin, i * copy.size());
    EXPECT_EQ(printouts[i].end, (i + 1) * copy.size());
    EXPECT_TRUE(printouts[i].ended);
  }
}

TEST(PrintReport, APrinterSwitchedOffIsRetriedAndTheReportGoesOn) {
  Harness h;
  const std::vector<RoundRecord> records = twelve_records();
  use_records(h, records);
  // The first two sends fail. Each failure rings the bell once and takes one key, a and then b,
  // before the send is tried again.
  h.printer_sink.fail_next(FailureKind::PrinterOff, 2);
  EXPECT_TRUE(run_report_menu(h, "P abR"));  // a key for each error box
  EXPECT_EQ(h.printer_sink.failed_sends(), 2);
  EXPECT_EQ(h.console.beeps(), 2);
  // The same bytes as without a failure: the retries neither lose a part of the report nor print
  // one twice.
  EXPECT_EQ(h.printer_sink.bytes(), page_header() + round_lines(records, 0, 12) + form_feed() +
                                        summary_page(twelve_records_summary()));
}

}  // namespace
}  // namespace zelko::testing
