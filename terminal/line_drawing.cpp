#include "terminal/line_drawing.h"

namespace zelko {

// Takes a Unicode code point, not a code page 437 byte: '═' is U+2550 here, while its byte 205
// would give kNone. The three shades share one result, as do the full and half blocks, so the
// original character cannot be recovered from it.
LineDrawing line_drawing_for(char32_t ch) {
  switch (ch) {
    case U'╔':
      return LineDrawing::kDoubleUpperLeft;
    case U'╗':
      return LineDrawing::kDoubleUpperRight;
    case U'╚':
      return LineDrawing::kDoubleLowerLeft;
    case U'╝':
      return LineDrawing::kDoubleLowerRight;
    case U'═':
      return LineDrawing::kDoubleHorizontal;
    case U'║':
      return LineDrawing::kDoubleVertical;
    case U'┌':
      return LineDrawing::kUpperLeft;
    case U'┐':
      return LineDrawing::kUpperRight;
    case U'└':
      return LineDrawing::kLowerLeft;
    case U'┘':
      return LineDrawing::kLowerRight;
    case U'─':
      return LineDrawing::kHorizontal;
    case U'│':
      return LineDrawing::kVertical;
    case U'░':
    case U'▒':
    case U'▓':
      return LineDrawing::kShade;
    case U'█':
    case U'▀':
    case U'▄':
    case U'▌':
    case U'▐':
      return LineDrawing::kBlock;
    default:
      return LineDrawing::kNone;
  }
}

}  // namespace zelko
