/*
 * Checks the introduction's pages cell by cell on a TextScreen fed by a scripted console. A page
 * is reached by queueing one key fewer than would leave it: the console then throws
 * ScriptExhausted and the screen stays as that page drew it. Expected rows are built as UTF-8 text
 * from the frame plus the page's own lines, and colours are compared separately as one page colour
 * with highlighted runs. The last tests draw the frame and the pages directly, and run all pages
 * to their normal end.
 */
#include "keeper/intro/introduction.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/cp437.h"
#include "terminal/scripted_console.h"

namespace zelko {
namespace {

constexpr int kLightGrey = 7;
constexpr int kCyan = 3;

// Frame characters take several bytes in UTF-8, so the fill constructor of std::string, which
// repeats a single char, cannot build these lines.
std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A whole screen row of a framed page: the text starts at column `col` inside the frame.
std::string framed_row(int col = 3, std::string_view text = "") {
  // Column 3 is the first one inside the frame, so col must be at least 3; a smaller one would
  // become a huge size in the cast. With col 5 two blanks come before the text. The resize pads or
  // cuts to 75 bytes, which equals 75 columns only for ASCII text, and the row is 2 + 75 + 3 = 80
  // columns wide.
  std::string inside = std::string(static_cast<std::size_t>(col - 3), ' ') + std::string(text);
  inside.resize(75, ' ');
  return " ║" + inside + "║  ";
}

const std::string kPlainRow(80, ' ');
const std::string kTopRow = " ╔" + repeated("═", 75) + "╗  ";
const std::string kBottomRow = " ╚" + repeated("═", 75) + "╝  ";

// The screen rows of a page: the frame everywhere, with the given rows of text inside.
std::map<int, std::string> page_rows(const std::map<int, std::string>& text_rows) {
  std::map<int, std::string> rows;
  rows[1] = kPlainRow;
  rows[2] = kTopRow;
  for (int row = 3; row <= 23; ++row) rows[row] = framed_row();
  rows[24] = kBottomRow;
  rows[25] = kPlainRow;
  // Given rows replace the empty framed ones, so they must bring their own frame, as framed_row
  // does.
  for (const auto& [row, text] : text_rows) rows[row] = text;
  return rows;
}

// A run of cells on one row that differs from the page's colours; from and to are both included.
struct Highlight {
  int row;
  int from;
  int to;
  Cell colours;  // code unused
};

class IntroductionTest : public ::testing::Test {
 protected:
  // Runs the pages with `keys` queued; stops at the page whose key is missing.
  void run_with_keys(int keys) {
    // Each page takes one key, so n keys end on page n + 1: none shows page 1, four show page 5.
    // Running out of keys is the expected stop here, so the exception is swallowed.
    for (int i = 0; i < keys; ++i) console.press(Key::character('x'));
    try {
      run_introduction(screen);
    } catch (const ScriptExhausted&) {
    }
  }

  // The screen holds code page 437 codes; converting them lets the tests write the frame as
  // ordinary UTF-8 literals.
  std::string row_text(int row) const { return cp437_to_utf8(screen.text_at(row, 1, 80)); }

  void expect_rows(const std::map<int, std::string>& rows) const {
    for (const auto& [row, text] : rows) EXPECT_EQ(row_text(row), text) << "row " << row;
  }

  // Every cell is blue on the page colour without blink, except the highlighted runs.
  void expect_colours(int page_colour, const std::vector<Highlight>& highlights) const {
    for (int row = 1; row <= kRows; ++row) {
      for (int col = 1; col <= kColumns; ++col) {
        // The character is not compared here. If highlights overlap, the last one in the list
        // decides.
        Cell want{' ', 1, static_cast<std::uint8_t>(page_colour), false};
        for (const Highlight& h : highlights)
          if (h.row == row && col >= h.from && col <= h.to) want = h.colours;
        const Cell& got = screen.cell(row, col);
        EXPECT_TRUE(got.fg == want.fg && got.bg == want.bg && got.blink == want.blink)
            << "row " << row << " col " << col << ": " << int{got.fg} << " on " << int{got.bg}
            << (got.blink ? " blinking" : "");
      }
    }
  }

