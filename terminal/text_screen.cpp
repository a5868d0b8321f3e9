/*
 * Writes change only the grid, at the current position and in the current colours; the console
 * sees the result when `present` hands the grid over. `wait_key`, `read_entry` and `pause_for` do
 * that before they wait, while `poll_key` and `beep` go straight to the console. Texts, lines and
 * numbers all pass through `put_code`, which clips at the right edge and moves the column on.
 */
#include "terminal/text_screen.h"

#include <algorithm>

#include "base/numbers.h"

namespace zelko {

void TextScreen::clear_screen() {
  // The blanks take the colours in force, so a `set_colour` before the clear also sets the
  // background of the whole screen.
  const Cell blank{' ', fg_, bg_, blink_};
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kColumns; ++col) grid_.at(row, col) = blank;
  row_ = 1;
  col_ = 1;
}

void TextScreen::move_to(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kColumns);
}

// A foreground of 16 to 31 is colour 0 to 15 blinking: 20 gives colour 4 with blink. Backgrounds
// have only eight colours, so 12 becomes 4.
void TextScreen::set_colour(int fg, int bg) {
  fg = std::clamp(fg, 0, 31);
  fg_ = static_cast<std::uint8_t>(fg % 16);
  blink_ = fg >= 16;
  bg_ = static_cast<std::uint8_t>(std::clamp(bg, 0, 15) % 8);
}

void TextScreen::put_code(std::uint8_t code) {
  // Text past column 80 is dropped, not wrapped to the next row.
  if (col_ > kColumns) return;
  grid_.at(row_, col_) = Cell{code, fg_, bg_, blink_};
  ++col_;
}

void TextScreen::put_text(std::string_view text) {
  for (char c : text) put_code(static_cast<std::uint8_t>(c));
}

void TextScreen::put_line(std::string_view text) {
  put_text(text);
  // The screen does not scroll: on row 25 the next line starts again on the same row.
  if (row_ < kRows) ++row_;
  col_ = 1;
}

void TextScreen::put_number(double value) {
  put_text(number_text(value));
}

void TextScreen::put_text_at(int row, int col, std::string_view text) {
  move_to(row, col);
  put_text(text);
}

void TextScreen::put_line_at(int row, int col, std::string_view text) {
  move_to(row, col);
  put_line(text);
}

void TextScreen::put_number_at(int row, int col, double value) {
  move_to(row, col);
  put_number(value);
}

// Leaves the position and the current colours as they are.
void TextScreen::blank_row(int row, int bg) {
  row = std::clamp(row, 1, kRows);
  const auto background = static_cast<std::uint8_t>(std::clamp(bg, 0, 15) % 8);
  for (int col = 1; col <= kColumns; ++col) grid_.at(row, col) = Cell{' ', fg_, background, false};
}

void TextScreen::present(bool cursor_visible) {
  // After a full row `col_` is past the grid, so the cursor is shown on column 80.
  console_.present(grid_, CursorState{row_, std::min(col_, kColumns), cursor_visible});
}

Key TextScreen::wait_key() {
  present();
  return console_.read_key();
}

Key TextScreen::poll_key() {
  return console_.poll_key();
}

std::string TextScreen::read_entry(std::string_view prompt) {
  put_text(prompt);
  const int start_col = col_;
  std::string entry;
  for (;;) {
    present(true);
    const Key key = console_.read_key();
    if (key.is_enter()) break;
    if (key.is_backspace()) {
      if (entry.empty()) continue;
      entry.pop_back();
      // The column follows from the entry's length, because the entry can be longer than its echo.
      // With the start at column 78, a fourth character is kept but not shown; the first Backspace
      // then lands on column 81 and blanks nothing, the second blanks column 80.
      col_ = start_col + static_cast<int>(entry.size());
      if (col_ <= kColumns) grid_.at(row_, col_) = Cell{' ', fg_, bg_, blink_};
      continue;
    }
    if (!key.is_printable()) continue;
    if (entry.size() >= kLongestEntry) {
      console_.beep();
      continue;
    }
    entry += key.as_char();
    put_code(static_cast<std::uint8_t>(key.code()));
    col_ = start_col + static_cast<int>(entry.size());  // the echo is clipped at column 80
  }
  if (row_ < kRows) ++row_;
  col_ = 1;
  return entry;
}

void TextScreen::beep() {
  console_.beep();
}

void TextScreen::pause_seconds(double seconds) {
  pause_for(std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0)));
}

void TextScreen::pause_for(std::chrono::milliseconds limit) {
  present();
  console_.wait_for_key(limit);
}

std::string TextScreen::text_at(int row, int col, int length) const {
  std::string text;
  // Stops at the right edge, so the text can be shorter than `length`.
  for (int c = col; c < col + length && c <= kColumns; ++c)
    text += static_cast<char>(grid_.at(row, c).code);
  return text;
}

}  // namespace zelko
