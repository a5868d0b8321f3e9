/*
 * Drives switch_year through its prompt with scripted keys and checks the box, the stored year,
 * the opened data file and the refusal of bad entries. An accepted entry goes through YEAR.CFG,
 * year_in_use and the year's .GLF file, then an OK pause; a refused one shows two messages and
 * returns to the prompt. What is visible for a moment is checked inside on_pause, what remains
 * after the call returns.
 */
#include "keeper/menu/year_switch.h"

#include <gtest/gtest.h>

#include "keeper/menu/main_menu.h"
#include "tests/support/harness.h"

namespace zelko {
namespace {

using testing::file_bytes;
using testing::Harness;

class YearSwitchTest : public ::testing::Test {
 protected:
  // The calendar year and the year in use differ, so the 1995 in the prompt can only come from the
  // date.
  YearSwitchTest() : h("06-15-1995") { h.use_year("1991"); }
  Harness h;
};

TEST_F(YearSwitchTest, DrawsTheFramedPromptOverTheMenu) {
  draw_main_menu(h.keeper);
  h.keys("1996\r");
  bool checked = false;
  h.console.on_pause = [&](int pause) {
    if (pause != 1) return;
    checked = true;
    EXPECT_EQ(h.text(1, 40, 34), " ╔══════════════════════════════╗ ");
    EXPECT_EQ(h.text(2, 40, 34), " ║ Enter year you wish to use : ║ ");
    EXPECT_EQ(h.text(3, 40, 34), " ║ ( 1995 or ? ) " + std::string(7, ' ') + "1996    ║ ");
    EXPECT_EQ(h.text(4, 40, 34), " ║" + std::string(23, ' ') + "OK !   ║ ");
    EXPECT_EQ(h.text(5, 40, 34), " ╚══════════════════════════════╝ ");
    // The check ends at column 62 because the entry and the OK message have their own colours from
    // column 63 on.
    for (int row = 1; row <= 5; ++row) EXPECT_TRUE(h.colours(row, 40, 62, 0, 7)) << row;
    EXPECT_TRUE(h.colours(3, 63, 63, 4, 7) && h.colours(3, 64, 67, 4, 7));
    EXPECT_TRUE(h.colours(4, 63, 70, 15, 4));
    EXPECT_EQ(h.text(1, 2, 3), "(E)");  // the menu stays around the box
  };
  switch_year(h.keeper);
  EXPECT_TRUE(checked);
}

TEST_F(YearSwitchTest, AcceptedYearIsStoredAndItsFileOpened) {
  h.keys("1996\r");
  switch_year(h.keeper);
  EXPECT_EQ(file_bytes(h.folder.path() / "YEAR.CFG"), "1996");
  EXPECT_EQ(h.keeper.data.year_in_use, "1996");
  EXPECT_TRUE(std::filesystem::exists(h.folder.path() / "1996.GLF"));
  EXPECT_EQ(record_count(h.keeper), 0);
  EXPECT_EQ(h.console.beeps(), 0);
  draw_main_menu(h.keeper);
  EXPECT_EQ(h.text(19, 1, 22), " File in use   : 1996 ");
}

TEST_F(YearSwitchTest, EntriesTakenByTheirFirstFourDigits) {
  // 1990 is accepted while 1989 is among the refused entries below, which fixes the lower limit.
  // In "19950" and "1995abc" whatever follows the fourth character is ignored.
  const std::pair<const char*, const char*> cases[] = {
      {"1990\r", "1990"}, {"1995abc\r", "1995"}, {"19950\r", "1995"}, {"2100\r", "2100"}};
  for (const auto& [entry, year] : cases) {
    h.keys(entry);
    switch_year(h.keeper);
    EXPECT_EQ(file_bytes(h.folder.path() / "YEAR.CFG"), year) << entry;
    EXPECT_EQ(h.console.beeps(), 0) << entry;
  }
}

class RefusedYearTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusedYearTest, RefusalRingsShowsTwoMessagesAndAsksAgain) {
  Harness h("06-15-1995");
  h.use_year("1991");
  h.keys(GetParam());
  h.keys("\r");
  std::vector<std::string> messages;
  h.console.on_pause = [&](int pause) {
    messages.push_back(h.text(4, 47, 21));
    if (pause <= 2) {
      // The message fills 20 columns, 47 to 66; the 21st character read above is the blank after
      // it.
      EXPECT_TRUE(h.colours(4, 47, 66, 15, 4));
      EXPECT_EQ(h.text(3, 64, 5), "     ");
    }
    // The new year is sent during the second message. Queued earlier, it would have cut the
    // message pauses short.
    if (pause == 2) h.keys("1997\r");
  };
  switch_year(h.keeper);
  EXPECT_EQ(h.console.beeps(), 1);
  // Two pauses belong to the refusal and the third is the OK pause after 1997.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], " Not a valid year !  ");
  EXPECT_EQ(messages[1], " Please try again !  ");
  EXPECT_EQ(file_bytes(h.folder.path() / "YEAR.CFG"), "1997");
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusedYearTest,
                         ::testing::Values("1989", "0", "", "?", "+1995", "2e3x", " 1995", "abcd",
                                           "199", "1e99", "9e40"));

TEST_F(YearSwitchTest, KeyDuringTheOkPauseIsTheNextMenuChoice) {
  h.keys("1996\rq");
  switch_year(h.keeper);
  // The waiting q cuts the OK pause to zero but is not used up by it, so the next wait_key returns
  // it.
  EXPECT_EQ(h.console.paused_time().count(), 0);
  EXPECT_TRUE(h.screen.wait_key().is('Q'));
}

}  // namespace
}  // namespace zelko
