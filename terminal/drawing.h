#pragma once

#include <initializer_list>
#include <string_view>

#include "terminal/text_screen.h"

namespace zelko {

// A double-line frame with its corners at (top, left) and (bottom, right), drawn character
// by character in the current colour.
void draw_double_frame(TextScreen& screen, int top, int left, int bottom, int right);

// A prompt over part of a row: the text from (row, col) in fg on bg; then each command
// letter in parentheses is written again in the highlight colour at the screen columns
// given (the columns where its "(" stands).
void draw_hotkey_prompt(TextScreen& screen, int row, int col, std::string_view text, int fg, int bg,
                        int highlight_fg, std::initializer_list<int> command_columns);

// A command bar: the row filled with blanks in fg on bg, then the hotkey prompt from
// column 1.
void draw_command_bar(TextScreen& screen, int row, std::string_view text, int fg, int bg,
                      int highlight_fg, std::initializer_list<int> command_columns);

// Row 25 filled with blanks in fg on bg and the text from column 1.
void show_on_bottom_bar(TextScreen& screen, std::string_view text, int fg, int bg);
// The same, then a wait for any key.
void wait_on_bottom_bar(TextScreen& screen, std::string_view text, int fg, int bg);

}  // namespace zelko
