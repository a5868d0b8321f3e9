#include "keeper/delete/delete_scores.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/history_file.h"
#include "keeper/menu/main_menu.h"
#include "tests/support/harness.h"

namespace zelko {
namespace {

using testing::every_hole;
using testing::file_bytes;
using testing::Harness;
using testing::make_round;
using testing::number_field;
using testing::read_records;
using testing::use_records;

constexpr std::size_t kRecordSize = 74;
constexpr std::size_t kRoundNumberOffset = 20;  // after the 20-character course name

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

class DeleteScoresTest : public ::testing::Test {
 protected:
  // Rounds 1 to count, each numbered as its record; those listed in `deleted` carry 0.
  void with_rounds(int count, const std::vector<int>& deleted = {}) {
    for (int n = 1; n <= count; ++n) {
      RoundRecord round = make_round(
          (n - 1) % 5 + 1, n, every_hole(3 + n % 4),
          "06-" + std::string(n % 28 < 9 ? "0" : "") + std::to_string(n % 28 + 1) + "-1991");
      for (int d : deleted)
        if (d == n) round.round_number = 0;
      rounds.push_back(round);
    }
    use_records(h, rounds);
  }

  // The 39 columns of a listed line from its block's column, as the layout places them:
  // number at C, course name from C + 5 (its last two places under the date), date at
  // C + 23, total at C + 34.
  std::string expected_line(int n) const {
    const RoundRecord& round = rounds.at(static_cast<std::size_t>(n - 1));
    return padded(number_field(n), 5) + round.course_text().substr(0, 18) + round.date_text() +
           " " + padded(number_field(round.total), 5);
  }

  void run_out_of_keys() { EXPECT_THROW(delete_scores(h.keeper), ScriptExhausted); }

  Harness h;
  std::vector<RoundRecord> rounds;
};

// File behaviour

TEST_F(DeleteScoresTest, DeletingRoundThreeOfFiveZeroesOnlyItsRoundNumber) {
  with_rounds(5);
  const std::string before = file_bytes(h.year_file());
  h.keys("3\rN");
  delete_scores(h.keeper);

  std::string expected = before;
  expected[2 * kRecordSize + kRoundNumberOffset] = 0;
  expected[2 * kRecordSize + kRoundNumberOffset + 1] = 0;
  EXPECT_EQ(file_bytes(h.year_file()), expected);
  EXPECT_EQ(h.console.beeps(), 0);
  EXPECT_FALSE(h.console.has_keys());
}

TEST_F(DeleteScoresTest, WithZelkoTomlADeletionKeepsTheRoundInTheHistoryFirst) {
  with_rounds(5);
  EXPECT_FALSE(std::filesystem::exists(h.folder.path() / "1991.GLH"));  // none without it
  h.use_config_file("golfer = \"Pat\"\n");
  h.use_year("1991");
  h.keys("3\rYN");  // the round, Y at its question, N at "Delete another"
  delete_scores(h.keeper);
  EXPECT_EQ(read_records(h.year_file()).at(2).round_number, 0);
  const std::vector<RoundChangeRecord> history = read_history(h.folder.path() / "1991.GLH");
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].kind, ChangeKind::Delete);
  EXPECT_EQ(history[0].round, 3);
  EXPECT_EQ(history[0].record_before, encode_record(rounds.at(2)));
}

TEST_F(DeleteScoresTest, NextRoundAfterDeletionIsNumberedFromTheRecordCount) {
  with_rounds(5);
  h.keys("3\rN");
  delete_scores(h.keeper);

  RoundRecord round = make_round(2, 1, every_hole(4));  // numbered anew on writing
  EXPECT_EQ(append_round(h.keeper, round), 6);
  const std::vector<RoundRecord> on_disk = read_records(h.year_file());
  ASSERT_EQ(on_disk.size(), 6u);
  EXPECT_EQ(on_disk[2].round_number, 0);
  EXPECT_EQ(on_disk[5].round_number, 6);
}

TEST_F(DeleteScoresTest, AnotherPassListsTheRoundsLeft) {
  with_rounds(5);
  h.keys("3\rY");
  run_out_of_keys();

  EXPECT_EQ(h.text(4, 2, 39), expected_line(1));
  EXPECT_EQ(h.text(5, 2, 39), expected_line(2));
  EXPECT_EQ(h.text(6, 2, 39), expected_line(4));
  EXPECT_EQ(h.text(7, 2, 39), expected_line(5));
  EXPECT_EQ(h.row(8), blanks(80));
  EXPECT_EQ(h.text(1, 1, 22), " Delete which ROUND ? ");
}

