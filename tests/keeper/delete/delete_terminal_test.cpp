// Deleting a round in zelkoprg on a real terminal (tmux): D, a round number, N.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/tmux_session.h"

namespace zelko::testing {
namespace {

// Drives the real program in a tmux session and checks that deleting a round clears its number in
// the year file and changes nothing else there. The wanted bytes are prepared from the file before
// the program starts. They are compared twice, once while the program still asks about another
// deletion and once after it has quit, so a late write on the way out would show as well.
TEST(DeleteTerminal, DeletesTheTypedRoundAndReturnsToTheMenu) {
  TempFolder folder;
  write_bytes(folder.path() / "YEAR.CFG", "1990");
  const std::filesystem::path year_file = folder.path() / "1990.GLF";
  write_records(year_file, {make_round(1, 1, every_hole(4), "05-01-1990"),
                            make_round(2, 2, every_hole(5), "05-08-1990"),
                            make_round(3, 3, every_hole(3), "05-15-1990")});
  std::string expected = file_bytes(year_file);
  // Records are 74 bytes long, so record 2 starts at offset 74 and its two-byte round number lies
  // at offsets 94 and 95.
  expected[74 + 20] = 0;  // the round number of record 2
  expected[74 + 21] = 0;

  TmuxSession session(shell_quote(ZELKOPRG_PATH), folder.path());
  ASSERT_TRUE(pass_welcome_screen(session, "1990"));

  session.send_text("d");
  ASSERT_TRUE(session.wait_for_at(1, 1, " Delete which ROUND ? "));
  ASSERT_TRUE(session.wait_for_at(24, 59, "  END OF RECORDS !!   "));
  EXPECT_EQ(session.text_at(2, 2, 4), "RD #");
  EXPECT_EQ(session.text_at(5, 2, 39), " 2   Cedar Ridge       05-08-1990  90  ");
  EXPECT_EQ(session.text_at(6, 2, 4), " 3  ");

  session.send_text("2");
  session.send_key("Enter");
  ASSERT_TRUE(session.wait_for_at(1, 1, " Delete another (Y/N) ?"));
  EXPECT_EQ(file_bytes(year_file), expected);

  session.send_text("n");
  EXPECT_TRUE(quit_from_main_menu(session, "1990"));
  EXPECT_EQ(file_bytes(year_file), expected);
  const std::vector<RoundRecord> on_disk = read_records(year_file);
  // The deleted record keeps its place and its scores: 18 holes of 5 still total 90.
  ASSERT_EQ(on_disk.size(), 3u);
  EXPECT_EQ(on_disk[1].round_number, 0);
  EXPECT_EQ(on_disk[1].total, 90);
}

}  // namespace
}  // namespace zelko::testing
