/*
 * Checks the first two steps of score entry, the date played and the course, here without a
 * zelko.toml, so the date is stored as typed. Some tests call the date step alone and look at its
 * reply and at the round it fills in; the others run the whole entry and leave it by R, which must
 * write nothing to the year file. Screen checks made while a key is awaited sit in a hook, and the
 * queued keys have to be used up exactly.
 */
#include "keeper/entry/date_and_course.h"

#include <gtest/gtest.h>

#include <string>

#include "keeper/entry/enter_scores.h"
#include "tests/support/harness.h"

namespace zelko {
namespace {

using testing::file_bytes;
using testing::Harness;

TEST(DateScreenTest, ShowsTodayThePromptAndTheReturnHint) {
  Harness h;
  h.use_year("1991");
  bool seen = false;
  h.console.on_read_key = [&](const ScreenGrid&) {
    // Only the first wait, at the empty date prompt, is checked: later waits show echoed keys. The
    // flag also proves at the end that the hook ran at all.
    if (seen) return;
    seen = true;
    EXPECT_EQ(h.row(1),
              std::string(43, ' ') + " Today's date is : 06-15-1991 " + std::string(7, ' '));
    EXPECT_TRUE(h.colours(1, 1, 80, 15, 1));
    EXPECT_TRUE(h.colours(2, 1, 80, 15, 1));
    EXPECT_EQ(h.row(3), " Enter date played (##-##-1991) or <CR> to use today's date :  " +
                            std::string(17, ' '));
    EXPECT_TRUE(h.colours(3, 1, 18, 15, 4));
    EXPECT_TRUE(h.colours(3, 19, 32, 14, 4));
    EXPECT_TRUE(h.colours(3, 33, 35, 15, 4));
    EXPECT_TRUE(h.colours(3, 36, 39, 14, 4));
    EXPECT_TRUE(h.colours(3, 40, 61, 15, 4));
    EXPECT_TRUE(h.colours(3, 62, 62, 14, 4));
    EXPECT_TRUE(h.colours(3, 63, 80, 15, 4));
    EXPECT_EQ(h.text(24, 50, 23), " (R)eturn to Main Menu ");
    EXPECT_TRUE(h.colours(24, 50, 50, 15, 4));
    EXPECT_TRUE(h.colours(24, 51, 53, 14, 4));
    EXPECT_TRUE(h.colours(24, 54, 72, 15, 4));
    EXPECT_TRUE(h.colours(4, 1, 80, 15, 3));
    EXPECT_TRUE(h.colours(25, 1, 80, 15, 3));
    EXPECT_EQ(h.screen.cursor_row(), 3);
    // The entry starts on the last blank of the prompt text, and the 17 blanks after it fill the
    // row to 80.
    EXPECT_EQ(h.screen.cursor_col(), 63);
  };
  h.keys("r\r");
  enter_scores(h.keeper);
  EXPECT_TRUE(seen);
}

struct DateCase {
  std::string typed;
  std::string stored;
};

class DateEntryTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateEntryTest, StoresTheEntryInTheTenCharacterField) {
  Harness h;
  h.use_year("1991");
  h.keys(GetParam().typed + "\r");
  RoundRecord round;
  EXPECT_EQ(ask_date_played(h.keeper, round), Reply::GoOn);
  EXPECT_EQ(round.date_text(), GetParam().stored);
  const std::string course_screen_row3 = h.row(3);
  // The typed date stays visible, echoed in yellow from column 63; the hint is wiped cyan.
  EXPECT_EQ(course_screen_row3.substr(62, GetParam().typed.size()), GetParam().typed);
  EXPECT_TRUE(h.colours(3, 63, 62 + static_cast<int>(GetParam().typed.size()), 14, 4));
  // Both colours are 3 here, so the cells of the hint are plain cyan.
  EXPECT_TRUE(h.colours(24, 50, 79, 3, 3));
  EXPECT_EQ(h.text(24, 50, 30), std::string(30, ' '));
}

// Enter alone stores today. Other text is cut or padded to ten characters: the twelve of
// 12-31-199999 lose the last two, and yesterday gains a blank. Rx shows that R leaves only when it
// is the whole entry.
INSTANTIATE_TEST_SUITE_P(Entries, DateEntryTest,
                         ::testing::Values(DateCase{"", "06-15-1991"},
                                           DateCase{"06-14-1991", "06-14-1991"},
                                           DateCase{"Rx", "Rx        "},
                                           DateCase{"12-31-199999", "12-31-1999"},
                                           DateCase{"yesterday", "yesterday "}));

class DateReturnTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DateReturnTest, LeavesWithoutStoringOrWriting) {
  Harness h;
  h.use_year("1991");
  RoundRecord round;
  // A date set beforehand makes it visible that R leaves the round's own date alone.
  round.set_date_played("01-01-1990");
  h.keys(GetParam() + "\r");
  EXPECT_EQ(ask_date_played(h.keeper, round), Reply::Return);
  EXPECT_EQ(round.date_text(), "01-01-1990");
  EXPECT_EQ(file_bytes(h.year_file()), "");
  EXPECT_FALSE(h.console.has_keys());
}

