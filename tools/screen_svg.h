#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "terminal/console.h"

// The text screen as an SVG picture, for the README: the same cells and colours that a
// terminal shows.
namespace zelko::tools {

// The size of one character cell in the picture, in pixels, and the font size of its text.
inline constexpr int kCellWidth = 10;
inline constexpr int kCellHeight = 19;
inline constexpr int kFontSize = 16;

// The terminal colours 0 to 15 (ANSI order, 8 to 15 the bright ones) as 0xRRGGBB: the
// palette of the Linux console, which is the PC text screen's own.
extern const std::array<std::uint32_t, 16> kTerminalPalette;

// The whole 80 x 25 grid as an SVG document. Each cell shows its code page 437 code as the
// Unicode character the terminal shows, in the colours the terminal gives its foreground and
// background on a terminal of 16 colours. Runs of cells are merged to keep the file small:
// one rectangle for a run of the same background (runs of the same columns on the rows
// below included), one text for a run of the same foreground; blinking text blinks.
std::string screen_svg(const ScreenGrid& grid);

}  // namespace zelko::tools
