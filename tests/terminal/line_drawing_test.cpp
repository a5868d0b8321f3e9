#include "terminal/line_drawing.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(LineDrawing, TheScreensFrameShadeAndBlockCharactersHaveTheirStandIns) {
  const struct {
    char32_t ch;
    LineDrawing drawing;
  } cases[] = {
      {U'╔', LineDrawing::kDoubleUpperLeft},
      {U'╗', LineDrawing::kDoubleUpperRight},
      {U'╚', LineDrawing::kDoubleLowerLeft},
      {U'╝', LineDrawing::kDoubleLowerRight},
      {U'═', LineDrawing::kDoubleHorizontal},
      {U'║', LineDrawing::kDoubleVertical},
      {U'┌', LineDrawing::kUpperLeft},
      {U'─', LineDrawing::kHorizontal},
      {U'▓', LineDrawing::kShade},
      {U'█', LineDrawing::kBlock},
      {U'▀', LineDrawing::kBlock},
      {U'▄', LineDrawing::kBlock},
      {U'▌', LineDrawing::kBlock},
      {U'▐', LineDrawing::kBlock},
      {U'A', LineDrawing::kNone},
      {U'é', LineDrawing::kNone},
      {U'½', LineDrawing::kNone},
  };
  // Printed as a number, the code point tells which row failed.
  for (const auto& c : cases)
    EXPECT_EQ(line_drawing_for(c.ch), c.drawing) << static_cast<unsigned>(c.ch);
}

}  // namespace
}  // namespace zelko