TEST_F(DeleteScoresTest, ReturnEntryWritesNothing) {
  for (const char* entry : {"r\r", "R\r"}) {
    SCOPED_TRACE(entry);
    Harness fresh;
    use_records(fresh, {make_round(1, 1, every_hole(4))});
    const std::string before = file_bytes(fresh.year_file());
    fresh.keys(entry);
    delete_scores(fresh.keeper);
    EXPECT_EQ(file_bytes(fresh.year_file()), before);
    EXPECT_EQ(fresh.console.beeps(), 0);
    EXPECT_FALSE(fresh.console.has_keys());
  }
}

TEST_F(DeleteScoresTest, EntriesOutsideTheRecordsAreRefused) {
  with_rounds(5);
  const std::string before = file_bytes(h.year_file());
  for (const char* entry : {"0\r", "-2\r", "6\r", "5.4\r", "0.6\r", "abc\r", "\r", "R3\r"}) {
    SCOPED_TRACE(entry);
    const int beeps = h.console.beeps();
    h.keys(entry);
    run_out_of_keys();
    EXPECT_EQ(h.console.beeps(), beeps + 1);
    EXPECT_EQ(h.text(1, 23, 3), "   ");
    EXPECT_TRUE(h.colours(1, 23, 25, 1, 7));
    EXPECT_EQ(file_bytes(h.year_file()), before);
  }
}

TEST_F(DeleteScoresTest, NumberBeyondTheRealRangeFailsWithoutWriting) {
  with_rounds(5);
  const std::string before = file_bytes(h.year_file());
  h.keys("1E40\r");
  EXPECT_THROW(delete_scores(h.keeper), Failure);
  EXPECT_EQ(file_bytes(h.year_file()), before);
}

TEST_F(DeleteScoresTest, TypedNumbersAreRoundedHalvesToEven) {
  struct Case {
    const char* entry;
    int deleted;
  };
  for (const Case& c : {Case{"2.5\r", 2}, Case{"3.5\r", 4}, Case{"1.4\r", 1}, Case{"4.6\r", 5},
                        Case{"  4\r", 4}, Case{"5 rounds\r", 5}, Case{"1.5\r", 2}}) {
    SCOPED_TRACE(c.entry);
    Harness fresh;
    std::vector<RoundRecord> five;
    for (int n = 1; n <= 5; ++n) five.push_back(make_round(n, n, every_hole(4)));
    use_records(fresh, five);
    fresh.keys(std::string(c.entry) + "N");
    delete_scores(fresh.keeper);
    const std::vector<RoundRecord> on_disk = read_records(fresh.year_file());
    ASSERT_EQ(on_disk.size(), 5u);
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(on_disk[static_cast<std::size_t>(n - 1)].round_number, n == c.deleted ? 0 : n);
  }
}

TEST_F(DeleteScoresTest, DeletingADeletedRoundChangesNothing) {
  with_rounds(4, {2});
  const std::string before = file_bytes(h.year_file());
  h.keys("2\rN");
  delete_scores(h.keeper);
  EXPECT_EQ(file_bytes(h.year_file()), before);
  EXPECT_EQ(h.console.beeps(), 0);
}

// Screen behaviour

TEST_F(DeleteScoresTest, ScreenShowsTitleHeaderLinesAndEntryField) {
  with_rounds(2);
  run_out_of_keys();

  EXPECT_EQ(h.row(1), padded(" Delete which ROUND ? ", 29) +
                          " (Enter RD # or (R) to Return to MAIN MENU.)" + blanks(7));
  EXPECT_TRUE(h.colours(1, 1, 21, 15, 1));
  EXPECT_TRUE(h.colours(1, 22, 25, 1, 7));  // the prompt's blank and the entry field
  EXPECT_TRUE(h.colours(1, 26, 45, 15, 1));
  EXPECT_TRUE(h.colours(1, 46, 48, 14, 1, true));
  EXPECT_TRUE(h.colours(1, 49, 80, 15, 1));

  EXPECT_EQ(h.text(2, 2, 4), "RD #");
  EXPECT_EQ(h.text(2, 9, 13), "COURSE PLAYED");
  EXPECT_EQ(h.text(2, 25, 9), "PLAY DATE");
  EXPECT_EQ(h.text(2, 35, 5), "SCORE");
  EXPECT_EQ(h.text(2, 42, 4), "RD #");
  EXPECT_EQ(h.text(2, 49, 13), "COURSE PLAYED");
  EXPECT_EQ(h.text(2, 65, 9), "PLAY DATE");
  EXPECT_EQ(h.text(2, 75, 5), "SCORE");
  EXPECT_TRUE(h.colours(2, 1, 80, 1, 7));
  EXPECT_EQ(h.row(3), blanks(80));
  EXPECT_TRUE(h.colours(3, 1, 80, 15, 0));

  EXPECT_EQ(h.text(4, 1, 41), " " + expected_line(1) + " ");
  EXPECT_TRUE(h.colours(4, 2, 4, 15, 0));
  EXPECT_TRUE(h.colours(4, 7, 24, 14, 0));
  EXPECT_TRUE(h.colours(4, 25, 34, 15, 0));
  EXPECT_TRUE(h.colours(4, 36, 39, 14, 0));
  EXPECT_EQ(h.text(5, 2, 39), expected_line(2));
  EXPECT_EQ(h.row(6), blanks(80));

  EXPECT_EQ(h.text(24, 59, 22), "  END OF RECORDS !!   ");
  EXPECT_TRUE(h.colours(24, 59, 80, 15, 1, true));
  EXPECT_EQ(h.text(24, 1, 58), blanks(58));
  EXPECT_EQ(h.console.beeps(), 0);
  EXPECT_EQ(h.console.shown_cursor().row, 1);
  EXPECT_EQ(h.console.shown_cursor().col, 23);
}

