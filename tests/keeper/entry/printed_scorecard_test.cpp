/*
 * Checks the bytes print_scorecard sends to the printer against a card built independently, line
 * by line, from small layout helpers. Each test puts rounds in the year file, queues the key that
 * answers the printer prompt, prints, and compares what the harness's printer sink collected. The
 * full card for the course 3 round is the shared reference: the failure and repeat tests expect it
 * unchanged, and the details test edits a copy. A line here means bytes ending in CR LF, so
 * control codes and the form feed count towards the 61 lines as well.
 */
#include "keeper/entry/printed_scorecard.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/details_file.h"
#include "tests/support/harness.h"

namespace zelko {
namespace {

using testing::every_hole;
using testing::Harness;
using testing::make_round;
using testing::use_records;

// The two-byte length matters: count_lines and printed_lines step over it with + 2.
const std::string kEnd = "\r\n";
const std::string kRule(72, '_');

// One printed line: each text starts at its column (from 1), blanks filling the gaps.
std::string at_columns(const std::vector<std::pair<int, std::string>>& items) {
  // Items must come in ascending columns without overlapping, because resize also shortens: a
  // column inside text already written would cut that text off. For {1, "PUTTS"} and {7, " 2 "},
  // the five letters are padded to six characters and the number's blank lands in column 7.
  std::string line;
  for (const auto& [col, text] : items) {
    line.resize(static_cast<std::size_t>(col - 1), ' ');
    line += text;
  }
  return line + kEnd;
}

// A label and nine numbers in the sign columns 7, 12, ... 47, each number with its sign
// blank and its trailing blank.
std::string hole_row(const std::string& label, const std::vector<std::string>& numbers) {
  // Columns are five apart, so a number may take at most five characters, as " 486 " does; a
  // longer one would lose its end when the next is placed. Fewer than nine numbers simply give a
  // shorter line.
  std::vector<std::pair<int, std::string>> items{{1, label}};
  for (std::size_t i = 0; i < numbers.size(); ++i)
    items.emplace_back(7 + 5 * static_cast<int>(i), numbers[i]);
  return at_columns(items);
}

std::string blank_lines(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += kEnd;
  return out;
}

// The escape character stands in its own literal because C and A are hexadecimal digits, and
// "\x1bCA" would be read as one oversized escape.
const std::string kPageLength =
    "\x1b"
    "CA" +
    kEnd;
const std::string kBoldOn =
    "\x1b"
    "G" +
    kEnd;
const std::string kBoldOff =
    "\x1b"
    "H" +
    kEnd;

// The card of a round at course 3 (Fox Creek Links) with the scores below, printed on
// 06-15-1991.
std::string expected_course3_card() {
  // The trailing numbers are positions on the printed page. Tests that pick out single lines or
  // expect 61 rely on them, so an added or dropped line shifts everything after it.
  std::string card;
  card += kPageLength;                                                         // 1
  card += kBoldOn;                                                             // 2
  card += kEnd;                                                                // 3
  card += at_columns({{5, "ZELKO GOLFER SCORECARD PRINTOUT"}});                // 4
  card += kRule + kEnd;                                                        // 5
  card += kEnd;                                                                // 6
  card += at_columns({{50, "for Ann Putter"}});                                // 7
  card += blank_lines(4);                                                      // 8-11
  // The course name is padded to 20 characters and followed by one more blank.
  card += "COURSE PLAYED  : Fox Creek Links      " + kEnd;                     // 12
  card += kBoldOff;                                                            // 13
  card += "Date played    : 06-14-1991" + kEnd;                                // 14
  card += kEnd;                                                                // 15
  // These totals are the sums of the hole rows further down: the front yards 486 to 413 make 3004,
  // the back yards 335 to 383 make 3064, together 6068. Each nine's pars make 36.
  card += "The FRONT nine is  3004 yards long and has a par of  36 ." + kEnd;  // 16
  card += kEnd;                                                                // 17
  card += "The BACK  nine is  3064 yards long and has a par of  36 ." + kEnd;  // 18
  card += kEnd;                                                                // 19
  card += "TOTAL YARDS :  6068 " + kEnd;                                       // 20
  card += kEnd;                                                                // 21
  card += "TOTAL PAR   :  72 " + kEnd;                                         // 22
  card += kBoldOn;                                                             // 23
  card += kRule + kEnd;                                                        // 24
  card += kEnd;                                                                // 25
  card += at_columns({{12, "YOUR SCORE was as follows : "}});                  // 26
  card += kBoldOff;                                                            // 27
  // 6+5+4+3-1+5+6+5+10 is 43 and the back nine adds 37, giving 80; the negative hole is subtracted
  // like any other number.
  card += at_columns({{12, "The Front nine total was :  43 "}});               // 28
  card += kEnd;                                                                // 29
  card += at_columns({{12, "The Back nine total was  :  37 "}});               // 30
  card += kEnd;                                                                // 31
  card += at_columns({{12, "The Total score was      :  80 "}});               // 32
  card += kBoldOn;                                                             // 33
  card += kRule + kEnd;                                                        // 34
  card += blank_lines(2);                                                      // 35-36
  card += at_columns({{12, "HOLE BY HOLE DETAILED SCORECARD"}});               // 37
  card += blank_lines(2);                                                      // 38-39
  card += "HOLE   1    2    3    4    5    6    7    8    9  " + kEnd;         // 40
  card += kBoldOff;                                                            // 41
  card += hole_row("YARDS", {" 486 ", " 345 ", " 347 ", " 144 ", " 285 ", " 325 ", " 506 ", " 153 ",
                             " 413 "});                                                      // 42
  card += kEnd;                                                                              // 43
  card += hole_row("PAR", {" 5 ", " 4 ", " 4 ", " 3 ", " 4 ", " 4 ", " 5 ", " 3 ", " 4 "});  // 44
  card += kBoldOn;                                                                           // 45
  // The minus takes the column where a positive number has its blank, so "-1 " keeps the digits
  // aligned, and " 10 " uses four of the five columns.
  card += hole_row("SCORE", {" 6 ", " 5 ", " 4 ", " 3 ", "-1 ", " 5 ", " 6 ", " 5 ", " 10 "});
  // With recorded details, these four lines hold the front nine's detail rows instead of staying
  // blank.
  card += blank_lines(4);                                               // 47-50
  card += "HOLE   10   11   12   13   14   15   16   17   18 " + kEnd;  // 51
  card += kBoldOff;                                                     // 52
  card += hole_row("YARDS", {" 335 ", " 491 ", " 389 ", " 309 ", " 371 ", " 160 ", " 483 ", " 143 ",
                             " 383 "});                                                      // 53
  card += kEnd;                                                                              // 54
  card += hole_row("PAR", {" 4 ", " 5 ", " 4 ", " 4 ", " 4 ", " 3 ", " 5 ", " 3 ", " 4 "});  // 55
  card += kBoldOn;                                                                           // 56
  card += hole_row("SCORE", {" 4 ", " 5 ", " 4 ", " 4 ", " 4 ", " 3 ", " 5 ", " 3 ", " 5 "});
  card += kBoldOff;                                     // 58
  card += kEnd;                                         // 59
  card += at_columns({{50, "Printed on 06-15-1991"}});  // 60
  // The form feed ends the page, so a second card printed straight after starts on a new one.
  card += "\x0c" + kEnd;                                // 61
  return card;
}

// Holes 1 to 9, then 10 to 18. Hole 5 is negative and hole 9 has two digits, so one card covers
// both widths.
const std::vector<int> kCourse3Scores{6, 5, 4, 3, -1, 5, 6, 5, 10, 4, 5, 4, 4, 4, 3, 5, 3, 5};

// The year in use, 1991, whose round 2 was played at course 3; round 1 is another course.
void write_two_rounds(Harness& h) {
  // make_round takes the course first and the round number second. The position in the list is the
  // record number, counted from 1.
  use_records(h, {make_round(1, 1, every_hole(4)), make_round(3, 2, kCourse3Scores, "06-14-1991")});
}

// The round the golfer sees when printing: the file's record n.
RoundRecord on_screen(Harness& h, long n) {
  return read_record(h.keeper, n);
}

int count_lines(const std::string& bytes) {
  int lines = 0;
  // Continues after each match, so no byte is counted twice; text after the last CR LF is not
  // counted.
  for (std::size_t at = bytes.find(kEnd); at != std::string::npos; at = bytes.find(kEnd, at + 2))
    ++lines;
  return lines;
}

TEST(ScorecardTest, PrintsTheSixtyOneLinesOfTheCardWithTheCourseData) {
  Harness h;
  write_two_rounds(h);
  h.keys("x");
  // The third argument is the round number. The last is one above the number of records in the
  // file in every call here (3 with two rounds, 2 with one) and is not the course, which is 1 in
  // the configured test.
  print_scorecard(h.keeper, on_screen(h, 2), 2, 3);

  const std::string expected = expected_course3_card();
  // Checks the reference itself first, so a slip in building it shows up apart from a wrong
  // printout.
  EXPECT_EQ(count_lines(expected), 61);
  EXPECT_EQ(h.printer_sink.bytes(), expected);
  // Printing takes exactly one key when the printer accepts every line.
  EXPECT_FALSE(h.console.has_keys());
}

// Each piece keeps its CR LF so it can be compared directly with at_columns and hole_row. The loop
// condition sets end before the body uses it, and an unterminated tail is dropped.
std::vector<std::string> printed_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t from = 0, end; (end = bytes.find(kEnd, from)) != std::string::npos;
       from = end + 2)
    lines.push_back(bytes.substr(from, end - from + 2));
  return lines;
}

