/*
 * Drives enter_scores, directly or through main_menu_loop, with scripted keys and checks what ends
 * up in the year file, on the bars of row 25 and in the captured printer output. A test builds a
 * Harness, prepares the year file, queues its whole key string and then makes one call that uses
 * up those keys. What has to be seen in the middle of entry is checked in the console's
 * on_read_key hook, while the program is asking for a key, so the hook must be set before the
 * call. Results are checked afterwards by reading the year file back, as raw bytes or as records.
 * The overflow and full-disk tests look at the other way out, where entry fails and the file must
 * stay as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keeper/entry/enter_scores.h"
#include "keeper/menu/main_menu.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/harness.h"
#include "tests/support/keys.h"

namespace zelko {
namespace {

using testing::every_hole;
using testing::file_bytes;
using testing::Harness;
using testing::make_round;
using testing::nine_keys;
using testing::nine_of;
using testing::read_records;
using testing::round_keys;
using testing::use_records;
using testing::write_records;

// Appends the value low byte first. Going through int16 and then uint16 turns a negative value
// into its two's complement bits, so the shift works on a number that is not negative: 38 gives
// the bytes 26 00 in hex, and -2 gives FE FF.
void put_int16(std::string& bytes, int value) {
  const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  bytes += static_cast<char>(bits & 0xff);
  bytes += static_cast<char>(bits >> 8);
}

// A record laid out field by field: name, round number, 18 holes, three totals, date.
std::string record_bytes(const std::string& name, int round, const std::vector<int>& holes,
                         int front, int back, int total, const std::string& date) {
  // Name and date go in as they are, without padding or cutting, so the caller must pass a name
  // already filled to 20 characters. With a 10-character date the record comes to 20 + 22 * 2 + 10
  // = 74 bytes.
  std::string bytes = name;
  put_int16(bytes, round);
  for (int score : holes) put_int16(bytes, score);
  put_int16(bytes, front);
  put_int16(bytes, back);
  put_int16(bytes, total);
  return bytes + date;
}

// Both bars fill the 80 columns exactly. Here 23 characters and 42 blanks come first, which puts
// "(A)" on columns 66 to 68; the colour tests below rely on these positions.
const std::string kEnterBar = " (E)nter score as shown" + std::string(42, ' ') + "(A)bort Entry  ";
// 22 characters and 7 blanks put "(P)" on column 30; its 17 characters and 11 more blanks put
// "(R)" on column 58.
const std::string kFollowUpBar = " (E)nter another score" + std::string(7, ' ') +
                                 "(P)rint Scorecard" + std::string(11, ' ') +
                                 "(R)eturn to Main Menu  ";

// The keys answer the prompts in order: the date and Enter, 2 for the course, nine holes twice,
// then E on the first bar and r on the second. Mixing the cases shows that a command letter works
// in either.
TEST(SavingTest, EnterThenReturnAppendsOneRecordWithTheFieldsAsEntered) {
  Harness h;
  h.use_year("1991");
  std::vector<std::string> bars;
  h.console.on_read_key = [&](const ScreenGrid&) {
    // The cursor stands on row 25 when a bar asks for its key, so this keeps one row for each key
    // read there: two keys, two bars.
    if (h.screen.cursor_row() == 25) bars.push_back(h.row(25));
  };
  h.keys(std::string("06-14-1991\r2") + nine_keys({"4", "5", "3", "4", "4", "6", "4", "3", "5"}) +
         nine_keys({"5", "4", "4", "3", "5", "5", "4", "3", "4"}) + "Er");
  enter_scores(h.keeper);

  // Comparing the whole file, not just parsed fields, pins the byte layout and shows that nothing
  // comes before or after the record. The totals are the sums of the nines: 38 + 37 = 75.
  EXPECT_EQ(file_bytes(h.year_file()),
            record_bytes("Cedar Ridge         ", 1,
                         {4, 5, 3, 4, 4, 6, 4, 3, 5, 5, 4, 4, 3, 5, 5, 4, 3, 4}, 38, 37, 75,
                         "06-14-1991"));
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0], kEnterBar);
  EXPECT_EQ(bars[1], kFollowUpBar);
  EXPECT_EQ(record_count(h.keeper), 1);
  // No key is left over, so entry ended at the r and not at an earlier key.
  EXPECT_FALSE(h.console.has_keys());
}

TEST(SavingTest, BarsHighlightTheirCommandLetters) {
  Harness h;
  h.use_year("1991");
  int bar = 0;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (h.screen.cursor_row() != 25) return;
    ++bar;
    EXPECT_TRUE(h.colours(25, 1, 1, 15, 1));
    EXPECT_TRUE(h.colours(25, 2, 4, 14, 1));
    // The bars differ in where their later command letters stand, so the highlighted runs must be
    // checked bar by bar. The runs of each branch join up without gaps over columns 1 to 80.
    if (bar == 1) {
      EXPECT_TRUE(h.colours(25, 5, 65, 15, 1));
      EXPECT_TRUE(h.colours(25, 66, 68, 14, 1));
      EXPECT_TRUE(h.colours(25, 69, 80, 15, 1));
    } else {
      EXPECT_TRUE(h.colours(25, 5, 29, 15, 1));
      EXPECT_TRUE(h.colours(25, 30, 32, 14, 1));
      EXPECT_TRUE(h.colours(25, 33, 57, 15, 1));
      EXPECT_TRUE(h.colours(25, 58, 60, 14, 1));
      EXPECT_TRUE(h.colours(25, 61, 80, 15, 1));
    }
    // The hole-by-hole screen stays above the bars; the return hint is gone.
    EXPECT_EQ(h.text(15, 1, 31), " Your FRONT NINE score was  36 ");
    EXPECT_EQ(h.text(24, 50, 29), std::string(29, ' '));
    EXPECT_TRUE(h.colours(24, 50, 78, 0, 0));
  };
  h.keys(round_keys() + "er");
  enter_scores(h.keeper);
  // The checks above run inside the hook. Without this count the test would also pass if no bar
  // had ever asked for a key.
  EXPECT_EQ(bar, 2);
}

// An aborted round uses up no number: one record is on file, the round for course 3 is dropped,
// and the round for course 5 still becomes number 2.
TEST(SavingTest, AbortWritesNothingHidesPrintAndTheNextRoundGetsItsNumber) {
  Harness h;
  use_records(h, {make_round(1, 1, every_hole(4))});
  std::vector<std::string> follow_up_rows;
  h.console.on_read_key = [&](const ScreenGrid&) {
    // Nine characters are enough to tell the two bars apart, "(E)nter a" here against "(E)nter s"
    // on the first bar. The follow-up bar asks three times: for the p that rings, for the e, and
    // for the final r.
    if (h.screen.cursor_row() == 25 && h.text(25, 2, 9) == "(E)nter a")
      follow_up_rows.push_back(h.row(25));
  };
  // Abort, p (bell: not offered), another round entered, return.
  h.keys(round_keys('3') + "ap" + "e" + round_keys('5') + "er");
  enter_scores(h.keeper);

  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_EQ(h.printer_sink.bytes(), "");
  ASSERT_EQ(follow_up_rows.size(), 3u);
  // The 35 blanks are the 7 before the print command, its own 17 columns and the 11 after it, so
  // "(R)" stays on column 58 whether or not printing is offered.
  EXPECT_EQ(follow_up_rows[0],
            " (E)nter another score" + std::string(35, ' ') + "(R)eturn to Main Menu  ");
  const std::vector<RoundRecord> records = read_records(h.year_file());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].round_number, 2);
  EXPECT_EQ(records[1].course_text(), "Willow Bend         ");
}

TEST(SavingTest, HiddenPrintCommandIsBlueOnBlue) {
  Harness h;
  h.use_year("1991");
  bool seen = false;
  h.console.on_read_key = [&](const ScreenGrid&) {
    // The hook also runs for keys read on other screens, so it leaves unless the follow-up bar is
    // up; seen then proves that the colours were really checked.
    if (h.text(25, 2, 9) != "(E)nter a") return;
    seen = true;
    EXPECT_TRUE(h.colours(25, 30, 49, 1, 1));
    EXPECT_TRUE(h.colours(25, 58, 60, 14, 1));
  };
  h.keys(round_keys() + "Ar");
  enter_scores(h.keeper);
  EXPECT_TRUE(seen);
  // The year file exists but has no bytes, since the one round was aborted.
  EXPECT_EQ(file_bytes(h.year_file()), "");
}

// The first bar refuses x, 1 and Enter, the second q and 5, which makes the five bells. Enter is
// no shortcut for the E command. A refused key leaves the bar waiting, so the E and R that follow
// still work and exactly one record is stored.
TEST(SavingTest, KeysNotOfferedRingTheBellOnBothBars) {
  Harness h;
  h.use_year("1991");
  h.keys(round_keys() + "x1\rE" + "q5R");
  enter_scores(h.keeper);
  EXPECT_EQ(h.console.beeps(), 5);
  EXPECT_EQ(read_records(h.year_file()).size(), 1u);
}

TEST(SavingTest, RoundingStoresHalvesToEvenAndTotalsFromTheRealSums) {
  Harness h;
  h.use_year("1991");
  // Front: 4.5 (4), 5.5 (6), 2.5 (2), 3.5 (4), 4.4 (4), 4.6 (5), -2, abc (0), 5x (5).
  // Front total 27.5 -> 28; back: 4.5 and eight 4s = 36.5 -> 36; total 64.
  h.keys(std::string("\r1") +
         nine_keys({"4.5", "5.5", "2.5", "3.5", "4.4", "4.6", "-2", "abc", "5x"}) +
         nine_keys({"4.5", "4", "4", "4", "4", "4", "4", "4", "4"}) + "er");
  enter_scores(h.keeper);
  const std::vector<RoundRecord> records = read_records(h.year_file());
  ASSERT_EQ(records.size(), 1u);
  const RoundRecord& round = records[0];
  const std::vector<int> expected{4, 6, 2, 4, 4, 5, -2, 0, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4};
  // Holes are numbered from 1, the vector from 0. The hole number is streamed so that a mismatch
  // says where it is.
  for (int hole = 1; hole <= 18; ++hole)
    EXPECT_EQ(round.hole(hole), expected[static_cast<std::size_t>(hole - 1)]) << hole;
  EXPECT_EQ(round.front_total, 28);
  // The back nine adds up to 4.5 + 8 * 4 = 36.5, halfway between two whole numbers, and goes to
  // the even one. Rounding halves up would give 37.
  EXPECT_EQ(round.back_total, 36);
  EXPECT_EQ(round.total, 64);
}

TEST(SavingTest, NewRoundFollowsEveryRecordDeletedOrNot) {
  Harness h;
  std::vector<RoundRecord> seven;
  // Records 3 and 6 are made with 0 in place of their number, which leaves five numbered rounds
  // among the seven.
  for (int n = 1; n <= 7; ++n) seven.push_back(make_round(2, n % 3 == 0 ? 0 : n, {}));
  use_records(h, seven);
  h.keys(round_keys() + "er");
  enter_scores(h.keeper);
  const std::vector<RoundRecord> records = read_records(h.year_file());
  ASSERT_EQ(records.size(), 8u);
  // The new number is the count of all records plus one, 7 + 1 = 8. Counting just the numbered
  // ones would give 6, a number out of step with the record's place in the file.
  EXPECT_EQ(records[7].round_number, 8);
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(records[i], seven[i]);
}

TEST(SavingTest, EnterAnotherStartsAgainFromACyanDateScreen) {
  Harness h;
  h.use_year("1991");
  bool checked = false;
  bool first_round_done = false;
  h.console.on_read_key = [&](const ScreenGrid&) {
    // Row 3 is also used while the first round is entered, so the check has to wait until the
    // follow-up bar has been seen. The checked flag then limits it to the first key read on that
    // row.
    if (h.text(25, 2, 9) == "(E)nter a") first_round_done = true;
    if (first_round_done && h.screen.cursor_row() == 3 && !checked) {
      checked = true;
      EXPECT_TRUE(h.colours(4, 1, 80, 15, 3));
      EXPECT_TRUE(h.colours(25, 1, 80, 15, 3));
      EXPECT_EQ(h.text(3, 1, 19), " Enter date played ");
    }
  };
  // The first e stores the round and the second one, on the follow-up bar, starts another.
  h.keys(round_keys() + "ee" + round_keys('4') + "eR");
  enter_scores(h.keeper);
  EXPECT_TRUE(checked);
  const std::vector<RoundRecord> records = read_records(h.year_file());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].round_number, 1);
  EXPECT_EQ(records[1].round_number, 2);
  EXPECT_EQ(records[1].course_text(), "Lakeview Ctry Club  ");
}

// Each round comes from its own call of enter_scores, so the numbering has to carry on across the
// return to the menu. The three empty actions are never chosen by these keys.
TEST(SavingTest, RoundsEnteredWithAReturnToTheMenuBetweenAreOneAndTwo) {
  Harness h;
  h.use_year("1991");
  h.keys("E" + round_keys('1') + "ER" + "e" + round_keys('2') + "eR" + "Q");
  main_menu_loop(h.keeper, MenuActions{enter_scores, {}, {}, {}});
  const std::vector<RoundRecord> records = read_records(h.year_file());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].round_number, 1);
  EXPECT_EQ(records[0].course_text(), "Maple Hollow        ");
  EXPECT_EQ(records[1].round_number, 2);
  EXPECT_EQ(records[1].course_text(), "Cedar Ridge         ");
}

// Another copy of the program, working on the same folder, appends a round while this one
// shows the Enter/Abort bar.
TEST(SavingTest, RoundAppendedByAnotherWriterMeanwhileIsKeptAndTheNewOneFollowsIt) {
  Harness h;
  use_records(h, {make_round(1, 1, every_hole(5))});
  RoundRecord other = make_round(4, 1, every_hole(3), "06-15-1991");
  bool appended = false;
  h.console.on_read_key = [&](const ScreenGrid&) {
    // The flag is needed because the hook runs at each key read; without it a later read on the
    // same bar could append the round again.
    if (appended || h.text(25, 2, 9) != "(E)nter s") return;
    appended = true;
    YearFile second_copy = YearFile::open_to_write(h.year_file());
    // append is given a pointer to other, not a copy; the checks below expect other to equal the
    // stored record, with number 2.
    second_copy.append({&other, 1});
  };
  // After the round, e stores it, P asks for the card, x answers the printer prompt and r returns.
  h.keys(round_keys('2') + "ePxr");
  enter_scores(h.keeper);

  const std::vector<RoundRecord> records = read_records(h.year_file());
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1], other);
  EXPECT_EQ(records[1].round_number, 2);
  // The number must come from the file as it is when the round is written. A number worked out
  // when entry began, with one record on file, would be 2 and clash with the other writer's round.
  EXPECT_EQ(records[2].round_number, 3);
  EXPECT_EQ(records[2].course_text(), "Cedar Ridge         ");
  // The printed card is the round just entered.
  EXPECT_NE(h.printer_sink.bytes().find("COURSE PLAYED  : Cedar Ridge"), std::string::npos);
}

TEST(SavingTest, PrintTwiceGivesTwoCardsAndTheBarComesBackAfterEach) {
  Harness h;
  h.use_year("1991");
  std::vector<std::string> bars;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (h.screen.cursor_row() == 25) bars.push_back(h.text(25, 1, 15));
  };
  // Six keys are read on row 25: e on the first bar, then p and x twice, then r. That gives the
  // six entries in bars.
  h.keys(round_keys('3') + "epxpxr");
  enter_scores(h.keeper);
  const std::string& bytes = h.printer_sink.bytes();
  std::size_t cards = 0;
  // Each card is expected to hold one form feed followed by a line end, so counting that sequence
  // counts cards. The search goes on one byte after the last match, which cannot find the same one
  // twice.
  for (std::size_t at = bytes.find("\x0c\r\n"); at != std::string::npos;
       at = bytes.find("\x0c\r\n", at + 1))
    ++cards;
  EXPECT_EQ(cards, 2u);
  EXPECT_NE(bytes.find("COURSE PLAYED  : Fox Creek Links      \r\n"), std::string::npos);
  // Enter bar, follow-up bar, prompt, follow-up bar, prompt, follow-up bar.
  ASSERT_EQ(bars.size(), 6u);
  EXPECT_EQ(bars[1], " (E)nter anothe");
  EXPECT_EQ(bars[2], " Please turn on");
  EXPECT_EQ(bars[3], " (E)nter anothe");
  EXPECT_EQ(bars[5], " (E)nter anothe");
}

// 32768 is one more than a 16-bit field can hold. The round fails before the Enter/Abort bar takes
// a key, so the blank answers the error box and Q leaves the menu.
TEST(OverflowTest, HoleValueBeyondTheShortRangeShowsTheErrorBoxAndWritesNothing) {
  Harness h;
  h.use_year("1991");
  std::vector<std::string> box;
  h.console.on_read_key = [&](const ScreenGrid&) {
    // Keeps the first box message and ignores later key reads.
    if (box.empty() && h.shows_error_box()) box.push_back(h.error_box_message());
  };
  h.keys("E\r3" + nine_keys({"32768", "4", "4", "4", "4", "4", "4", "4", "4"}) + nine_of("4") +
         " Q");
  main_menu_loop(h.keeper, MenuActions{enter_scores, {}, {}, {}});
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(box[0], "   **  UNSPECIFIED ERROR **    ");
  EXPECT_EQ(file_bytes(h.year_file()), "");
}

// The round does not fit on the disk: the box, the main menu, and the file as it was.
TEST(SavingTest, AFullDiskShowsDiskIsFullAndLeavesTheFileAsItWas) {
  Harness h;
  h.use_year("1991");
  write_records(h.year_file(), {make_round(1, 1, every_hole(4))});
  const std::string before = file_bytes(h.year_file());
  std::vector<std::string> box;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (box.empty() && h.shows_error_box()) box.push_back(h.error_box_message());
  };
  h.keys("E" + round_keys('2') + "E Q");
  {
    // A record takes 74 bytes, so a write of it can begin but not finish under this limit; the 30
    // bytes that fit must be gone again afterwards. The inner block ends the limit before the
    // checks.
    const testing::FileSizeLimit limit(before.size() + 30);  // part of a record, no more
    main_menu_loop(h.keeper, MenuActions{enter_scores, {}, {}, {}});
  }
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(box[0], "      **  DISK IS FULL  **     ");
  EXPECT_EQ(file_bytes(h.year_file()), before);
}

// One key script that must end in a numeric overflow; name becomes the last part of the test's
// name.
struct OverflowCase {
  const char* name;
  std::string keys;
  std::size_t keys_left;  // keys after the one where the overflow shows
};

class OverflowKindTest : public ::testing::TestWithParam<OverflowCase> {};

// Calls enter_scores without the menu loop, which would turn the failure into an error box, so the
// Failure reaches the test. The number of unread keys shows where it was thrown.
TEST_P(OverflowKindTest, RaisesTheNumericOverflowWhereItArises) {
  Harness h;
  h.use_year("1991");
  h.keys("\r3" + GetParam().keys);
  try {
    enter_scores(h.keeper);
    // Reached when enter_scores returns normally; without it a missing overflow could go
    // unnoticed.
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::OtherFailure);
  }
  EXPECT_EQ(h.console.keys_left(), GetParam().keys_left);
  EXPECT_EQ(file_bytes(h.year_file()), "");
}

// In the first case 1E39 is above the single-precision limit of about 3.4E38 and fails at once,
// leaving "4" and Enter. In the others the values are real numbers in range but not 16-bit ones,
// such as 20000 + 20000 = 40000 against 32767; these fail after the last hole, with just the E
// unread.
INSTANTIATE_TEST_SUITE_P(
    Values, OverflowKindTest,
    ::testing::Values(
        // Too large for a single-precision real: fails at its hole, the rest untouched.
        OverflowCase{"HoleBeyondReal", "4\r1E39\r4\r", 2},
        // Each hole fits, the back nine's total does not.
        OverflowCase{
            "NineTotal",
            nine_of("4") + nine_keys({"20000", "20000", "0", "0", "0", "0", "0", "0", "0"}) + "E",
            1},
        // Each nine fits, the round's total does not.
        OverflowCase{"RoundTotal",
                     nine_keys({"20000", "0", "0", "0", "0", "0", "0", "0", "0"}) +
                         nine_keys({"20000", "0", "0", "0", "0", "0", "0", "0", "0"}) + "E",
                     1},
        OverflowCase{
            "NegativeHole",
            nine_keys({"-32769", "0", "0", "0", "0", "0", "0", "0", "0"}) + nine_of("0") + "E", 1}),
    [](const ::testing::TestParamInfo<OverflowCase>& value) {
      // GoogleTest accepts only letters, digits and underscores in such names, and they must
      // differ within the suite.
      return std::string(value.param.name);
    });

// The largest and the smallest 16-bit value pass both as a hole and as the total of a nine, and
// the round's total is 32767 - 32768 = -1.
TEST(OverflowTest, ExtremesOfTheShortRangeAreStored) {
  Harness h;
  h.use_year("1991");
  h.keys("\r3" + nine_keys({"32767", "0", "0", "0", "0", "0", "0", "0", "0"}) +
         nine_keys({"-32768", "0", "0", "0", "0", "0", "0", "0", "0"}) + "er");
  enter_scores(h.keeper);
  const std::vector<RoundRecord> records = read_records(h.year_file());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].hole(1), 32767);
  EXPECT_EQ(records[0].hole(10), -32768);
  EXPECT_EQ(records[0].total, -1);
}

}  // namespace
}  // namespace zelko
