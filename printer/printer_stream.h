#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelko {

// A stretch of one printed line in one strike: the text of the columns from `column` on.
// Columns that got no ink inside the stretch are blanks.
struct PrintedRun {
  int line = 1;       // from 1 at the top of the page
  int column = 1;     // from 1 to 80
  bool bold = false;  // double strike
  std::string text;   // UTF-8, one character a column
  bool operator==(const PrintedRun&) const = default;
};

// One sheet out of the line printer.
struct PrintedPage {
  static constexpr int kDefaultLength = 66;
  int length = kDefaultLength;   // lines of the page when it was ejected
  std::vector<PrintedRun> runs;  // top to bottom, left to right
  bool operator==(const PrintedPage&) const = default;
};

// The pages a line printer of 80 columns prints from these bytes: CR returns to column 1,
// LF goes down a line (keeping the column), FF ejects the page, a line past the page
// length starts a new page and a character past column 80 goes to column 1 of the next
// line. ESC "C" n sets the page length (ESC "C" 0 n: n inches of 6 lines), ESC "G" and
// ESC "H" turn double strike on and off; other escape sequences are skipped with their
// parameter bytes. Bytes 128 to 255 are code page 437 characters (letters, box and block
// characters, Greek, ...); other control bytes print nothing. A page that is still blank
// when the bytes end (after a last form feed) is not printed.
std::vector<PrintedPage> render_printer_stream(std::string_view bytes);

}  // namespace zelko