TEST(ScorecardTest, ConfiguredCourseAndGolferArePrintedWithTheSumsOfTheHoles) {
  Harness h;
  h.use_config_text(testing::kThreeCourseToml);
  RoundRecord round = make_round(1, 1, every_hole(4), "06-14-1991");
  round.set_course_name("Ridgeback Country Cl");
  use_records(h, {round});
  h.keys("x");
  print_scorecard(h.keeper, on_screen(h, 1), 1, 2);

  const std::vector<std::string> lines = printed_lines(h.printer_sink.bytes());
  // Has to stop the test on failure, because the loop below indexes lines by number.
  ASSERT_EQ(lines.size(), 61u);
  // Line numbers count from 1 as on the page. The sums follow from the hole rows: nine times 100
  // is 900, nine times 999 is 8991, together 9891; pars of 27 and 45 make 72.
  const std::vector<std::pair<int, std::string>> expected = {
      {7, at_columns({{50, "for Maximilian Okonkwo-B"}})},
      {12, "COURSE PLAYED  : Ridgeback Country Cl " + kEnd},
      {16, "The FRONT nine is  900 yards long and has a par of  27 ." + kEnd},
      {18, "The BACK  nine is  8991 yards long and has a par of  45 ." + kEnd},
      {20, "TOTAL YARDS :  9891 " + kEnd},
      {22, "TOTAL PAR   :  72 " + kEnd},
      {42, hole_row("YARDS", std::vector<std::string>(9, " 100 "))},
      {44, hole_row("PAR", std::vector<std::string>(9, " 3 "))},
      {53, hole_row("YARDS", std::vector<std::string>(9, " 999 "))},
      {55, hole_row("PAR", std::vector<std::string>(9, " 5 "))},
  };
  for (const auto& [number, line] : expected)
    EXPECT_EQ(lines[static_cast<std::size_t>(number - 1)], line) << "line " << number;
}

