/*
 * Draws frames, prompts and bars on a TextScreen by setting a colour and writing text over what is
 * there. The bar functions blank their whole row first, so nothing of a longer earlier text stays
 * behind. The prompt and bar functions leave their last colour set on the screen.
 */
#include "terminal/drawing.h"

#include <string>

#include "data/cp437.h"

namespace zelko {

void draw_double_frame(TextScreen& screen, int top, int left, int bottom, int right) {
  const std::string horizontal = cp437("═");
  const std::string vertical = cp437("║");
  screen.put_line_at(top, left, cp437("╔"));
  for (int col = left + 1; col < right; ++col) screen.put_line_at(top, col, horizontal);
  screen.put_line_at(top, right, cp437("╗"));
  for (int row = top + 1; row < bottom; ++row) screen.put_line_at(row, right, vertical);
  screen.put_line_at(bottom, right, cp437("╝"));
  for (int col = right - 1; col > left; --col) screen.put_line_at(bottom, col, horizontal);
  screen.put_line_at(bottom, left, cp437("╚"));
  for (int row = bottom - 1; row > top; --row) screen.put_line_at(row, left, vertical);
}

// Each command column must lie from col to the end of the text: with col 10 and a command at 14,
// the three characters from offset 4, such as "(Q)", are written again. A column left of col would
// wrap to a huge offset and make substr throw.
void draw_hotkey_prompt(TextScreen& screen, int row, int col, std::string_view text, int fg, int bg,
                        int highlight_fg, std::initializer_list<int> command_columns) {
  screen.set_colour(fg, bg);
  screen.put_text_at(row, col, text);
  screen.set_colour(highlight_fg, bg);
  for (int command_col : command_columns)
    screen.put_text_at(row, command_col,
                       text.substr(static_cast<std::size_t>(command_col - col), 3));
}

void draw_command_bar(TextScreen& screen, int row, std::string_view text, int fg, int bg,
                      int highlight_fg, std::initializer_list<int> command_columns) {
  screen.set_colour(fg, bg);
  screen.put_text_at(row, 1, blanks(kColumns));
  draw_hotkey_prompt(screen, row, 1, text, fg, bg, highlight_fg, command_columns);
}

void show_on_bottom_bar(TextScreen& screen, std::string_view text, int fg, int bg) {
  screen.set_colour(fg, bg);
  screen.put_text_at(kRows, 1, blanks(kColumns));
  screen.put_text_at(kRows, 1, text);
}

// The key pressed is discarded and the bar stays on the screen.
void wait_on_bottom_bar(TextScreen& screen, std::string_view text, int fg, int bg) {
  show_on_bottom_bar(screen, text, fg, bg);
  screen.wait_key();
}

}  // namespace zelko
