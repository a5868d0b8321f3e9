#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "terminal/console.h"
#include "terminal/key.h"

namespace zelko {

// A text of n blanks.
inline std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// The 80x25 colour text screen and the keyboard. Texts are code page 437 codes. The grid
// reaches the console only when the program waits for a key or for time to pass.
class TextScreen {
 public:
  explicit TextScreen(Console& console) : console_(console) {}

  void clear_screen();
  void move_to(int row, int col);
  void set_colour(int fg, int bg);
  void put_text(std::string_view text);
  void put_line(std::string_view text);
  void put_number(double value);
  void blank_row(int row, int bg);
  // move_to, then the write.
  void put_text_at(int row, int col, std::string_view text);
  void put_line_at(int row, int col, std::string_view text);
  void put_number_at(int row, int col, double value);

  Key wait_key();
  Key poll_key();
  std::string read_entry(std::string_view prompt);
  void beep();
  void pause_seconds(double seconds);
  // Waits the given time or until a key is queued; the key stays queued.
  void pause_for(std::chrono::milliseconds limit);

  const ScreenGrid& grid() const { return grid_; }
  const Cell& cell(int row, int col) const { return grid_.at(row, col); }
  // The codes of `length` cells from (row, col), for checks in tests and tools.
  std::string text_at(int row, int col, int length) const;
  std::string row_text(int row) const { return text_at(row, 1, kColumns); }
  int cursor_row() const { return row_; }
  int cursor_col() const { return col_; }

  static constexpr std::size_t kLongestEntry = 255;

 private:
  void put_code(std::uint8_t code);
  void present(bool cursor_visible = false);

  Console& console_;
  ScreenGrid grid_;
  int row_ = 1;
  int col_ = 1;  // 81 once a text has reached column 80
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
  bool blink_ = false;
};

}  // namespace zelko
