#include "keeper/intro/introduction.h"

#include <array>
#include <span>
#include <string_view>

#include "terminal/drawing.h"

namespace zelko {
namespace {

constexpr int kBlue = 1;
constexpr int kLightGrey = 7;
constexpr int kCyan = 3;

constexpr int kTopRow = 2;
constexpr int kBottomRow = 24;
constexpr int kLeftCol = 2;
constexpr int kRightCol = 78;

struct PageLine {
  int row;
  int col;
  int fg;
  int bg;
  std::string_view text;
};

// A line that stands over an earlier one at the same place repeats part of its text in
// another colour, so that this part stands out.
constexpr std::array<PageLine, 6> kPage1{{
    {3, 5, 1, 7, "This is a program designed to store and view your golf scores.         "},
    {5, 5, 1, 7, "You can also use this program to print scorecards or          "},
    {6, 5, 1, 7, "year-to-date reports."},
    {18, 5, 1, 7, "I HOPE YOU ENJOY ZELKO GOLFER !"},
    {18, 22, 20, 7, "ZELKO GOLFER !    "},
    {23, 50, 1, 7, " ( Hit any key to continue )"},
}};

constexpr std::array<PageLine, 15> kPage2{{
    {3, 5, 1, 7, "The ZELKO GOLFER program is easy to use. "},
    {3, 9, 4, 7, "ZELKO GOLFER"},
    {4, 5, 4, 7, "The following screens will provide some helpful hints to get you started."},
    {9, 5, 1, 7, "You should keep the following files in one directory:"},
    {10, 5, 1, 7, "YEAR.CFG "},
    {11, 5, 1, 7, "ZELKOPRG.EXE "},
    {12, 5, 1, 7, "1990.GLF  (and any other data files you create)"},
    {13, 5, 1, 7, "ZELKOINF.EXE  (This file)"},
    {15, 5, 4, 7, "Note: 1990.GLF is loaded with sample scores to show you how ZELKO GOLFER "},
    {16, 5, 4, 7, "works. After you have used the sample data file and entered sample scores"},
    {17, 5, 4, 7, "you should delete 1990.GLF and any other sample files you have created."},
    {18, 5, 4, 7, "When you enter your real scores the program will create *.GLF files to "},
    {19, 5, 4, 7, "store your scores from 1990 and the coming years."},
    {20, 5, 4, 7, "REMEMBER: BACKUP YOUR DATA FILES FREQUENTLY WITH THIS AND OTHER PROGRAMS."},
    {23, 50, 1, 7, "( Hit any key to continue )"},
}};

constexpr std::array<PageLine, 21> kPage3{{
    {3, 5, 1, 3, "The MAIN MENU Display will give you (6) options."},
    {3, 9, 4, 3, "MAIN MENU"},
    {5, 5, 4, 3, "1. Enter Scores"},
    {6, 5, 4, 3, "2. View Scores "},
    {7, 5, 4, 3, "3. Print Year-to-Date Report"},
    {8, 5, 4, 3, "4. Switch to another year"},
    {9, 5, 4, 3, "5. Delete Scores "},
    {10, 5, 4, 3, "6. Quit"},
    {12, 5, 1, 3, "A brief explanation of each choice follows."},
    {13, 5, 1, 3, "NOTE: Any time you see a (R)eturn to MAIN MENU on the screen you have the"},
    {13, 30, 14, 4, "(R)eturn to MAIN MENU"},
    {14, 5, 1, 3, "option of pressing the letter (R) and <CR> to Return to the MAIN MENU."},
    {16, 5, 1, 3, "(ENTER SCORES) You will be asked to enter the date played, or <CR>"},
    // Split after the first "?" so that "??)" is not taken for a trigraph.
    {17, 5, 1, 3,
     "to accept today's date. (Use the proper format (##/##/19?"
     "?) )."},
    {18, 5, 1, 3, "After entering the date you may now choose a course (1-5)."},
    {19, 5, 1, 3, "The screen will change and you will now enter your hole by hole scores."},
    {20, 5, 1, 3, "If you make a mistake you can make corrections after each nine scores."},
    {21, 5, 1, 3, "Follow the prompts to make corrections. Remember at any time you may use "},
    {22, 5, 1, 3, "the (R)eturn to MAIN MENU option without recording the scores entered."},
    {22, 9, 14, 4, "(R)eturn to MAIN MENU"},
    {23, 50, 1, 3, "( Hit any key to continue )"},
}};

constexpr std::array<PageLine, 19> kPage4{{
    {3, 5, 1, 3, "When you have entered all (18) holes you will have (2) options."},
    {4, 5, 1, 3, "a. Enter score as shown. (This will write the score displayed to file) "},
    {5, 5, 1, 3, "b. Abort the score. (This will skip to the next option-NO ENTRY)"},
    {6, 5, 1, 3, "Your next choice is to ENTER another score, RETURN to MAIN MENU "},
    {7, 5, 1, 3, "or PRINT the Scorecard as entered."},
    {7, 8, 4, 3, "PRINT"},
    {9, 5, 4, 3, "NOTE: ENTER (18) Hole scores only or you will not have an accurate"},
    {10, 5, 4, 3, "Year-to-date report."},
    {12, 5, 1, 3, "(VIEW SCORES)  Choose the course you wish to view."},
    {13, 5, 1, 3, "After all the scores are displayed you have the option of viewing"},
    {14, 5, 1, 3, "a scorecard in detail. To do so press (V) and <CR>. Now enter the"},
    {15, 5, 1, 3, "round number you wish to view. A detailed scorecard will be"},
    {16, 5, 1, 3, "displayed on the screen. (+/-) This represents your score in"},
    {16, 30, 4, 3, "(+/-)"},
    {17, 5, 1, 3, "relation to par on each hole. Black numbers are over par and"},
    {18, 5, 1, 3, "Red numbers are under par. You can now print the displayed scorecard."},
    {19, 5, 4, 3, "You may also Return to the VIEW SCREEN or Return to the MAIN MENU."},
    {21, 5, 1, 3, "(PRINT YEAR-TO-DATE REPORT) Select a report on screen or to your printer."},
    {23, 50, 1, 3, "( Hit any key to continue )"},
}};

constexpr std::array<PageLine, 14> kPage5{{
    {3, 5, 1, 3, "(SWITCH YEARS) Enter a (4) digit year 1990,1991, etc. This will determine"},
    {4, 5, 1, 3, "which data file you have access to. "},
    {5, 5, 4, 3, "The data file in use will allways be displayed on the MAIN MENU Screen."},
    {7, 5, 1, 3, "(DELETE SCORES)  Use this feature carefully. Once you delete a score "},
    {7, 22, 4, 3, "Use this feature carefully"},
    {8, 5, 1, 3, "it cannot be recovered."},
    {9, 5, 1, 3, "Enter a round number to delete. NOTE: ENTER (R) and <CR> to Return to "},
    {10, 5, 1, 3, "MAIN MENU if you do not want to delete a record."},
    {11, 5, 1, 3, "You can manually re-enter a score after deleting a record however the "},
    {12, 5, 1, 3, "SCORE and ROUND NUMBER will no longer be in order."},
    {13, 5, 4, 3, "REMEMBER: After each session BACK-UP your data files !! "},
    {15, 5, 1, 3, "(QUIT TO DOS)  Press (Q) and <CR> to Quit using ZK GOLFER."},
    {23, 39, 1, 3, "( Hit any key to START ZELKO GOLFER ! )"},
    {23, 56, 20, 3, "START ZELKO GOLFER !"},
}};

struct HelpPage {
  int colour;
  std::span<const PageLine> lines;
};

const std::array<HelpPage, kHelpPages> kHelpPageTable{{
    {kLightGrey, kPage1},
    {kLightGrey, kPage2},
    {kCyan, kPage3},
    {kCyan, kPage4},
    {kCyan, kPage5},
}};

void draw_page_lines(TextScreen& screen, int page_colour, std::span<const PageLine> lines) {
  int fg = kBlue;
  int bg = page_colour;
  for (const PageLine& line : lines) {
    screen.move_to(line.row, line.col);
    if (line.fg != fg || line.bg != bg) {
      fg = line.fg;
      bg = line.bg;
      screen.set_colour(fg, bg);
    }
    screen.put_line(line.text);
  }
}

}  // namespace

void draw_page_frame(TextScreen& screen, int page_colour) {
  screen.set_colour(kBlue, page_colour);
  screen.clear_screen();
  draw_double_frame(screen, kTopRow, kLeftCol, kBottomRow, kRightCol);
}

void draw_help_page(TextScreen& screen, int page) {
  const HelpPage& help = kHelpPageTable.at(static_cast<std::size_t>(page - 1));
  draw_page_frame(screen, help.colour);
  draw_page_lines(screen, help.colour, help.lines);
}

void run_introduction(TextScreen& screen) {
  for (int page = 1; page <= kHelpPages; ++page) {
    draw_help_page(screen, page);
    screen.wait_key();
  }
}

}  // namespace zelko
