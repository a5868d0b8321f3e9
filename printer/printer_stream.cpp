/*
 * Interprets printer bytes one at a time and turns them into pages of text runs. print() feeds
 * each byte to take(), which moves the head, strikes a character into a grid of cells or passes
 * control to escape(). They share one read position, so an escape command has to consume exactly
 * its own parameter bytes, or the rest would print as text. Ejecting a page converts its grid to
 * runs and empties the grid for the next page.
 */
#include "printer/printer_stream.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/cp437.h"

namespace zelko {
namespace {

constexpr int kColumns = 80;
constexpr char kEsc = 27;

struct Cell {
  char32_t ch = 0;  // 0: no ink
  bool bold = false;
};
using Line = std::array<Cell, kColumns>;

// How many parameter bytes follow an escape command that is skipped, for the commands of
// the common dot-matrix command set that take a fixed number.
int fixed_parameter_count(char command) {
  switch (command) {
    case '$':
    case '\\':
      return 2;
    case '!':
    case '+':
    case '-':
    case '3':
    case 'A':
    case 'J':
    case 'N':
    case 'Q':
    case 'R':
    case 'S':
    case 'U':
    case 'W':
    case 'a':
    case 'j':
    case 'k':
    case 'l':
    case 'p':
    case 'q':
    case 'r':
    case 't':
    case 'w':
    case 'x':
      return 1;
    default:
      return 0;
  }
}

class StreamPrinter {
 public:
  explicit StreamPrinter(std::string_view bytes) : bytes_(bytes) {}

  std::vector<PrintedPage> print() {
    while (at_ < bytes_.size()) take(next());
    // Only a character other than a space adds to lines_, so a last page of blanks and line feeds
    // is dropped here, while a form feed ejects even a blank page.
    if (page_has_ink()) eject();
    return std::move(pages_);
  }

 private:
  unsigned char next() { return static_cast<unsigned char>(bytes_[at_++]); }
  bool more() const { return at_ < bytes_.size(); }
  // Stops at the end of the input, so a sequence cut short ends the stream instead of moving at_
  // past it.
  void skip(std::size_t count) { at_ = std::min(bytes_.size(), at_ + count); }

  void take(unsigned char byte) {
    if (byte == '\r') {
      column_ = 1;
    } else if (byte == '\n') {
      line_feed();
    } else if (byte == '\f') {
      eject();
    } else if (byte == kEsc) {
      escape();
    } else if (byte >= 32 && byte < 127) {
      strike(byte);
    } else if (byte >= 128) {
      strike(cp437_to_unicode(byte));
    }
  }

  void escape() {
    if (!more()) return;
    const char command = static_cast<char>(next());
    switch (command) {
      case 'C':
        set_page_length();
        return;
      case 'G':
        bold_ = true;
        return;
      case 'H':
        bold_ = false;
        return;
      default:
        skip_parameters(command);
    }
  }

  void set_page_length() {
    if (!more()) return;
    const int lines = next();
    // A zero byte announces a length in inches: 0 then 11 gives 66 lines. Zero inches change
    // nothing, so length_ stays at least 1.
    if (lines != 0) {
      length_ = lines;
      return;
    }
    if (!more()) return;
    const int inches = next();
    if (inches != 0) length_ = 6 * inches;
  }

  void skip_parameters(char command) {
    switch (command) {
      case 'B':  // tab stops, ended by a zero byte
      case 'D':
        while (more() && next() != 0) {
        }
        return;
      case 'K':  // bit images: a count of data bytes, then the data
      case 'L':
      case 'Y':
      case 'Z':
        skip_image(1);
        return;
      case '*':
        if (more()) skip_image(next() <= 1 ? 1 : 3);
        return;
      default:
        skip(static_cast<std::size_t>(fixed_parameter_count(command)));
    }
  }

  void skip_image(std::size_t bytes_per_column) {
    if (at_ + 2 > bytes_.size()) {
      skip(2);
      return;
    }
    const std::size_t low = next();
    const std::size_t high = next();
    // The low byte comes first: 44 and 1 mean 44 + 256 = 300 columns, which is 900 bytes at three
    // a column.
    skip((low + 256 * high) * bytes_per_column);
  }

  void strike(char32_t ch) {
    // The wrap waits for the next character, so 80 characters followed by CR LF use one line and
    // not two.
    if (column_ > kColumns) {
      column_ = 1;
      line_feed();
    }
    // A space moves the head without touching the cell, so after a CR it does not wipe out what
    // was struck there before.
    if (ch != ' ') {
      Cell& cell = cell_at(line_, column_);
      cell.ch = ch;
      cell.bold = bold_;
    }
    ++column_;
  }

  Cell& cell_at(int line, int column) {
    if (lines_.size() < static_cast<std::size_t>(line))
      lines_.resize(static_cast<std::size_t>(line));
    return lines_[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(column - 1)];
  }

  void line_feed() {
    if (++line_ > length_) eject_keeping_column();
  }

  bool page_has_ink() const { return !lines_.empty(); }

  void eject() {
    eject_keeping_column();
    column_ = 1;
  }

  void eject_keeping_column() {
    PrintedPage page;
    page.length = length_;
    for (std::size_t i = 0; i < lines_.size(); ++i)
      add_runs(static_cast<int>(i) + 1, lines_[i], page);
    pages_.push_back(std::move(page));
    lines_.clear();
    line_ = 1;
  }

  static void add_runs(int line_number, const Line& line, PrintedPage& page) {
    PrintedRun* run = nullptr;
    for (int col = 1; col <= kColumns; ++col) {
      const Cell& cell = line[static_cast<std::size_t>(col - 1)];
      if (cell.ch != 0 && (run == nullptr || run->bold != cell.bold)) {
        // This has to come before the push_back, which may move the runs and leave the pointer
        // dangling.
        if (run != nullptr) trim_blanks(*run);
        page.runs.push_back({line_number, col, cell.bold, {}});
        run = &page.runs.back();
      }
      if (run == nullptr) continue;
      if (cell.ch == 0)
        run->text += ' ';
      else if (cell.ch < 0x80)
        run->text += static_cast<char>(cell.ch);
      else
        run->text += utf8_encode(cell.ch);
    }
    if (run != nullptr) trim_blanks(*run);
  }

  static void trim_blanks(PrintedRun& run) { run.text.erase(run.text.find_last_not_of(' ') + 1); }

  std::string_view bytes_;
  std::size_t at_ = 0;
  int line_ = 1;
  int column_ = 1;
  int length_ = PrintedPage::kDefaultLength;
  bool bold_ = false;
  std::vector<Line> lines_;  // the lines of the page so far that got ink, and those above them
  std::vector<PrintedPage> pages_;
};

}  // namespace

std::vector<PrintedPage> render_printer_stream(std::string_view bytes) {
  return StreamPrinter(bytes).print();
}

}  // namespace zelko
