/*
 * Drives a TextScreen over a ScriptedConsole and reads the result back from the screen's grid of
 * 25 rows by 80 columns, both counted from 1. Drawing changes the grid alone; the console is shown
 * it when the program waits for a key. Keys are queued on the console before the call that takes
 * them, so an entry, a pause or a wait finds its input ready.
 */
#include "terminal/text_screen.h"

#include <gtest/gtest.h>

#include "data/cp437.h"
#include "terminal/scripted_console.h"

namespace zelko {
namespace {

class TextScreenTest : public ::testing::Test {
 protected:
  // Declared before screen, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  ScriptedConsole console;
  TextScreen screen{console};
};

TEST_F(TextScreenTest, ColoursAndBlink) {
  screen.set_colour(1, 15);
  screen.move_to(3, 4);
  screen.put_text("A");
  EXPECT_EQ(screen.cell(3, 4), (Cell{'A', 1, 7, false}));
  // Foreground 31 is 15 + 16, stored as colour 15 with blink on; the background 15 above is stored
  // as 15 - 8 = 7.
  screen.set_colour(31, 4);
  screen.put_text("B");
  EXPECT_EQ(screen.cell(3, 5), (Cell{'B', 15, 4, true}));
}

TEST_F(TextScreenTest, ClearScreenTakesTheCurrentColourEverywhere) {
  screen.set_colour(1, 0);
  screen.move_to(10, 10);
  screen.clear_screen();
  for (int row : {1, 13, 25})
    for (int col : {1, 40, 80}) EXPECT_EQ(screen.cell(row, col), (Cell{' ', 1, 0, false}));
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_col(), 1);
}

TEST_F(TextScreenTest, TextStopsAtColumnEightyAndNeverScrolls) {
  screen.set_colour(15, 4);
  screen.move_to(25, 1);
  screen.put_text(std::string(80, ' '));
  screen.move_to(24, 75);
  // Columns 75 to 80 take a to f; the other four letters are dropped, not wrapped.
  screen.put_text("abcdefghij");
  EXPECT_EQ(screen.text_at(24, 75, 6), "abcdef");
  EXPECT_EQ(screen.cell(25, 1), (Cell{' ', 15, 4, false}));  // nothing spilled onto row 25
  screen.move_to(25, 1);
  screen.put_line("x");
  EXPECT_EQ(screen.cursor_row(), 25);
  EXPECT_EQ(screen.text_at(1, 1, 1), " ");
}

TEST_F(TextScreenTest, PutLineMovesToTheNextRow) {
  screen.move_to(5, 30);
  screen.put_line("ab");
  EXPECT_EQ(screen.cursor_row(), 6);
  EXPECT_EQ(screen.cursor_col(), 1);
  screen.put_line("");
  EXPECT_EQ(screen.cursor_row(), 7);
}

TEST_F(TextScreenTest, BlankRowKeepsTheCurrentColour) {
  screen.set_colour(14, 1);
  screen.blank_row(7, 4);
  EXPECT_EQ(screen.cell(7, 1).bg, 4);
  EXPECT_EQ(screen.cell(7, 80).bg, 4);
  // The cursor is still at its start, (1, 1), and the colour still 14 on 1, so blank_row changed
  // neither.
  screen.put_text("x");
  EXPECT_EQ(screen.cell(1, 1), (Cell{'x', 14, 1, false}));
}

TEST_F(TextScreenTest, ReadEntryEchoesAfterThePromptAndHonoursBackspace) {
  screen.set_colour(4, 7);
  screen.move_to(3, 63);
  // The backspace takes back the x in column 66, and the 9 then lands there, leaving 1996 in
  // columns 64 to 67.
  console.type("19x\b96\r");
  EXPECT_EQ(screen.read_entry(" "), "1996");
  EXPECT_EQ(screen.text_at(3, 63, 6), " 1996 ");
  EXPECT_EQ(screen.cell(3, 64), (Cell{'1', 4, 7, false}));
  EXPECT_EQ(screen.cursor_row(), 4);
  EXPECT_EQ(screen.cursor_col(), 1);
}

TEST_F(TextScreenTest, ReadEntryOfEnterAloneIsEmpty) {
  console.type("\r");
  EXPECT_EQ(screen.read_entry(" "), "");
}

TEST_F(TextScreenTest, ReadEntryIgnoresKeysWithoutCharacterAndKeepsLongEntries) {
  screen.move_to(1, 75);
  console.press(Key::special(3));
  // The prompt fills column 75, so 1 to 5 reach column 80 and the rest is kept unseen. The
  // backspace removes the 0.
  console.type("1234567890\b\r");
  EXPECT_EQ(screen.read_entry(" "), "123456789");
  EXPECT_EQ(screen.text_at(1, 75, 6), " 12345");
}

TEST_F(TextScreenTest, PutNumberWritesTheNumberForm) {
  screen.move_to(1, 1);
  screen.put_number(72);
  screen.put_number(-3);
  screen.put_number(36.5);
  // A blank stands in the sign's place of a positive number and another follows each number: 4 + 3
  // + 6 = 13 characters.
  EXPECT_EQ(screen.text_at(1, 1, 13), " 72 -3  36.5 ");
}

TEST_F(TextScreenTest, KeyDuringPauseEndsItAndStaysQueued) {
  console.type("k");
  screen.pause_seconds(3);
  EXPECT_EQ(console.paused_time().count(), 0);
  EXPECT_TRUE(screen.wait_key().is('K'));
}

TEST_F(TextScreenTest, GridReachesTheConsoleOnlyWhenTheProgramWaits) {
  screen.put_text("abc");
  EXPECT_EQ(console.presents(), 0);
  console.type("x");
  screen.wait_key();
  EXPECT_EQ(console.presents(), 1);
  EXPECT_EQ(console.shown().at(1, 1).code, 'a');
}

TEST(KeyTest, ComparesInUpperCaseAndSpecialKeysNeverMatch) {
  EXPECT_TRUE(Key::character('e').is('E'));
  EXPECT_TRUE(Key::character('E').is('E'));
  EXPECT_FALSE(Key::character('e').is('V'));
  for (char offered : {'E', 'Q', '1', 'A'}) {
    for (int n = 0; n < 300; ++n) EXPECT_FALSE(Key::special(n).is(offered));
  }
  EXPECT_FALSE(Key::character('\xE9').is('E'));  // an accented letter is not taken as E
}

TEST(Cp437Test, BoxCharactersHaveTheirCodes) {
  EXPECT_EQ(cp437("╔═╗║╝╚▓█▀▄▌▐"), std::string("\xC9\xCD\xBB\xBA\xBC\xC8\xB2\xDB\xDF\xDC\xDD\xDE"));
  // Code 0 is left out of the round trip.
  for (int code = 1; code < 256; ++code)
    EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(code))), code) << code;
  for (int code = 0; code < 32; ++code)
    EXPECT_GE(cp437_to_unicode(static_cast<std::uint8_t>(code)), U' ') << code;
}

}  // namespace
}  // namespace zelko
