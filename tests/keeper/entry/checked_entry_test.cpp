/*
 * Runs score entry on queued keys with a zelko.toml that turns the entry checks on, and follows
 * what is refused, what the screen says and what reaches the year file. A hook called as the
 * program waits for a key copies screen rows into locals, since later drawing can replace them.
 * The cursor row tells the hook where the entry stands: row 3 is the date prompt, and hole n of
 * the front nine is on row 4 + n. One test leaves zelko.toml out to show that dates then go
 * unchecked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keeper/entry/enter_scores.h"
#include "tests/support/harness.h"
#include "tests/support/keys.h"

namespace zelko {
namespace {

using testing::entries;
using testing::Harness;
using testing::nine_keys;
using testing::nine_of;
using testing::read_records;

// A zelko.toml that names only the golfer: the built-in courses, and entries checked.
const std::string kGolferOnlyToml = "golfer = \"Ann Putter\"\n";

// Maple Hollow, course 1: par 4 5 3 4 3 4 4 5 4, then 5 3 4 4 4 5 3 4 4.

struct DateCase {
  const char* today;
  const char* keys;  // at the date prompt, each entry ended by Enter
  const char* stored;
  int beeps;
  const char* message;  // row 4 after the last refusal, from column 1
};

TEST(CheckedDateTest, TakesDatesOfTheYearInUseAndSaysWhatIsWanted) {
  // The year in use, 1990, supplies a missing year and not today's 1991: 6-5 becomes 06-05-1990.
  // The three refusals of one case are a date of another year, a day February does not have, and
  // text that is no date. Enter alone takes today only when today falls in the year in use.
  const DateCase cases[] = {
      {"06-15-1991", "6-5\r", "06-05-1990", 0, ""},
      {"06-15-1991", "6-5-90\r", "06-05-1990", 0, ""},
      {"06-15-1991", "6/5/1990\r", "06-05-1990", 0, ""},
      {"06-15-1991", "06-05-1990\r", "06-05-1990", 0, ""},
      {"06-15-1990", "\r", "06-15-1990", 0, ""},
      {"06-15-1991", "6-5-91\r2-30\rx\r6-5\r", "06-05-1990", 3,
       " A date of 1990 is wanted: 6-5, 6-5-90, 6/5/1990 or 06-05-1990 "},
      {"06-15-1991", "\r6-5\r", "06-05-1990", 1,
       " Today is not in 1990: type the date played, as 6-5 or 06-05-1990 "},
  };
  for (const DateCase& c : cases) {
    Harness h(c.today);
    h.use_config_file(kGolferOnlyToml);
    h.use_year("1990");
    std::string header;
    std::string message;
    h.console.on_read_key = [&](const ScreenGrid&) {
      // Overwritten at each wait on the date row, so it ends as the message still shown while the
      // accepted entry is typed.
      if (h.screen.cursor_row() == 3) message = h.text(4, 1, 80);
      if (h.screen.cursor_row() == 5) header = h.text(1, 66, 10);  // hole 1
    };
    // Course 1 is chosen and R leaves at hole 1, just far enough for the header with the stored
    // date to be drawn.
    h.keys(std::string(c.keys) + "1R\r");
    enter_scores(h.keeper);
    EXPECT_EQ(header, c.stored) << c.keys;
    EXPECT_EQ(h.console.beeps(), c.beeps) << c.keys;
    std::string expected_message = c.message;
    expected_message.resize(80, ' ');
    if (c.beeps > 0) {
      EXPECT_EQ(message, expected_message) << c.keys;
    }
  }
}

TEST(CheckedDateTest, WithoutZelkoTomlTheDateIsStoredAsTyped) {
  Harness h("06-15-1991");
  h.use_year("1990");
  std::string header;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (h.screen.cursor_row() == 5) header = h.text(1, 66, 10);
  };
  h.keys("6-5-90\r1R\r");
  enter_scores(h.keeper);
  // Six characters typed, padded with four blanks to the ten of the date field.
  EXPECT_EQ(header, "6-5-90    ");
  EXPECT_EQ(h.console.beeps(), 0);
}

TEST(CheckedScoresTest, RefusedScoresKeepTheHoleAndAnEmptyNineIsNotPlayed) {
  Harness h;
  h.use_config_file(kGolferOnlyToml);
  h.use_year("1991");
  std::string guide_at_hole_two;
  std::string hole_one_after_refusal;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (h.screen.cursor_row() == 6 && guide_at_hole_two.empty()) guide_at_hole_two = h.row(18);
    // Four bells with the cursor still on row 5 means that hole 1 has refused every bad entry and
    // is being asked again.
    if (h.screen.cursor_row() == 5 && h.console.beeps() == 4 && hole_one_after_refusal.empty())
      hole_one_after_refusal = h.row(5);
  };
  // After today and course 1, hole 1 refuses x, 0, 21 and 4.5, one bell each, and then takes 5.
  // The back nine gets Enter alone on its holes.
  h.keys("\r1x\r0\r21\r4.5\r" + nine_keys({"5", "5", "3", "4", "3", "4", "4", "5", "4"}) +
         nine_of("") + "ER");
  enter_scores(h.keeper);

  EXPECT_EQ(h.console.beeps(), 4);
  // Hole 1 took 5 strokes on a par 4, hence +1 before hole 2 is played.
  std::string guide = " Hole 2: par 5    Against par so far: +1 ";
  guide.resize(80, ' ');
  EXPECT_EQ(guide_at_hole_two, guide);
  // The refused text is wiped, so the score cell is blank again.
  EXPECT_EQ(hole_one_after_refusal.substr(0, 13), " HOLE  1     ");
  const std::vector<RoundRecord> saved = read_records(h.year_file());
  ASSERT_EQ(saved.size(), 1u);
  const std::vector<int> front = {5, 5, 3, 4, 3, 4, 4, 5, 4};
  for (int hole = 1; hole <= 18; ++hole)
    EXPECT_EQ(saved[0].hole(hole), hole <= 9 ? front[static_cast<std::size_t>(hole - 1)] : 0);
  // The front nine adds up to 37 against its par of 36. The empty back nine is stored as zeros and
  // its par is left out of the +1.
  EXPECT_EQ(saved[0].total, 37);
  EXPECT_EQ(h.text(24, 1, 41), " Round 1 saved: total 37, +1 against par ");
}

TEST(CheckedScoresTest, ANineScoredInPartGoesStraightIntoACorrectionPass) {
  Harness h;
  h.use_config_file(kGolferOnlyToml);
  h.use_year("1991");
  std::string fault;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (fault.empty() && h.console.beeps() == 1) fault = h.text(21, 1, 65);
  };
  // Hole 1 alone; the correction pass keeps it (Enter) and scores the other eight.
  h.keys("\r14\r" + entries(8, "") + "\r" + entries(8, "4") + "n" + nine_of("") + "ER");
  enter_scores(h.keeper);

  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_EQ(fault, " Score every hole of the nine (1 to 20), or leave all nine empty ");
  const std::vector<RoundRecord> saved = read_records(h.year_file());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].front_total, 36);
  EXPECT_EQ(saved[0].back_total, 0);
  EXPECT_EQ(h.text(24, 1, 36), " Round 1 saved: total 36, level par ");
}

TEST(CheckedScoresTest, ARoundNeedsAtLeastOneNine) {
  Harness h;
  h.use_config_file(kGolferOnlyToml);
  h.use_year("1991");
  std::string fault;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (fault.empty() && h.console.beeps() == 1) fault = h.text(21, 1, 55);
  };
  // The empty front nine is accepted at first; only when the back nine is empty too does the bell
  // ring. The correction pass that follows is on the back nine and takes 5 on each hole: 45
  // against a par of 36 gives +9.
  h.keys("\r1" + nine_of("") + entries(9, "") + nine_of("5") + "ER");
  enter_scores(h.keeper);
  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_EQ(fault, " A round needs at least one nine: score the nine holes ");
  const std::vector<RoundRecord> saved = read_records(h.year_file());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].front_total, 0);
  EXPECT_EQ(saved[0].back_total, 45);
  EXPECT_EQ(h.text(24, 1, 41), " Round 1 saved: total 45, +9 against par ");
}

// After a correction pass the question stands alone: the line that started the pass is gone.
TEST(CheckedScoresTest, TheCorrectionLineIsGoneDuringTheQuestion) {
  Harness h;
  h.use_config_file(kGolferOnlyToml);
  h.use_year("1991");
  std::vector<std::string> rows_at_questions;
  h.console.on_read_key = [&](const ScreenGrid&) {
    // Row 20 holds the question and row 22 the correction line, so this keeps what row 22 shows at
    // each wait during a question.
    if (h.text(20, 23, 7) == "Do you ") rows_at_questions.push_back(h.text(22, 10, 70));
  };
  h.keys("\r1" + entries(9, "4") + "y" + nine_of("") + nine_of("") + "AR");
  enter_scores(h.keeper);
  // Guards the call to back() below, and makes sure that a question was seen after the first one,
  // which had no correction pass before it.
  ASSERT_GE(rows_at_questions.size(), 2u);
  EXPECT_EQ(rows_at_questions.back(), std::string(70, ' '));
}

}  // namespace
}  // namespace zelko
