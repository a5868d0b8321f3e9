#pragma once

namespace zelko {

// The characters of a terminal's own line-drawing set (its alternate character set, as
// ncurses offers it) that stand in for the screen's box, shade and block characters where
// the terminal's character set has none of those.
enum class LineDrawing {
  kNone,
  kDoubleUpperLeft,
  kDoubleUpperRight,
  kDoubleLowerLeft,
  kDoubleLowerRight,
  kDoubleHorizontal,
  kDoubleVertical,
  kUpperLeft,
  kUpperRight,
  kLowerLeft,
  kLowerRight,
  kHorizontal,
  kVertical,
  kShade,  // the checker board, for the light, medium and dark shades
  kBlock,  // the solid block, for the full and half blocks
};

// The line-drawing character for a character of the screen, kNone for one that has none.
LineDrawing line_drawing_for(char32_t ch);

}  // namespace zelko