TEST_F(DeleteScoresTest, FortyFiveRoundsFillOnePageThenGoOn) {
  with_rounds(45);
  h.keys("");
  run_out_of_keys();  // at the page prompt

  for (int n = 1; n <= 20; ++n) EXPECT_EQ(h.text(3 + n, 2, 39), expected_line(n)) << n;
  for (int n = 21; n <= 39; ++n) EXPECT_EQ(h.text(n - 17, 42, 39), expected_line(n)) << n;
  EXPECT_EQ(h.text(23, 41, 40), blanks(2) + " (N)ext page ?   (D)elete a score ? " + blanks(2));
  EXPECT_TRUE(h.colours(23, 43, 43, 15, 1));
  EXPECT_TRUE(h.colours(23, 44, 46, 14, 1));
  EXPECT_TRUE(h.colours(23, 47, 59, 15, 1));
  EXPECT_TRUE(h.colours(23, 60, 62, 14, 1));
  EXPECT_TRUE(h.colours(23, 63, 78, 15, 1));
  EXPECT_EQ(h.text(24, 59, 22), blanks(22));
  EXPECT_EQ(h.console.beeps(), 1);

  h.keys("N");
  run_out_of_keys();  // the list again, N at its prompt, then the round-number entry
  for (int n = 40; n <= 45; ++n) EXPECT_EQ(h.text(n - 36, 2, 39), expected_line(n)) << n;
  for (int row = 4; row <= 9; ++row) EXPECT_EQ(h.text(row, 41, 40), blanks(40)) << row;
  for (int row = 10; row <= 23; ++row) {
    EXPECT_EQ(h.row(row), blanks(80)) << row;
    EXPECT_TRUE(h.colours(row, 1, 80, 0, 0)) << row;
  }
  EXPECT_EQ(h.text(24, 59, 22), "  END OF RECORDS !!   ");
  EXPECT_EQ(h.console.beeps(), 2);  // each pass over the first page rang once
}

TEST_F(DeleteScoresTest, DeleteAtThePagePromptTakesARoundNotShown) {
  with_rounds(45);
  h.keys("D42\rN");
  delete_scores(h.keeper);

  EXPECT_EQ(h.text(23, 43, 36), " (N)ext page ?   (D)elete a score ? ");
  EXPECT_EQ(h.text(24, 59, 22), "  END OF RECORDS !!   ");
  EXPECT_EQ(h.row(1), " Delete another (Y/N) ?" + blanks(57));
  EXPECT_TRUE(h.colours(1, 1, 74, 15, 1));
  const std::vector<RoundRecord> on_disk = read_records(h.year_file());
  ASSERT_EQ(on_disk.size(), 45u);
  for (int n = 1; n <= 45; ++n)
    EXPECT_EQ(on_disk[static_cast<std::size_t>(n - 1)].round_number, n == 42 ? 0 : n);
}

TEST_F(DeleteScoresTest, ExactlyOnePageStillEndsWithThePagePrompt) {
  with_rounds(39);
  h.keys("N");
  run_out_of_keys();
  EXPECT_EQ(h.console.beeps(), 1);
  for (int row = 4; row <= 23; ++row) EXPECT_EQ(h.row(row), blanks(80)) << row;
  EXPECT_EQ(h.text(24, 59, 22), "  END OF RECORDS !!   ");
}

TEST_F(DeleteScoresTest, FileOfDeletedRoundsShowsNoLines) {
  with_rounds(3, {1, 2, 3});
  const std::string before = file_bytes(h.year_file());
  h.keys("2\rN");
  delete_scores(h.keeper);
  for (int row = 4; row <= 23; ++row) EXPECT_EQ(h.row(row), blanks(80)) << row;
  EXPECT_EQ(h.text(24, 59, 22), "  END OF RECORDS !!   ");
  EXPECT_EQ(file_bytes(h.year_file()), before);
  EXPECT_EQ(h.console.beeps(), 0);
}