  // The screen is built on the console, so the console must be declared first; members are
  // constructed in this order and destroyed in reverse.
  ScriptedConsole console;
  TextScreen screen{console};
};

// The red run follows from the text: it starts at column 5, "I HOPE YOU ENJOY " takes 17 columns,
// so the name begins at 22. Its 14 characters end at 35 and the four blanks at 39.
TEST_F(IntroductionTest, PageOneCellByCell) {
  run_with_keys(0);
  expect_rows(page_rows({
      {3, framed_row(5, "This is a program designed to store and view your golf scores.")},
      {5, framed_row(5, "You can also use this program to print scorecards or")},
      {6, framed_row(5, "year-to-date reports.")},
      {18, framed_row(5, "I HOPE YOU ENJOY ZELKO GOLFER !")},
      {23, framed_row(50, " ( Hit any key to continue )")},
  }));
  // "ZELKO GOLFER !" and the four blanks after it blink in red.
  expect_colours(kLightGrey, {{18, 22, 39, Cell{' ', 4, 7, true}}});
}

TEST_F(IntroductionTest, PageFiveCellByCell) {
  run_with_keys(4);
  expect_rows(page_rows({
      {3,
       framed_row(5, "(SWITCH YEARS) Enter a (4) digit year 1990,1991, etc. This will determine")},
      {4, framed_row(5, "which data file you have access to.")},
      {5, framed_row(5, "The data file in use will allways be displayed on the MAIN MENU Screen.")},
      {7, framed_row(5, "(DELETE SCORES)  Use this feature carefully. Once you delete a score")},
      {8, framed_row(5, "it cannot be recovered.")},
      {9, framed_row(5, "Enter a round number to delete. NOTE: ENTER (R) and <CR> to Return to")},
      {10, framed_row(5, "MAIN MENU if you do not want to delete a record.")},
      {11, framed_row(5, "You can manually re-enter a score after deleting a record however the")},
      {12, framed_row(5, "SCORE and ROUND NUMBER will no longer be in order.")},
      {13, framed_row(5, "REMEMBER: After each session BACK-UP your data files !!")},
      {15, framed_row(5, "(QUIT TO DOS)  Press (Q) and <CR> to Quit using ZK GOLFER.")},
      {23, framed_row(39, "( Hit any key to START ZELKO GOLFER ! )")},
  }));
  // On row 23 the text starts at column 39 and "( Hit any key to " takes 17 columns, so the
  // blinking part runs from 56 for 20 columns to 75; the closing bracket stays blue.
  const Cell red{' ', 4, 3, false};
  expect_colours(
      kCyan,
      {{5, 5, 75, red}, {7, 22, 47, red}, {13, 5, 60, red}, {23, 56, 75, Cell{' ', 4, 3, true}}});
}

TEST_F(IntroductionTest, PageThreeHighlightsReturnInYellowOnRed) {
  run_with_keys(2);
  EXPECT_EQ(row_text(13), framed_row(5,
                                     "NOTE: Any time you see a (R)eturn to MAIN MENU on the "
                                     "screen you have the"));
  // On row 13 the 25 characters before "(R)eturn to MAIN MENU" move it from column 5 to 30, and
  // its 21 characters end at 50.
  const Cell yellow_on_red{' ', 14, 4, false};
  const Cell red{' ', 4, 3, false};
  expect_colours(kCyan, {{3, 9, 17, red},
                         {5, 5, 19, red},
                         {6, 5, 19, red},
                         {7, 5, 32, red},
                         {8, 5, 29, red},
                         {9, 5, 21, red},
                         {10, 5, 11, red},
                         {13, 30, 50, yellow_on_red},
                         {22, 9, 29, yellow_on_red}});
}

// The frame stands on rows 2 and 24 and columns 2 and 78 only, blue on the page colour.
TEST_F(IntroductionTest, FrameOfEveryPage) {
  // Indexed by page - 1. All pages are drawn on the same screen one after another, so a page that
  // failed to redraw its margins or frame would show the colours of the one before.
  const int page_colours[kHelpPages] = {kLightGrey, kLightGrey, kCyan, kCyan, kCyan};
  for (int page = 1; page <= kHelpPages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    draw_help_page(screen, page);
    EXPECT_EQ(row_text(1), kPlainRow);
    EXPECT_EQ(row_text(2), kTopRow);
    EXPECT_EQ(row_text(24), kBottomRow);
    EXPECT_EQ(row_text(25), kPlainRow);
    for (int row = 3; row <= 23; ++row) {
      EXPECT_EQ(cp437_to_utf8(screen.text_at(row, 1, 2)), " ║") << "row " << row;
      EXPECT_EQ(cp437_to_utf8(screen.text_at(row, 78, 3)), "║  ") << "row " << row;
    }
    const auto page_colour = static_cast<std::uint8_t>(page_colours[page - 1]);
    for (int row = 1; row <= kRows; ++row)
      for (int col : {1, 2, 78, 79, 80})
        EXPECT_EQ(screen.cell(row, col).bg, page_colour) << "row " << row << " col " << col;
    // The foreground is checked on the outer and frame rows, where no highlighted text may reach.
    for (int col = 1; col <= kColumns; ++col)
      for (int row : {1, 2, 24, 25}) {
        const Cell& cell = screen.cell(row, col);
        EXPECT_TRUE(cell.fg == 1 && cell.bg == page_colour && !cell.blink)
            << "row " << row << " col " << col;
      }
  }
}

TEST_F(IntroductionTest, FrameAloneOnAClearedPage) {
  // Leaves foreign text and colours on the screen first, so the checks below fail unless the frame
  // clears the whole page.
  screen.set_colour(14, 4);
  screen.move_to(5, 5);
  screen.put_text("old text");
  draw_page_frame(screen, kCyan);
  expect_rows(page_rows({}));
  expect_colours(kCyan, {});
}

TEST_F(IntroductionTest, OneKeyPerPageAndAnyKeyGoesOn) {
  // Four keys end on page 5, still waiting for its key.
  run_with_keys(4);
  EXPECT_EQ(row_text(23), framed_row(39, "( Hit any key to START ZELKO GOLFER ! )"));
  // The console has been shown the same cells as the screen holds, so the page was visible before
  // its key was awaited.
  EXPECT_EQ(console.shown(), screen.grid());

  // A function key counts as any key; the fifth key ends the pages.
  for (Key key : {Key::character('q'), Key(Key::kEnter), Key::special(1), Key::character(' '),
                  Key::character('7')})
    console.press(key);
  // This second run starts again at page 1 and takes the five keys queued above, one for each
  // page; with a key missing it would throw instead of returning.
  run_introduction(screen);
  EXPECT_FALSE(console.has_keys());
  EXPECT_EQ(console.beeps(), 0);
  EXPECT_EQ(row_text(23), framed_row(39, "( Hit any key to START ZELKO GOLFER ! )"));
}

}  // namespace
}  // namespace zelko
