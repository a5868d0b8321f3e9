/*
 * Runs enter_scores against a scripted console and checks the screen it leaves behind. Every
 * script is queued in full before the call, so anything visible only midway has to be captured in
 * on_read_key, which runs when a key is read. Each script ends with R and Enter at a hole, which
 * makes enter_scores return without storing a round. An empty key queue afterwards shows that the
 * prompts took exactly the keys meant for them.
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
using testing::file_bytes;
using testing::Harness;
using testing::nine_keys;
using testing::nine_of;

// Keys up to the first hole of the front nine: today's date and course 3.
const std::string kToFrontNine = "\r3";

TEST(HoleEntryTest, FrontNineScreenHeaderLabelsAndHint) {
  Harness h;
  h.use_year("1991");
  bool seen = false;
  h.console.on_read_key = [&](const ScreenGrid&) {
    // Reads for the date and the course come first, with the cursor elsewhere. Hole n sits on row
    // n + 4, so row 5 is hole 1, and the flag limits the checks to the first read there.
    if (seen || h.screen.cursor_row() != 5) return;
    seen = true;
    EXPECT_EQ(h.row(1),
              " Ready to enter score from Fox Creek Links         Date Played : "
              "06-15-1991 " +
                  std::string(4, ' '));
    // The arguments are row, first column, last column, foreground and background; text takes row,
    // column and width.
    EXPECT_TRUE(h.colours(1, 1, 80, 15, 4));
    EXPECT_EQ(h.text(3, 1, 44), " Please enter your FRONT NINE scores below  ");
    EXPECT_TRUE(h.colours(3, 1, 43, 15, 0));
    for (int hole = 1; hole <= 9; ++hole)
      EXPECT_EQ(h.text(hole + 4, 1, 10), " HOLE  " + std::to_string(hole) + "  ");
    EXPECT_TRUE(h.colours(5, 2, 9, 15, 0));
    EXPECT_EQ(h.text(24, 50, 23), " (R)eturn to Main Menu ");
    EXPECT_TRUE(h.colours(24, 51, 53, 14, 4));
    EXPECT_TRUE(h.colours(2, 1, 80, 15, 0));
    EXPECT_TRUE(h.colours(25, 1, 80, 15, 0));
    // The label fills columns 1 to 10, so typing starts at 11.
    EXPECT_EQ(h.screen.cursor_col(), 11);
  };
  h.keys(kToFrontNine + "r\r");
  enter_scores(h.keeper);
  // Without this the test would pass with nothing checked if the cursor never reached row 5.
  EXPECT_TRUE(seen);
}

TEST(HoleEntryTest, FirstPassThenCorrectionPassWithTheirTotals) {
  Harness h;
  h.use_year("1991");
  std::string press_line;
  h.console.on_read_key = [&](const ScreenGrid&) {
    // Keeps the first sighting only, because the line is wiped before enter_scores returns.
    if (press_line.empty() && h.text(22, 10, 5) == " Pres") press_line = h.text(22, 10, 70);
  };
  // These add up to 36; raising hole 2 from 5 to 6 makes the corrected total 37.
  const std::string first = entries({"4", "5", "3", "4", "4", "5", "4", "3", "4"});
  // x at the question rings the bell; Y corrects: hole 2 becomes 6, Enter keeps the rest.
  const std::string correction = "x";
  std::string keys = kToFrontNine + first + correction + "y";
  // Nine entries: Enter for hole 1, 6 for hole 2, then seven Enters for holes 3 to 9.
  keys += "\r6\r\r\r\r\r\r\r\r";
  keys += "n";
  keys += "r\r";  // leave at hole 10
  h.keys(keys);
  enter_scores(h.keeper);

  EXPECT_EQ(h.console.beeps(), 1);
  const std::string press = " Press <CR> to accept value or enter new value and press <CR>  ";
  EXPECT_EQ(press_line, press + std::string(70 - press.size(), ' '));
  EXPECT_EQ(h.text(15, 1, 32), " Your FRONT NINE score was  36  ");
  EXPECT_TRUE(h.colours(15, 1, 31, 15, 0));
  EXPECT_EQ(h.text(17, 1, 42), " Your corrected FRONT NINE score is  37   ");
  EXPECT_TRUE(h.colours(17, 1, 41, 4, 0));
  // The kept entries and the new one stand after the labels.
  EXPECT_EQ(h.text(5, 11, 2), "4 ");
  EXPECT_EQ(h.text(6, 11, 2), "6 ");
  // First-pass entries echo bright white on black; the correction pass writes its prompt
  // blank and new entries bright white on red; the back nine's first pass red on black.
  EXPECT_TRUE(h.colours(5, 11, 11, 15, 0));
  EXPECT_TRUE(h.colours(5, 10, 10, 15, 4));
  EXPECT_TRUE(h.colours(6, 10, 11, 15, 4));
  // The R that left at hole 10 is still echoed after its label, which shows the back nine's
  // first-pass colours.
  EXPECT_EQ(h.text(5, 51, 1), "r");
  EXPECT_TRUE(h.colours(5, 50, 51, 4, 0));
  // The question and the Press <CR> line are wiped out.
  EXPECT_EQ(h.text(20, 1, 80), std::string(80, ' '));
  EXPECT_EQ(h.text(22, 1, 80), std::string(80, ' '));
  // The back nine's header replaced the front nine's.
  EXPECT_EQ(h.text(3, 1, 80),
            std::string(39, ' ') + " Now enter your BACK NINE scores below " + std::string(2, ' '));
  EXPECT_TRUE(h.colours(3, 40, 78, 4, 0));
  for (int hole = 10; hole <= 18; ++hole)
    EXPECT_EQ(h.text(hole - 5, 41, 9), "HOLE  " + std::to_string(hole) + " ");
  EXPECT_TRUE(h.colours(5, 41, 49, 4, 0));
  EXPECT_FALSE(h.console.has_keys());
}

// Front nine: 36, then 5 at hole 1 gives 37, then 3.5 at hole 9 gives 36.5. Back nine: 45, then 4
// at hole 18 gives 44. The last pass is abandoned at hole 14, so 44 stays on screen, and row 15
// keeps both first-pass totals throughout.
TEST(HoleEntryTest, EveryCorrectionPassRewritesTheCorrectedTotalOnly) {
  Harness h;
  h.use_year("1991");
  std::string keys = kToFrontNine + entries(9, "4");  // nine 4s, no answer yet
  keys += "y" + std::string("5\r") + entries(8, "");  // 37
  keys += "y" + entries(8, "") + "3.5\r";             // 36.5
  keys += "n";
  keys += entries(9, "5") + "y";
  keys += entries(8, "") + "4\r";  // back nine corrected to 44
  keys += "y" + entries(4, "") + "R\r";
  h.keys(keys);
  enter_scores(h.keeper);

  EXPECT_EQ(h.text(15, 1, 31), " Your FRONT NINE score was  36 ");
  // The back nine's corrected line, from column 40, covers the rest of " 36.5 ".
  EXPECT_EQ(h.text(17, 1, 39), " Your corrected FRONT NINE score is  36");
  EXPECT_EQ(h.text(15, 40, 30), " Your BACK NINE score was  45 ");
  EXPECT_EQ(h.text(17, 40, 40), " Your corrected BACK NINE score is  44  ");
  EXPECT_TRUE(h.colours(17, 40, 79, 4, 0));
  EXPECT_FALSE(h.console.has_keys());
  EXPECT_EQ(file_bytes(h.year_file()), "");
}

// Replacing 10 with 5 must also blank the old 0 in column 12. The total drops from 42 to 37.
TEST(HoleEntryTest, ShorterCorrectionLeavesNoTraceOfTheEarlierEntry) {
  Harness h;
  h.use_year("1991");
  h.keys(kToFrontNine + entries({"10", "4", "4", "4", "4", "4", "4", "4", "4"}) + "y5\r" +
         entries(8, "") + "n" + "r\r");
  enter_scores(h.keeper);
  EXPECT_EQ(h.text(5, 10, 4), " 5  ");
  EXPECT_EQ(h.text(17, 1, 40), " Your corrected FRONT NINE score is  37 ");
}

// In a first pass there is no earlier value to keep, so a bare Enter counts 0; in a correction
// pass it keeps the entry.
TEST(HoleEntryTest, EnterAloneInAFirstPassCountsZero) {
  Harness h;
  h.use_year("1991");
  h.keys(kToFrontNine + nine_of("") + "r\r");
  enter_scores(h.keeper);
  EXPECT_EQ(h.text(15, 1, 31), " Your FRONT NINE score was  0  ");
}

TEST(HoleEntryTest, FractionalAndTextEntriesCountTheirNumbers) {
  Harness h;
  h.use_year("1991");
  // 4.5 + 4.5 + 4 + abc (0) + 5x (5) + -2 + 4 + 4 + 4 = 28
  h.keys(kToFrontNine + nine_keys({"4.5", "4.5", "4", "abc", "5x", "-2", "4", "4", "4"}) + "r\r");
  enter_scores(h.keeper);
  EXPECT_EQ(h.text(15, 1, 31), " Your FRONT NINE score was  28 ");
}

// 4.5 plus eight 4s is 36.5. The text read is two columns wider than for a whole total, to take in
// the ".5".
TEST(HoleEntryTest, FractionalNineShowsItsFraction) {
  Harness h;
  h.use_year("1991");
  h.keys(kToFrontNine + nine_keys({"4.5", "4", "4", "4", "4", "4", "4", "4", "4"}) + "r\r");
  enter_scores(h.keeper);
  EXPECT_EQ(h.text(15, 1, 33), " Your FRONT NINE score was  36.5 ");
}

// The keys continue from kToFrontNine, so they start at hole 1. The name becomes the test's
// suffix, where GoogleTest accepts only letters, digits and underscores, without duplicates.
struct EscapeCase {
  const char* name;
  std::string keys;
};

class HoleEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(HoleEscapeTest, RAtAHoleLeavesAtOnceAndWritesNothing) {
  Harness h;
  h.use_year("1991");
  h.keys(kToFrontNine + GetParam().keys);
  enter_scores(h.keeper);
  EXPECT_FALSE(h.console.has_keys());
  EXPECT_EQ(file_bytes(h.year_file()), "");
}

// The four cases leave at hole 7, at hole 3 after two kept values, at hole 12, and at hole 18
// after eight kept values. Between them they use both cases of R and of Y.
INSTANTIATE_TEST_SUITE_P(
    Places, HoleEscapeTest,
    ::testing::Values(EscapeCase{"FrontHoleSeven", "4\r4\r4\r4\r4\r4\rr\r"},
                      EscapeCase{"FrontCorrection", entries(9, "4") + "y\r\rR\r"},
                      EscapeCase{"BackFirstPass", nine_of("4") + "4\r4\rR\r"},
                      EscapeCase{"BackCorrection",
                                 nine_of("4") + entries(9, "4") + "Y" + entries(8, "") + "r\r"}),
    [](const ::testing::TestParamInfo<EscapeCase>& place) {
      return std::string(place.param.name);
    });

}  // namespace
}  // namespace zelko
