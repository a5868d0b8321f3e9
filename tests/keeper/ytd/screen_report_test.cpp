/*
 * Checks the report on the screen, first the list of rounds in pages of twenty and then the
 * summary page. The row helpers build full 80-column rows, so a comparison also catches text left
 * over from an earlier screen. The key string decides where a test stops: S shows the list, V goes
 * on to the next twenty rounds, and one more key at the end-of-records bar opens the summary. Many
 * tests let the keys run out on purpose, because run_report_menu then returns false with the
 * screen in question still in place.
 */
#include <gtest/gtest.h>

#include "data/cp437.h"
#include "tests/keeper/ytd/report_fixtures.h"

namespace zelko::testing {
namespace {

std::string blank_row() {
  return std::string(80, ' ');
}

// Row of the screen list, with columns of its own that differ from the printed report. Numbers
// carry a blank in front, so a front total placed at column 47 shows its first digit in column 48.
std::string round_row(const RoundRecord& round) {
  std::string row = blank_row();
  place(row, 2, round.course_text());
  place(row, 25, round.date_text());
  place(row, 47, number_field(round.front_total));
  place(row, 59, number_field(round.back_total));
  place(row, 72, number_field(round.total));
  return row;
}

std::string view_more_bar() {
  std::string row = blank_row();
  place(row, 1, " (V)iew more scores                                      (R)eturn to Main Menu ");
  return row;
}

std::string end_of_records_bar() {
  std::string row = blank_row();
  place(row, 1, " End of Records........Hit any key for SUMMARY REPORT");
  return row;
}

// The width is the byte length of the text, which equals the number of columns only for plain
// ASCII. A name with an accented letter has to be compared through h.text with the width given.
void expect_at(const Harness& h, int row, int col, const std::string& text) {
  EXPECT_EQ(h.text(row, col, static_cast<int>(text.size())), text) << "row " << row;
}

// Looks at text and colours alike: blanks in another background would pass the first check, and
// hidden text in colour 0 on 0 would pass the second.
void expect_black_rows(const Harness& h, int from, int to) {
  for (int row = from; row <= to; ++row) {
    EXPECT_EQ(h.row(row), blank_row()) << row;
    EXPECT_TRUE(h.colours(row, 1, 80, 0, 0)) << row;
  }
}

TEST(ScreenReport, ListsUndeletedRoundsUnderTheTitleAndColumnHeader) {
  Harness h;
  const std::vector<RoundRecord> records = {round_of(2, 1, 42, 43, "05-04-1991"),
                                            deleted(round_of(1, 2, 30, 30, "05-05-1991")),
                                            round_of(5, 3, 39, 44, "05-11-1991")};
  use_records(h, records);
  EXPECT_FALSE(run_report_menu(h, "S"));  // waits at the end-of-records bar

  std::string title = blank_row();
  place(title, 1, " ZELKO GOLFER YEAR TO DATE REPORT FOR 1991");
  EXPECT_EQ(h.row(1), title);
  EXPECT_TRUE(h.colours(1, 1, 80, 15, 1));
  std::string header = blank_row();
  place(header, 2, "COURSE PLAYED          DATE PLAYED       FRONT TOTAL  BACK TOTAL  TOTAL SCORE");
  EXPECT_EQ(h.row(2), header);
  EXPECT_TRUE(h.colours(2, 1, 80, 15, 4));

  // Written out column by column instead of using round_row, so that the helper used for the next
  // row has an independent check beside it.
  std::string first = blank_row();
  place(first, 2, "Cedar Ridge         ");
  place(first, 25, "05-04-1991");
  place(first, 48, "42");
  place(first, 60, "43");
  place(first, 73, "85");
  EXPECT_EQ(h.row(4), first);
  EXPECT_TRUE(h.colours(4, 2, 21, 14, 0));
  EXPECT_TRUE(h.colours(4, 25, 34, 14, 0));
  EXPECT_TRUE(h.colours(4, 47, 50, 14, 0));
  EXPECT_EQ(h.row(5), round_row(records[2]));
  // The deleted second record leaves no empty line: the third stands on row 5 and the black rows
  // begin at row 6.
  expect_black_rows(h, 6, 24);
  EXPECT_EQ(h.row(25), end_of_records_bar());
  EXPECT_TRUE(h.colours(25, 1, 80, 15, 4));
}

TEST(ScreenReport, TwentyRoundsFillAScreenAndTheBarFollowsTheTwentieth) {
  Harness h;
  const std::vector<RoundRecord> rounds = varied_rounds(20);
  use_records(h, rounds);
  EXPECT_FALSE(run_report_menu(h, "S"));
  // Twenty rounds take rows 4 to 23, which leaves row 24 blank above the bar.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(h.row(4 + i), round_row(rounds[i])) << i;
  EXPECT_EQ(h.row(24), blank_row());
  // The bar for more scores comes although no record is left: the twentieth line brings it up, not
  // a look at what follows.
  EXPECT_EQ(h.row(25), view_more_bar());
  EXPECT_TRUE(h.colours(25, 1, 1, 15, 4));
  EXPECT_TRUE(h.colours(25, 2, 4, 14, 4));
  EXPECT_TRUE(h.colours(25, 5, 57, 15, 4));
  EXPECT_TRUE(h.colours(25, 58, 60, 14, 4));
  EXPECT_TRUE(h.colours(25, 61, 80, 15, 4));

  // V turns the list black and, with no round left, the end-of-records bar comes at once.
  Harness next;
  use_records(next, rounds);
  // The end-of-records bar needs no further key after V, and the script runs out there.
  EXPECT_FALSE(run_report_menu(next, "SV"));
  expect_black_rows(next, 4, 24);
  EXPECT_EQ(next.row(25), end_of_records_bar());
}

TEST(ScreenReport, TheTwentyFirstRoundStandsOnRowFourOfTheNextScreen) {
  Harness h;
  const std::vector<RoundRecord> rounds = varied_rounds(21);
  use_records(h, rounds);
  EXPECT_FALSE(run_report_menu(h, "SV"));
  expect_at(h, 2, 2, "COURSE PLAYED");
  // Index 20 is the twenty-first round. The rows below it must be black, or rounds of the first
  // screen would seem to belong to the second.
  EXPECT_EQ(h.row(4), round_row(rounds[20]));
  expect_black_rows(h, 5, 24);
  EXPECT_EQ(h.row(25), end_of_records_bar());
}

TEST(ScreenReport, DeletedRoundsTakeNoLineSoTheBarComesAfterTwentyRounds) {
  Harness h;
  std::vector<RoundRecord> records = varied_rounds(22);
  // 22 records less two deleted ones make twenty lines, so the last record lands on row 23. If
  // deleted records were counted towards the page, the bar would come two rounds early.
  records[3] = deleted(records[3]);
  records[10] = deleted(records[10]);
  use_records(h, records);
  EXPECT_FALSE(run_report_menu(h, "S"));
  EXPECT_EQ(h.row(23), round_row(records[21]));
  EXPECT_EQ(h.row(25), view_more_bar());
}

TEST(ScreenReport, ReturnAtTheBarEndsWithoutTheSummary) {
  Harness h;
  use_records(h, varied_rounds(25));
  // The question mark is refused with a beep, and R then ends the report. The result is true
  // without a key for a summary, and the list is still on the screen.
  EXPECT_TRUE(run_report_menu(h, "S?R"));
  EXPECT_EQ(h.console.beeps(), 1);
  expect_at(h, 2, 2, "COURSE PLAYED");
  EXPECT_EQ(h.row(25), view_more_bar());
}

TEST(ScreenReport, SummaryPageRowsAndColours) {
  Harness h;
  // The deleted round totals 80, lower than the other three, so it would show up as the best score
  // if it were not skipped.
  use_records(
      h, {round_of(1, 1, 45, 45, "05-01-1991"), round_of(2, 2, 42, 43, "05-08-1991"),
          round_of(3, 3, 43, 42, "05-15-1991"), deleted(round_of(4, 4, 40, 40, "05-22-1991"))});
  EXPECT_FALSE(run_report_menu(h, "S "));  // waits at the last bar of the summary

  std::string title = blank_row();
  place(title, 1, " ZELKO GOLFER YEAR TO DATE REPORT FOR 1991");
  EXPECT_EQ(h.row(1), title);
  std::string row_2 = blank_row();
  place(row_2, 1, " SUMMARY PAGE ");
  EXPECT_EQ(h.row(2), row_2);
  EXPECT_TRUE(h.colours(2, 1, 80, 15, 4));
  std::string row_3 = blank_row();
  // The average is over the three undeleted rounds, 260 / 3 = 86.67, while the count beside it is
  // 4 because it includes the deleted record.
  place(row_3, 10, " Rounds played :  4 ");
  place(row_3, 45, "Average score: ");
  place(row_3, 61, "  86.67 ");
  EXPECT_EQ(h.row(3), row_3);
  EXPECT_TRUE(h.colours(3, 1, 80, 1, 7));

  expect_at(h, 5, 1, "          SCORE HIGHLIGHTS ");
  EXPECT_TRUE(h.colours(5, 10, 27, 15, 1));
  EXPECT_TRUE(h.colours(5, 28, 80, 0, 0));
  // Best of 85 (90, 85, 85): the second record, as the first of the equal totals.
  expect_at(h, 7, 10, " Your best score was a  85 .");
  expect_at(h, 8, 10, " It was shot at Cedar Ridge         on 05-08-1991.");
  EXPECT_TRUE(h.colours(7, 10, 37, 15, 0));
  EXPECT_TRUE(h.colours(8, 10, 59, 15, 0));
  expect_at(h, 10, 10, " Your worst score was a  90 .");
  expect_at(h, 11, 10, " It was shot at Maple Hollow        on 05-01-1991.");
  EXPECT_TRUE(h.colours(10, 10, 38, 12, 0));
  EXPECT_TRUE(h.colours(11, 10, 59, 12, 0));

  expect_at(h, 13, 10, " COURSE SELECTION SUMMARY ");
  EXPECT_TRUE(h.colours(13, 10, 35, 15, 1));
  const char* course_rows[] = {
      " 1  rounds recorded at Maple Hollow        ", " 1  rounds recorded at Cedar Ridge         ",
      " 1  rounds recorded at Fox Creek Links     ", " 0  rounds recorded at Lakeview Ctry Club  ",
      " 0  rounds recorded at Willow Bend         "};
  // The five courses take rows 15 to 19 in table order. Lakeview Ctry Club has 0 because its only
  // round is the deleted one.
  for (int k = 0; k < 5; ++k) {
    expect_at(h, 15 + k, 10, course_rows[k]);
    EXPECT_TRUE(h.colours(15 + k, 10, 52, 15, 0)) << k;
  }
  expect_at(h, 21, 10, " NOTE: Rounds played will not equal Rounds recorded if you ");
  expect_at(h, 22, 10, "       have deleted any scores in the DATA file. ");
  EXPECT_TRUE(h.colours(21, 10, 68, 12, 0));
  expect_black_rows(h, 23, 24);
  std::string bar = blank_row();
  place(bar, 1, " End of SUMMARY REPORT........Hit any key to return to Main Menu ");
  EXPECT_EQ(h.row(25), bar);
  EXPECT_TRUE(h.colours(25, 1, 80, 1, 7));
}

TEST(ScreenReport, SummaryOfAConfiguredFolderListsOnlyItsCourses) {
  Harness h;
  h.use_config_text(kThreeCourseToml);
  // The course number only supplies a name to begin with; the name set next is the one that the
  // summary has to match.
  RoundRecord ridgeback = round_of(1, 2, 40, 41, "05-08-1991");
  ridgeback.set_course_name("Ridgeback Country Cl");
  // round 1 is at a course no longer configured: it counts in the totals, in no course
  use_records(h, {round_of(1, 1, 45, 45, "05-01-1991"), ridgeback});
  EXPECT_FALSE(run_report_menu(h, "S "));

  expect_at(h, 3, 10, " Rounds played :  2 ");
  // The round of 90 is the worst score even though its course has no line in the course list.
  expect_at(h, 11, 10, " It was shot at Maple Hollow        on 05-01-1991.");
  expect_at(h, 13, 10, " COURSE SELECTION SUMMARY ");
  expect_at(h, 15, 10, " 0  rounds recorded at Heron Lake          ");
  expect_at(h, 16, 10, " 1  rounds recorded at Ridgeback Country Cl");
  EXPECT_EQ(h.text(17, 10, 43), " 0  rounds recorded at Étang Bleu          ");
  // With three courses, rows 18 and 19 stay black where the fourth and fifth would stand, and the
  // note keeps its place on row 21.
  expect_black_rows(h, 18, 20);
  expect_at(h, 21, 10, " NOTE: Rounds played will not equal Rounds recorded if you ");
}

TEST(ScreenReport, SummaryCountsARoundUnderTheConfiguredCourseItsNameMatchesWithoutCase) {
  Harness h;
  h.use_config_text(kThreeCourseToml);
  std::vector<RoundRecord> rounds;
  // Two spellings differ from the configured name in case alone and are counted. The hyphen makes
  // the third a different name, and the fourth checks that case is also ignored for the accented
  // letter.
  const char* const names[] = {"HERON LAKE", "heron lake", "Heron-Lake", "éTANG BLEU"};
  for (int n = 1; n <= 4; ++n) {
    rounds.push_back(round_of(1, n, 40, 40, "05-01-1991"));
    // Names are stored in code page 437, so the literal is converted before it goes into the
    // record.
    rounds.back().set_course_name(cp437(names[n - 1]));
  }
  use_records(h, rounds);
  EXPECT_FALSE(run_report_menu(h, "S "));

  // Four rounds in the total against 2 + 0 + 1 in the course list: the round with the hyphen is
  // counted above but under no course.
  expect_at(h, 3, 10, " Rounds played :  4 ");
  expect_at(h, 15, 10, " 2  rounds recorded at Heron Lake          ");
  expect_at(h, 16, 10, " 0  rounds recorded at Ridgeback Country Cl");
  // Read with an explicit width of 43 columns, since the accented letter makes the string 44 bytes
  // long.
  EXPECT_EQ(h.text(17, 10, 43), " 1  rounds recorded at Étang Bleu          ");
}

TEST(ScreenReport, AnyKeyAtTheSummaryReturnsToTheMainMenu) {
  Harness h;
  use_records(h, varied_rounds(3));
  // Enter answers the end-of-records bar and 5 the last bar of the summary. Neither rings the
  // bell, so both bars take keys that no menu offers.
  EXPECT_TRUE(run_report_menu(h, "S\r5"));
  EXPECT_EQ(h.console.beeps(), 0);
}

}  // namespace
}  // namespace zelko::testing

