// Entering a round in zelkoprg on a real terminal (tmux): E, a date, a course, eighteen
// scores, N, N, E, R; then the year data file holds the round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/round_record.h"
#include "tests/support/files.h"
#include "tests/support/tmux_session.h"

namespace zelko::testing {
namespace {

// Text and Enter are sent separately. Dates and hole scores need the Enter, while menu letters,
// the course digit and the answers to the corrections question go through send_text alone.
void type_entry(TmuxSession& session, const std::string& text) {
  session.send_text(text);
  session.send_key("Enter");
}

TEST(EntryTerminal, EntersARoundAndWritesItToTheYearFile) {
  TempFolder folder;
  // Must exist before the session starts in this folder: the welcome screen, the date prompt and
  // the name of the data file are all expected to carry 1990.
  write_bytes(folder.path() / "YEAR.CFG", "1990");
  const std::filesystem::path year_file = folder.path() / "1990.GLF";

  TmuxSession session(shell_quote(ZELKOPRG_PATH), folder.path());
  ASSERT_TRUE(pass_welcome_screen(session, "1990"));

  session.send_text("e");
  // Waiting for each prompt before typing keeps keys from arriving ahead of the screen they
  // answer. ASSERT ends the test at the first screen that fails to appear.
  ASSERT_TRUE(session.wait_for_at(3, 1, " Enter date played (##-##-1990) or <CR>"));
  type_entry(session, "07-04-1990");
  ASSERT_TRUE(session.wait_for_at(13, 32, " Choose ( 1 - 5 ) or (R) "));
  EXPECT_EQ(session.text_at(5, 1, 29), " Select course played ═════> ");
  session.send_text("4");
  ASSERT_TRUE(session.wait_for_at(3, 1, " Please enter your FRONT NINE scores below "));
  EXPECT_EQ(session.text_at(1, 1, 76),
            " Ready to enter score from Lakeview Ctry Club      Date Played : 07-04-1990 ");

  const std::vector<std::string> front{"4", "5", "5", "4", "3", "6", "3", "4", "4"};
  const std::vector<std::string> back{"5", "5", "6", "4", "3", "4", "3", "5", "4"};
  for (const std::string& score : front) type_entry(session, score);
  ASSERT_TRUE(session.wait_for_at(15, 1, " Your FRONT NINE score was  38 "));
  ASSERT_TRUE(session.wait_for_at(20, 22, " Do you wish to make corrections (Y/N) ? "));
  session.send_text("n");
  ASSERT_TRUE(session.wait_for_at(3, 40, " Now enter your BACK NINE scores below "));
  for (const std::string& score : back) type_entry(session, score);
  ASSERT_TRUE(session.wait_for_at(15, 40, " Your BACK NINE score was  39 "));
  session.send_text("n");
  ASSERT_TRUE(session.wait_for_at(25, 1, " (E)nter score as shown"));
  session.send_text("e");
  ASSERT_TRUE(session.wait_for_at(25, 1, " (E)nter another score"));
  session.send_text("r");
  // The program is told to quit before the year file is read, so the check sees what it left on
  // disk.
  EXPECT_TRUE(quit_from_main_menu(session, "1990"));

  RoundRecord expected =
      make_round(4, 1, {4, 5, 5, 4, 3, 6, 3, 4, 4, 5, 5, 6, 4, 3, 4, 3, 5, 4}, "07-04-1990");
  const std::vector<RoundRecord> records = read_records(year_file);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], expected);
  // The literal 77 is 38 plus 39, so the stored total is checked apart from anything make_round
  // works out.
  EXPECT_EQ(records[0].total, 77);
}

}  // namespace
}  // namespace zelko::testing