INSTANTIATE_TEST_SUITE_P(Keys, DateReturnTest, ::testing::Values("r", "R"));

TEST(CourseChoiceTest, ShowsTheBoxUnderTheDateRowsAndRefusesKeysNotOffered) {
  Harness h;
  h.use_year("1991");
  std::vector<std::string> prompts;
  std::string entry_header;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (h.screen.cursor_row() == 5) entry_header = h.text(1, 1, 47);  // hole 1
    // The typed date stays on row 3, so with the cursor on row 14 it marks the course choice. The
    // header above is read before this return because hole 1 waits on row 5.
    if (h.text(3, 63, 5) != "06-01" || h.screen.cursor_row() != 14) return;
    prompts.push_back(h.text(13, 32, 25));
    if (prompts.size() == 1) {
      EXPECT_EQ(h.text(5, 1, 29), " Select course played ═════> ");
      EXPECT_TRUE(h.colours(5, 1, 29, 15, 1));
      EXPECT_TRUE(h.colours(5, 30, 59, 15, 4));
      EXPECT_EQ(h.text(6, 34, 24), " 1. Maple Hollow        ");
      EXPECT_TRUE(h.colours(13, 32, 56, 14, 4));
      EXPECT_EQ(h.text(1, 44, 30), " Today's date is : 06-15-1991 ");
      EXPECT_EQ(h.text(3, 63, 5), "06-01");
    }
  };
  // After the date, the keys 0, 6, a and Enter are refused with a bell each and 3 is taken: four
  // bells and five prompts. The last r and Enter leave at hole 1.
  h.keys("06-01\r06a\r3r\r");
  enter_scores(h.keeper);
  EXPECT_EQ(h.console.beeps(), 4);
  ASSERT_EQ(prompts.size(), 5u);
  for (const std::string& prompt : prompts) EXPECT_EQ(prompt, " Choose ( 1 - 5 ) or (R) ");
  EXPECT_EQ(entry_header, " Ready to enter score from Fox Creek Links     ");
  EXPECT_EQ(file_bytes(h.year_file()), "");
  EXPECT_FALSE(h.console.has_keys());
}

TEST(CourseChoiceTest, FunctionKeyRingsTheBellAndRLeaves) {
  Harness h;
  h.use_year("1991");
  h.keys("\r");
  // A special key has no character to put in a string, so it is queued on its own between the two
  // calls of keys.
  h.console.press(Key::special(3));
  h.keys("R");
  enter_scores(h.keeper);
  EXPECT_EQ(h.console.beeps(), 1);
  // R acts at once on the course screen, with no Enter as at the date prompt, and the entry header
  // is not drawn.
  EXPECT_NE(h.text(1, 1, 27), " Ready to enter score from ");
  EXPECT_EQ(file_bytes(h.year_file()), "");
  EXPECT_FALSE(h.console.has_keys());
}

}  // namespace
}  // namespace zelko