TEST(ScorecardTest, TheCardIsOnePrintoutNamedByItsRoundAndYear) {
  Harness h;
  write_two_rounds(h);
  h.keys("x");
  print_scorecard(h.keeper, on_screen(h, 2), 2, 3);

  const auto& printouts = h.printer_sink.printouts();
  ASSERT_EQ(printouts.size(), 1u);
  EXPECT_EQ(printouts[0].description.title, "Scorecard, round 2, 1991");
  EXPECT_EQ(printouts[0].description.file_part, "scorecard-round-2");
  // The printout's range runs from byte 0 to the end of the output, so no control line falls
  // outside it.
  EXPECT_EQ(printouts[0].begin, 0u);
  EXPECT_EQ(printouts[0].end, h.printer_sink.bytes().size());
  EXPECT_TRUE(printouts[0].ended);
}

TEST(ScorecardTest, AsksForThePrinterThenNamesTheRoundOnScreenBeforeRereading) {
  Harness h;
  write_two_rounds(h);
  // Deliberately differs from record 2 in the file: this one is at course 1, the stored one at
  // course 3. The waiting message must name the course passed in, while the printed card must come
  // from the file.
  const RoundRecord shown = make_round(1, 1, every_hole(4));
  std::string prompt_row;
  // Row 25 is reused for the waiting message, so the prompt can only be read while the key is
  // awaited.
  h.console.on_read_key = [&](const ScreenGrid&) { prompt_row = h.row(25); };
  h.keys("q");
  print_scorecard(h.keeper, shown, 2, 3);

  EXPECT_EQ(prompt_row,
            " Please turn on your printer and hit any key to continue ! " + std::string(21, ' '));
  EXPECT_EQ(h.row(25), " Now printing Maple Hollow         Scorecard....Please Wait !! " +
                           std::string(17, ' '));
  EXPECT_TRUE(h.colours(25, 1, 80, 15, 4));
  EXPECT_EQ(h.printer_sink.bytes(), expected_course3_card());
}

