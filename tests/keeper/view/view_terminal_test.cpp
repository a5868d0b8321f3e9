// Viewing a round in zelkoprg on a real terminal (tmux): V, a course, V, a round number,
// the scorecard, R.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/tmux_session.h"

namespace zelko::testing {
namespace {

// The program runs as a process of its own and draws in its own time, so the test waits for text
// at a fixed row and column before it reads a screen. The waits are ASSERTs because a missing
// screen would make the later keys and checks meaningless.
TEST(ViewTerminal, ListsTheCourseShowsTheChosenScorecardAndReturnsToTheMenu) {
  TempFolder folder;
  write_bytes(folder.path() / "YEAR.CFG", "1990");
  const std::filesystem::path year_file = folder.path() / "1990.GLF";
  // The strokes add up to 3 + 5 + 5 + 15 * 4 = 73, the total expected in the list and on the
  // scorecard.
  std::vector<int> holes(18, 4);
  holes[0] = 3;  // one under par on the first hole
  holes[1] = 5;  // par on the second
  holes[2] = 5;  // two over on the third
  write_records(year_file, {make_round(1, 1, every_hole(4), "05-01-1990"),
                            make_round(2, 2, every_hole(5), "05-08-1990"),
                            make_round(1, 3, holes, "05-15-1990")});
  // Taken before the program starts, so that the last check can show that viewing leaves the year
  // file byte for byte as it was.
  const std::string before = file_bytes(year_file);

  TmuxSession session(shell_quote(ZELKOPRG_PATH), folder.path());
  ASSERT_TRUE(pass_welcome_screen(session, "1990"));

  session.send_text("v");
  ASSERT_TRUE(session.wait_for_at(9, 18, " Choose ( 1 - 5 ) or (R) "));
  session.send_text("1");
  ASSERT_TRUE(session.wait_for_at(24, 54, "     END OF RECORDS !!     "));
  EXPECT_EQ(session.text_at(1, 5, 61),
            "   Scores shot at Maple Hollow        during the 1990 season ");
  EXPECT_EQ(session.text_at(5, 3, 22), " 1   05-01-1990    72 ");
  EXPECT_EQ(session.text_at(6, 3, 22), " 3   05-15-1990    73 ");
  // Round 2 was played at course 2 and takes no line, so the list for course 1 ends after two
  // rows.
  EXPECT_EQ(session.text_at(7, 3, 22), std::string(22, ' '));
  EXPECT_EQ(session.text_at(25, 1, 29), " (V)iew a scorecard in detail");

  session.send_text("v");
  ASSERT_TRUE(session.wait_for_at(2, 1, " Enter a round # listed below to view : "));
  session.send_text("3");
  // Unlike the one-letter choices, the round number is finished with Enter.
  session.send_key("Enter");
  ASSERT_TRUE(session.wait_for_at(20, 11, "Maple Hollow        Scorecard"));
  EXPECT_EQ(session.text_at(20, 44, 11), "Round #  3 ");
  EXPECT_EQ(session.text_at(22, 11, 24), "Date played : 05-15-1990");
  EXPECT_EQ(session.text_at(22, 52, 22), " Your score was :  73 ");
  EXPECT_EQ(session.text_at(6, 16, 15), " 3     5     5 ");
  // Strokes less par for the first three holes: 3 - 4, 5 - 5 and 5 - 3.
  EXPECT_EQ(session.text_at(8, 16, 15), "-1     0     2 ");
  EXPECT_EQ(session.text_at(25, 1, 21), " (V)iew another score");

  session.send_text("r");
  EXPECT_TRUE(quit_from_main_menu(session, "1990"));
  EXPECT_EQ(file_bytes(year_file), before);
}

}  // namespace
}  // namespace zelko::testing
