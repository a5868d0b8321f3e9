// The screen report of zelkoprg on a real terminal (tmux): P, S, the list, the summary and
// back to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/keeper/ytd/report_fixtures.h"
#include "tests/support/files.h"
#include "tests/support/tmux_session.h"

namespace zelko::testing {
namespace {

// Runs the same report as the harness tests, but in the built program. The third record is deleted
// and its total of 70 would be the best score if it were counted.
TEST(ReportsTerminal, ScreenReportThroughTheSummaryAndBackToTheMenu) {
  TempFolder folder;
  // The year set here decides which data file is used and appears in the report title.
  write_bytes(folder.path() / "YEAR.CFG", "1990");
  write_records(
      folder.path() / "1990.GLF",
      {round_of(1, 1, 45, 45, "05-01-1990"), round_of(2, 2, 42, 43, "05-08-1990"),
       deleted(round_of(3, 3, 35, 35, "05-12-1990")), round_of(3, 4, 43, 42, "05-15-1990")});
  const std::string before = file_bytes(folder.path() / "1990.GLF");

  TmuxSession session(shell_quote(ZELKOPRG_PATH), folder.path());
  ASSERT_TRUE(pass_welcome_screen(session, "1990"));

  session.send_text("p");
  ASSERT_TRUE(session.wait_for_at(2, 28, "Generate report on :"));
  EXPECT_EQ(session.text_at(1, 26, 27), "╔═════════════════════════╗");
  session.send_text("s");
  ASSERT_TRUE(session.wait_for_at(1, 1, " ZELKO GOLFER YEAR TO DATE REPORT FOR 1990"));
  // The title is drawn before the list, so the test also waits for the bottom bar before it reads
  // the rows.
  ASSERT_TRUE(session.wait_for_at(25, 1, " End of Records........Hit any key for SUMMARY REPORT"));
  EXPECT_EQ(session.text_at(4, 2, 20), "Maple Hollow        ");
  EXPECT_EQ(session.text_at(5, 72, 4), " 85 ");
  // The fourth record follows directly on the second: the deleted one leaves no gap.
  EXPECT_EQ(session.text_at(6, 2, 15), "Fox Creek Links");
  EXPECT_EQ(session.text_at(7, 2, 20), std::string(20, ' '));

  session.send_text("x");
  ASSERT_TRUE(session.wait_for_at(2, 1, " SUMMARY PAGE "));
  ASSERT_TRUE(session.wait_for_at(25, 1, " End of SUMMARY REPORT"));
  // Four records are counted, but the average is over three rounds: (90 + 85 + 85) / 3 = 86.67.
  EXPECT_EQ(session.text_at(3, 10, 20), " Rounds played :  4 ");
  EXPECT_EQ(session.text_at(3, 61, 8), "  86.67 ");
  // Two rounds total 85, and the earlier record is shown.
  EXPECT_EQ(session.text_at(8, 10, 50), " It was shot at Cedar Ridge         on 05-08-1990.");
  EXPECT_EQ(session.text_at(11, 10, 50), " It was shot at Maple Hollow        on 05-01-1990.");
  // Courses stand from row 15 in order, so the third is on row 17.
  EXPECT_EQ(session.text_at(17, 10, 43), " 1  rounds recorded at Fox Creek Links     ");

  session.send_key("Enter");
  // Waits until the summary has left the screen, so that the keys for quitting reach the main
  // menu.
  EXPECT_TRUE(session.wait_until_gone("SUMMARY"));
  EXPECT_TRUE(quit_from_main_menu(session, "1990"));
  EXPECT_EQ(file_bytes(folder.path() / "1990.GLF"), before);
}

}  // namespace
}  // namespace zelko::testing
