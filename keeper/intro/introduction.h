#pragma once

#include "terminal/text_screen.h"

namespace zelko {

constexpr int kHelpPages = 5;

// Clears the screen in blue on the page colour and draws the double-line frame along rows
// 2 and 24 and columns 2 and 78; the colour stays blue on the page colour.
void draw_page_frame(TextScreen& screen, int page_colour);

// Draws help page 1 to 5: its frame, then its lines, the key prompt last.
void draw_help_page(TextScreen& screen, int page);

// Shows the five help pages in order, each until a key is pressed. The caller then starts
// the score keeper in place of this program.
void run_introduction(TextScreen& screen);

}  // namespace zelko
