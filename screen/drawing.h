#pragma once

#include <initializer_list>
#include <string_view>

#include "screen/text_screen.h"

namespace zelko {

// A double-line frame with its corners at (top, left) and (bottom, right), drawn character
// by character in the current colour.
void draw_double_frame(TextScreen& screen, int top, int left, int bottom, int right);

// A command bar: the row filled with blanks and the text from column 1 in fg on bg; then
// each command letter in parentheses is written again in the highlight colour at the
// columns given (the columns where its "(" stands in the text).
void draw_command_bar(TextScreen& screen, int row, std::string_view text, int fg, int bg,
                      int highlight_fg, std::initializer_list<int> command_columns);

}  // namespace zelko