namespace zelko::testing {
namespace {

// Two 18-hole rounds (90 at Maple Hollow, 81 at Cedar Ridge) and a nine-hole 41.
std::vector<RoundRecord> rounds_of_both_kinds() {
  // Nine holes of 5 make 45. resize keeps them and adds nine holes of 4, another 36, for a total
  // of 81.
  std::vector<int> eighty_one(9, 5);
  eighty_one.resize(18, 4);
  return {make_round(1, 1, every_hole(5), "05-04-1991"), make_round(2, 2, eighty_one, "05-11-1991"),
          make_round(3, 3, {5, 5, 4, 4, 5, 4, 5, 5, 4}, "05-18-1991")};
}

TEST(CheckedSummary, CountsNineHoleRoundsApartOnScreen) {
  Harness h;
  // Here the configuration is set through use_config_file, and the summary is expected to have
  // separate lines for the two kinds of round.
  h.use_config_file("golfer = \"Ann Putter\"\n");
  use_records(h, rounds_of_both_kinds());
  EXPECT_FALSE(run_report_menu(h, "S "));

  std::string rounds = blank_row();
  // The average takes in the two full rounds alone: (90 + 81) / 2 = 85.50. With the nine-hole 41
  // mixed in it would be 212 / 3 = 70.67.
  place(rounds, 10, " 18-hole rounds   :  2 ");
  place(rounds, 45, "Average score:  " + std::string("  85.50 "));
  EXPECT_EQ(h.row(3), rounds);
  std::string nines = blank_row();
  place(nines, 10, " Nine-hole rounds :  1 ");
  place(nines, 45, "Average score:    41.00 Best 41 ");
  EXPECT_EQ(h.row(4), nines);
  EXPECT_TRUE(h.colours(4, 1, 80, 1, 7));
  // 81 is the best and not 41: a nine-hole score does not compete with full rounds and has its own
  // best on row 4.
  expect_at(h, 7, 10, " Your best score was a  81 .");
  expect_at(h, 8, 10, " It was shot at Cedar Ridge         on 05-11-1991.");
  expect_at(h, 10, 10, " Your worst score was a  90 .");
  expect_at(h, 15, 10, " 1  rounds recorded at Maple Hollow        ");
  // The nine-hole round still counts for its course, as the course list does not tell the two
  // kinds apart.
  expect_at(h, 17, 10, " 1  rounds recorded at Fox Creek Links     ");
}

TEST(CheckedSummary, CountsNineHoleRoundsApartOnPaper) {
  Harness h;
  h.use_config_file("golfer = \"Ann Putter\"\n");
  use_records(h, rounds_of_both_kinds());
  EXPECT_TRUE(run_report_menu(h, "P R"));
  // Searches for single lines instead of comparing the whole printout. The line end in each search
  // text makes sure that nothing follows on that line.
  const std::string& printed = h.printer_sink.bytes();
  EXPECT_NE(printed.find(std::string(14, ' ') + "18-hole rounds played this year :  2 \r\n"),
            std::string::npos);
  EXPECT_NE(printed.find(std::string(14, ' ') + "Your average score is         :  85.50  \r\n"),
            std::string::npos);
  EXPECT_NE(printed.find(std::string(14, ' ') +
                         "Nine-hole rounds played         :  1 , average  41.00, best 41 \r\n"),
            std::string::npos);
  EXPECT_NE(printed.find(std::string(14, ' ') + "Your best score was a  81 .\r\n"),
            std::string::npos);
  // The usual line for the total must be gone, since the line for 18-hole rounds takes its place.
  EXPECT_EQ(printed.find("Total Rounds played this year"), std::string::npos);
}

}  // namespace
}  // namespace zelko::testing