TEST(ScorecardTest, PrinterOffShowsTheBoxAndSendsTheFailedLineAgain) {
  Harness h;
  write_two_rounds(h);
  // Only one send fails; the repeat after the box goes through.
  h.printer_sink.fail_next(FailureKind::PrinterOff);
  std::vector<std::string> box_lines;
  int reads = 0;
  h.console.on_read_key = [&](const ScreenGrid&) {
    // The first read answers the printer prompt, the second dismisses the error box, hence the two
    // keys queued below.
    if (++reads == 2) box_lines = {h.text(12, 25, 31), h.text(13, 25, 31)};
  };
  h.keys("xy");
  print_scorecard(h.keeper, on_screen(h, 2), 2, 3);

  ASSERT_EQ(box_lines.size(), 2u);
  EXPECT_EQ(box_lines[0], "       *** E R R O R ***       ");
  EXPECT_EQ(box_lines[1], "      ** PRINTER NOT ON **     ");
  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_EQ(h.printer_sink.failed_sends(), 1);
  // Equality with the whole card shows that the failed line is neither lost nor printed twice.
  EXPECT_EQ(h.printer_sink.bytes(), expected_course3_card());
  EXPECT_FALSE(h.console.has_keys());
}

TEST(ScorecardTest, PrintingTwiceGivesTwoIdenticalPages) {
  Harness h;
  write_two_rounds(h);
  // One key for each call, since the prompt appears every time.
  h.keys("xx");
  print_scorecard(h.keeper, on_screen(h, 2), 2, 3);
  print_scorecard(h.keeper, on_screen(h, 2), 2, 3);
  EXPECT_EQ(h.printer_sink.bytes(), expected_course3_card() + expected_course3_card());
}

// Round 2 with putts on holes 1 and 9, a fairway missed left on hole 1 and a bunker shot on
// hole 10: a row per recorded detail, the front nine's in the four lines between the nines,
// the back nine's after its score row; holes not recorded stay empty.
TEST(ScorecardTest, RecordedDetailsArePrintedUnderTheScoreRows) {
  Harness h;
  write_two_rounds(h);
  RoundDetails details;
  details.hole(1).putts = 2;
  details.hole(9).putts = 3;
  details.hole(1).fairway = Fairway::Left;
  details.hole(10).bunkers = 1;
  // Written before printing, at the path derived from the year file, and with a round built from
  // the same values as record 2.
  write_round_details(details_path_beside(h.year_file()), 2,
                      make_round(3, 2, kCourse3Scores, "06-14-1991"), details);
  h.keys("x");
  print_scorecard(h.keeper, on_screen(h, 2), 2, 3);

  // Searching for four blank lines alone would stop at the gap after the golfer's name, so the
  // back nine's heading is part of the pattern. Only the four line ends, eight bytes, are
  // replaced, by three detail rows and one blank line, which leaves the count at 61. SAND has no
  // numbers here because the bunker shot was on hole 10.
  std::string expected = expected_course3_card();
  const std::string between_nines = blank_lines(4) + "HOLE   10";
  expected.replace(expected.find(between_nines), 4 * kEnd.size(),
                   at_columns({{1, "PUTTS"}, {7, " 2 "}, {47, " 3 "}}) +
                       at_columns({{1, "FWY"}, {7, " L "}}) + "SAND" + kEnd + kEnd);
  // Cutting at 59 characters, 49 blanks plus "Printed on", drops the CR LF so that the pattern
  // matches the dated line. Inserting in front of it puts the rows between the back nine's scores
  // and the code that turns bold off.
  const std::string after_back_nine =
      kBoldOff + kEnd + at_columns({{50, "Printed on"}}).substr(0, 59);
  expected.insert(expected.find(after_back_nine),
                  "PUTTS" + kEnd + "FWY" + kEnd + at_columns({{1, "SAND"}, {7, " 1 "}}));
  // 61 plus the three rows inserted after the back nine; the front nine's rows took over existing
  // blank lines.
  EXPECT_EQ(count_lines(expected), 64);
  EXPECT_EQ(h.printer_sink.bytes(), expected);
}

}  // namespace
}  // namespace zelko
