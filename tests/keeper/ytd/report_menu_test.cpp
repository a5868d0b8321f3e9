/*
 * Checks the report menu itself: how it is drawn, which keys it takes and what it does when there
 * is nothing to report. Each test gives a Harness its records, runs the menu on a string of keys
 * and then reads the screen, the beeps and the printer sink. The result of run_report_menu is part
 * of the check, as it tells a menu that returned from one that was still waiting for a key.
 */
#include <gtest/gtest.h>

#include "keeper/menu/main_menu.h"
#include "tests/keeper/ytd/report_fixtures.h"

namespace zelko::testing {
namespace {

std::string blank_row() {
  return std::string(80, ' ');
}

TEST(ReportMenu, DrawsItsFramedMenuOverTheMainMenu) {
  Harness h;
  use_records(h, varied_rounds(3));
  // The main menu has to be on the screen first, since the test checks what remains of it around
  // the block. Row 18 is kept before the report menu runs, for comparison afterwards.
  draw_main_menu(h.keeper);
  const std::string menu_row_18 = h.row(18);
  EXPECT_TRUE(run_report_menu(h, "R"));

  EXPECT_EQ(h.text(1, 25, 29), " ╔═════════════════════════╗ ");
  EXPECT_EQ(h.text(2, 25, 29), " ║ Generate report on :    ║ ");
  EXPECT_EQ(h.text(3, 25, 29), " ║ (S)creen                ║ ");
  EXPECT_EQ(h.text(4, 25, 29), " ║ (P)rinter               ║ ");
  EXPECT_EQ(h.text(5, 25, 29), " ║                         ║ ");
  EXPECT_EQ(h.text(6, 25, 29), " ║ (R)eturn to Main Menu   ║ ");
  EXPECT_EQ(h.text(7, 25, 29), " ╚═════════════════════════╝ ");
  for (int row : {1, 2, 5, 7}) EXPECT_TRUE(h.colours(row, 25, 53, 15, 4)) << row;
  // Only the rows with a choice have the bracketed letter, columns 28 to 30, in a different
  // foreground. The ranges together cover the block's 29 columns, 25 to 53.
  for (int row : {3, 4, 6}) {
    EXPECT_TRUE(h.colours(row, 25, 27, 15, 4)) << row;
    EXPECT_TRUE(h.colours(row, 28, 30, 14, 4)) << row;
    EXPECT_TRUE(h.colours(row, 31, 53, 15, 4)) << row;
  }
  // Around the block the main menu stays as it was.
  EXPECT_EQ(h.text(1, 2, 3), "(E)");
  EXPECT_EQ(h.text(1, 58, 3), "(D)");
  EXPECT_EQ(h.row(18), menu_row_18);
}

TEST(ReportMenu, AKeyNotOfferedRingsTheBellAndTheMenuWaitsAgain) {
  Harness h;
  use_records(h, varied_rounds(3));
  // x and 1 are refused with one beep each, and R is still accepted after them.
  EXPECT_TRUE(run_report_menu(h, "x1R"));
  EXPECT_EQ(h.console.beeps(), 2);
  EXPECT_EQ(h.text(2, 28, 20), "Generate report on :");
  EXPECT_TRUE(h.printer_sink.bytes().empty());
}

TEST(ReportMenu, LowerCaseKeysChooseLikeUpperCase) {
  Harness h;
  use_records(h, varied_rounds(3));
  // False is the proof that s was taken as a choice: the report ran and used up the script. A
  // refused key would also give false, so the title is checked as well.
  EXPECT_FALSE(run_report_menu(h, "s"));  // waits at the end of the round list
  EXPECT_EQ(h.text(1, 1, 42), " ZELKO GOLFER YEAR TO DATE REPORT FOR 1991");

  Harness printing;
  use_records(printing, varied_rounds(3));
  EXPECT_FALSE(run_report_menu(printing, "p"));  // waits at the printer prompt
  EXPECT_EQ(printing.text(25, 1, 59),
            " Please turn on your printer and hit any key to continue ! ");

  Harness leaving;
  use_records(leaving, varied_rounds(3));
  EXPECT_TRUE(run_report_menu(leaving, "r"));
  EXPECT_EQ(leaving.console.beeps(), 0);
}

// A file without a single undeleted round has nothing to report: neither report starts.
class NoRoundsToReport : public ::testing::TestWithParam<std::vector<RoundRecord>> {};

TEST_P(NoRoundsToReport, ShowsNoRecordsFoundAndReturns) {
  Harness h;
  use_records(h, GetParam());
  const std::string before = file_bytes(h.year_file());
  // True with no keys at all means that the message goes away by itself after its pause, without
  // asking for one.
  EXPECT_TRUE(run_report_menu(h, ""));

  std::string row_10 = blank_row();
  place(row_10, 30, " No records found ! ");
  EXPECT_EQ(h.row(10), row_10);
  for (int row = 1; row <= 25; ++row) EXPECT_TRUE(h.colours(row, 1, 80, 15, 1)) << row;
  EXPECT_EQ(h.console.paused_time(), std::chrono::seconds(2));
  EXPECT_EQ(h.console.beeps(), 0);  // no error box
  // With the year file compared below, this shows that neither the printer nor the data is touched
  // on this path.
  EXPECT_TRUE(h.printer_sink.bytes().empty());
  EXPECT_EQ(file_bytes(h.year_file()), before);
}

// An empty file and one with only deleted records must look the same to the user, so testing for
// zero records alone would not be enough.
INSTANTIATE_TEST_SUITE_P(EmptyOrAllDeleted, NoRoundsToReport,
                         ::testing::Values(std::vector<RoundRecord>{},
                                           std::vector<RoundRecord>{
                                               deleted(round_of(1, 1, 40, 41)),
                                               deleted(round_of(2, 2, 44, 45)),
                                               deleted(round_of(3, 3, 39, 42))}));

}  // namespace
}  // namespace zelko::testing
