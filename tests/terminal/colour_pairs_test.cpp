#include "terminal/colour_pairs.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>

namespace zelko {
namespace {

// The terminal's (ANSI) number of each PC colour 0 to 7: black, blue, green, cyan, red,
// magenta, brown (ANSI yellow) and light grey (ANSI white).
constexpr std::array<short, 8> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

struct ModeCase {
  ColourMode mode;
  const char* name;
  int pair_limit;  // pairs the mode may use: 1 to limit - 1 (and 0, the default pair)
};

const ModeCase kModes[] = {
    {ColourMode::kSixteen, "sixteen", 129},
    {ColourMode::kEightBold, "eight, bright as bold", 65},
    {ColourMode::kEightShared, "eight of 64 pairs", 64},
    {ColourMode::kMonochrome, "monochrome", 1},
};

// What a cell of colour fg on bg must look like in the mode.
CellColours expected_look(ColourMode mode, int fg, int bg) {
  const bool bright = fg >= 8;
  const short base = kAnsi[static_cast<std::size_t>(fg % 8)];
  const short back = kAnsi[static_cast<std::size_t>(bg)];
  switch (mode) {
    case ColourMode::kSixteen:
      return {static_cast<short>(1 + fg * 8 + bg), static_cast<short>(bright ? base + 8 : base),
              back, false, false};
    case ColourMode::kEightBold:
      return {static_cast<short>(1 + (fg % 8) * 8 + bg), base, back, bright, false};
    case ColourMode::kEightShared: {
      short pair = static_cast<short>((fg % 8) * 8 + bg);
      if (fg % 8 == 7 && bg == 0) pair = 0;      // grey on black: the terminal's own pair
      if (fg % 8 == 0 && bg == 0) pair = 7 * 8;  // black on black: the slot grey left free
      return {pair, base, back, bright, false};
    }
    case ColourMode::kMonochrome:
      break;
  }
  return {0, -1, -1, bright, bg != 0};
}

TEST(ColourPairs, EveryForegroundOnEveryBackgroundInEveryMode) {
  for (const ModeCase& m : kModes) {
    std::map<short, std::pair<short, short>> colours_of_pair;
    for (int fg = 0; fg < 16; ++fg) {
      for (int bg = 0; bg < 8; ++bg) {
        const CellColours look = cell_colours(m.mode, fg, bg);
        EXPECT_EQ(look, expected_look(m.mode, fg, bg)) << m.name << ": " << fg << " on " << bg;
        EXPECT_GE(look.pair, 0);
        EXPECT_LT(look.pair, m.pair_limit) << m.name;
        // A pair is set up once: every cell drawn in it wants the same colours.
        const auto [at, fresh] =
            colours_of_pair.try_emplace(look.pair, look.foreground, look.background);
        EXPECT_TRUE(fresh || at->second == std::make_pair(look.foreground, look.background))
            << m.name << ": pair " << look.pair << " for " << fg << " on " << bg;
      }
    }
  }
}

TEST(ColourPairs, BlinkingForegroundsAndHighBackgroundsShowAsTheirColours) {
  for (const ModeCase& m : kModes) {
    EXPECT_EQ(cell_colours(m.mode, 31, 4), cell_colours(m.mode, 15, 4)) << m.name;
    EXPECT_EQ(cell_colours(m.mode, 1, 15), cell_colours(m.mode, 1, 7)) << m.name;
  }
}

TEST(ColourPairs, ModeFollowsTheTerminalsColoursAndPairs) {
  const struct {
    int colours;
    int pairs;
    ColourMode mode;
  } cases[] = {
      {256, 65536, ColourMode::kSixteen}, {16, 256, ColourMode::kSixteen},
      {16, 128, ColourMode::kEightBold},  {8, 256, ColourMode::kEightBold},
      {8, 65, ColourMode::kEightBold},    {8, 64, ColourMode::kEightShared},
      {8, 63, ColourMode::kMonochrome},   {2, 4, ColourMode::kMonochrome},
      {0, 0, ColourMode::kMonochrome},
  };
  for (const auto& c : cases)
    EXPECT_EQ(colour_mode_for(c.colours, c.pairs), c.mode) << c.colours << " " << c.pairs;
  EXPECT_EQ(foregrounds_with_pairs(ColourMode::kSixteen), 16);
  EXPECT_EQ(foregrounds_with_pairs(ColourMode::kEightBold), 8);
}

}  // namespace
}  // namespace zelko
