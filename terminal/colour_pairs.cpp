#include "terminal/colour_pairs.h"

#include <array>
#include <cstddef>

namespace zelko {

namespace {

// The PC colour numbers 0-7 in the terminal's (ANSI) colour order: black, red, green,
// yellow, blue, magenta, cyan, white.
constexpr std::array<short, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

short pair_number(ColourMode mode, int fg, int bg) {
  switch (mode) {
    case ColourMode::kSixteen:
      return static_cast<short>(1 + fg * 8 + bg);
    case ColourMode::kEightBold:
      return static_cast<short>(1 + (fg % 8) * 8 + bg);
    case ColourMode::kEightShared: {
      // 64 pairs and pair 0 fixed: light grey on black takes pair 0, black on black its slot.
      const int slot = (fg % 8) * 8 + bg;
      constexpr int kGreyOnBlack = 7 * 8;
      if (slot == kGreyOnBlack) return 0;
      return static_cast<short>(slot == 0 ? kGreyOnBlack : slot);
    }
    case ColourMode::kMonochrome:
      break;
  }
  return 0;
}

}  // namespace

ColourMode colour_mode_for(int colours, int pairs) {
  if (colours >= 16 && pairs > 16 * 8) return ColourMode::kSixteen;
  if (colours >= 8 && pairs > 8 * 8) return ColourMode::kEightBold;
  if (colours >= 8 && pairs == 8 * 8) return ColourMode::kEightShared;
  return ColourMode::kMonochrome;
}

int foregrounds_with_pairs(ColourMode mode) {
  return mode == ColourMode::kSixteen ? 16 : 8;
}

CellColours cell_colours(ColourMode mode, int fg, int bg) {
  fg &= 15;
  bg &= 7;
  const bool bright = fg >= 8;
  CellColours colours;
  colours.pair = pair_number(mode, fg, bg);
  if (mode == ColourMode::kMonochrome) {
    colours.bold = bright;
    colours.reverse = bg != 0;
    return colours;
  }
  const short base = kAnsiOfPc[static_cast<std::size_t>(fg % 8)];
  const bool bright_colour = bright && mode == ColourMode::kSixteen;
  colours.foreground = bright_colour ? static_cast<short>(base + 8) : base;
  colours.background = kAnsiOfPc[static_cast<std::size_t>(bg)];
  colours.bold = bright && !bright_colour;
  return colours;
}

}  // namespace zelko