TEST_F(DeleteScoresTest, EmptyFileRefusesEveryNumber) {
  h.use_year("1991");
  h.keys("1\r0\rR\r");
  delete_scores(h.keeper);
  EXPECT_EQ(h.console.beeps(), 2);
  EXPECT_EQ(h.text(2, 2, 4), "RD #");
  for (int row = 4; row <= 23; ++row) EXPECT_EQ(h.row(row), blanks(80)) << row;
  EXPECT_EQ(h.text(24, 59, 22), "  END OF RECORDS !!   ");
  EXPECT_EQ(file_bytes(h.year_file()), "");
}

TEST_F(DeleteScoresTest, AnswersTakeEitherCaseAndOtherKeysRingTheBell) {
  with_rounds(45);
  // x at the page prompt, n for the next page, then a second pass: d at its prompt,
  // round 7, x at the question, n to finish.
  h.keys("xn10\ryd7\rxn");
  delete_scores(h.keeper);
  EXPECT_EQ(h.console.beeps(), 2 + 2);  // two page prompts, two wrong keys
  EXPECT_FALSE(h.console.has_keys());
  const std::vector<RoundRecord> on_disk = read_records(h.year_file());
  EXPECT_EQ(on_disk[9].round_number, 0);
  EXPECT_EQ(on_disk[6].round_number, 0);
  EXPECT_EQ(h.row(1), " Delete another (Y/N) ?" + blanks(57));
}

// From the main menu

TEST_F(DeleteScoresTest, MenuKeyDDeletesAndComesBackToTheMenu) {
  with_rounds(3);
  h.keys("d3\rnq");
  main_menu_loop(h.keeper, MenuActions{{}, {}, {}, delete_scores});
  EXPECT_FALSE(h.console.has_keys());
  const std::vector<RoundRecord> on_disk = read_records(h.year_file());
  ASSERT_EQ(on_disk.size(), 3u);
  EXPECT_EQ(on_disk[2].round_number, 0);
  EXPECT_EQ(h.console.beeps(), 0);
}

TEST_F(DeleteScoresTest, OverflowingEntryShowsTheErrorBoxAndLeavesTheFile) {
  with_rounds(3);
  const std::string before = file_bytes(h.year_file());
  h.keys("d1E40\r q");  // the blank answers the error box
  main_menu_loop(h.keeper, MenuActions{{}, {}, {}, delete_scores});
  EXPECT_FALSE(h.console.has_keys());
  EXPECT_EQ(h.console.beeps(), 1);  // the error box's bell
  EXPECT_EQ(file_bytes(h.year_file()), before);
}

}  // namespace
}  // namespace zelko

namespace zelko {
namespace {

// Where zelko.toml exists a deletion names the round and waits for Y, and a deleted round
// points to the command that brings it back.
TEST(CheckedDeleteTest, AsksBeforeDeletingAndNamesUndelete) {
  Harness h;
  h.use_config_file("golfer = \"Ann Putter\"\n");
  const std::vector<RoundRecord> rounds = {
      testing::make_round(1, 1, testing::every_hole(4), "06-01-1991"),
      testing::make_round(2, 2, testing::every_hole(5), "06-08-1991"),
      testing::make_round(3, 0, testing::every_hole(4), "06-09-1991")};
  testing::use_records(h, rounds);
  std::vector<std::string> questions;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (h.text(1, 1, 14) == " Delete round ") questions.push_back(h.row(1));
  };
  // 3 is a deleted round: the bell. Round 2: N keeps it; then again, and Y deletes it;
  // N at "Delete another".
  h.keys("3\r2\rNY2\rYN");
  const std::string file_before = testing::file_bytes(h.year_file());
  delete_scores(h.keeper);
  EXPECT_EQ(h.console.beeps(), 1);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0], padded(" Delete round 2, 06-08-1991, Cedar Ridge, 90? (Y/N) ", 80));
  EXPECT_EQ(questions[1], questions[0]);
  EXPECT_EQ(h.text(25, 1, 52), " Round 2 deleted: zelko undelete brings it back     ");

  std::string expected_bytes = file_before;
  expected_bytes[kRecordSize + kRoundNumberOffset] = 0;
  expected_bytes[kRecordSize + kRoundNumberOffset + 1] = 0;
  EXPECT_EQ(testing::file_bytes(h.year_file()), expected_bytes);
}

}  // namespace
}  // namespace zelko
