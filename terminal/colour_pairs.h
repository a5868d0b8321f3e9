#pragma once

namespace zelko {

// How the screen's sixteen foregrounds and eight backgrounds reach a terminal.
enum class ColourMode {
  kSixteen,      // 16 or more colours: bright foregrounds as colours 8-15
  kEightBold,    // 8 colours: bright foregrounds as bold on colour n-8
  kEightShared,  // 8 colours but only 64 pairs: grey on black uses the default pair 0
  kMonochrome,   // no colours: backgrounds as reverse video, bright as bold
};

// The mode for a terminal of `colours` colours and `pairs` colour pairs (0 and 0 for a
// terminal without colours).
ColourMode colour_mode_for(int colours, int pairs);

// How one cell's colours show in a mode: the colour pair it is drawn in, the colours that
// pair is set up with (the terminal's ANSI numbers, 8 to 15 the bright ones; -1 for none)
// and the attributes that stand in for what the pair cannot show.
struct CellColours {
  short pair = 0;  // 0: the terminal's default pair, never set up
  short foreground = -1;
  short background = -1;
  bool bold = false;
  bool reverse = false;
  bool operator==(const CellColours&) const = default;
};

// fg 0 to 15, bg 0 to 7 (higher numbers are taken modulo 16 and 8).
CellColours cell_colours(ColourMode mode, int fg, int bg);

// The foregrounds whose pairs a mode sets up: 16, or 8 where bright is shown as bold.
int foregrounds_with_pairs(ColourMode mode);

}  // namespace zelko
