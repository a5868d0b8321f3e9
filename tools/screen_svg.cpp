#include "tools/screen_svg.h"

#include <map>
#include <string_view>
#include <vector>

#include "data/cp437.h"
#include "terminal/colour_pairs.h"

namespace zelko::tools {

const std::array<std::uint32_t, 16> kTerminalPalette = {
    0x000000, 0xaa0000, 0x00aa00, 0xaa5500, 0x0000aa, 0xaa00aa, 0x00aaaa, 0xaaaaaa,
    0x555555, 0xff5555, 0x55ff55, 0xffff55, 0x5555ff, 0xff55ff, 0x55ffff, 0xffffff,
};

namespace {

// What a cell's colours look like on a terminal of 16 colours.
struct Paint {
  std::uint32_t foreground = 0;
  std::uint32_t background = 0;
};

Paint paint_of(const Cell& cell) {
  const CellColours colours = cell_colours(ColourMode::kSixteen, cell.fg, cell.bg);
  return {kTerminalPalette[static_cast<std::size_t>(colours.foreground)],
          kTerminalPalette[static_cast<std::size_t>(colours.background)]};
}

// #rgb where each byte is a doubled digit, else #rrggbb.
std::string colour_text(std::uint32_t rgb) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text = "#";
  for (const int shift : {20, 16, 12, 8, 4, 0}) text += kDigits[(rgb >> shift) & 0xfu];
  if (text[1] == text[2] && text[3] == text[4] && text[5] == text[6])
    return {'#', text[1], text[3], text[5]};
  return text;
}

bool is_blank(const Cell& cell) {
  const char32_t shown = cp437_to_unicode(cell.code);
  return shown == U' ' || shown == U'\u00A0';
}

void append_escaped(std::string& svg, char32_t ch) {
  switch (ch) {
    case U'&':
      svg += "&amp;";
      break;
    case U'<':
      svg += "&lt;";
      break;
    case U'>':
      svg += "&gt;";
      break;
    default:
      svg += utf8_encode(ch);
  }
}

std::string pixels(int cells, int cell_size) {
  return std::to_string(cells * cell_size);
}

// A rectangle of cells of one background.
struct Area {
  int row = 1;
  int col = 1;
  int rows = 1;
  int cols = 1;
  std::uint32_t colour = 0;
};

std::uint32_t most_common_background(const ScreenGrid& grid) {
  std::map<std::uint32_t, int> counts;
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kColumns; ++col) ++counts[paint_of(grid.at(row, col)).background];
  std::uint32_t common = 0;
  int most = -1;
  for (const auto& [colour, count] : counts) {
    if (count > most) {
      common = colour;
      most = count;
    }
  }
  return common;
}

// The runs of one background other than `ground`, each run of the same columns and colour
// on the rows below joined to it.
std::vector<Area> background_areas(const ScreenGrid& grid, std::uint32_t ground) {
  std::vector<Area> areas;
  std::vector<std::size_t> open;  // the areas that reach the previous row
  for (int row = 1; row <= kRows; ++row) {
    std::vector<std::size_t> reaching;
    int col = 1;
    while (col <= kColumns) {
      const std::uint32_t colour = paint_of(grid.at(row, col)).background;
      int end = col;
      while (end < kColumns && paint_of(grid.at(row, end + 1)).background == colour) ++end;
      if (colour != ground) {
        const Area run{row, col, 1, end - col + 1, colour};
        bool joined = false;
        for (const std::size_t index : open) {
          Area& above = areas[index];
          if (above.col == run.col && above.cols == run.cols && above.colour == run.colour) {
            ++above.rows;
            reaching.push_back(index);
            joined = true;
            break;
          }
        }
        if (!joined) {
          areas.push_back(run);
          reaching.push_back(areas.size() - 1);
        }
      }
      col = end + 1;
    }
    open = std::move(reaching);
  }
  return areas;
}

void append_rect(std::string& svg, const Area& area) {
  svg += "<rect x=\"" + pixels(area.col - 1, kCellWidth) + "\" y=\"" +
         pixels(area.row - 1, kCellHeight) + "\" width=\"" + pixels(area.cols, kCellWidth) +
         "\" height=\"" + pixels(area.rows, kCellHeight) + "\" fill=\"" + colour_text(area.colour) +
         "\"/>\n";
}

// Whether two cells' characters look alike but for the characters themselves.
bool same_ink(const Cell& a, const Cell& b) {
  return paint_of(a).foreground == paint_of(b).foreground && a.blink == b.blink;
}

// The texts of one row: each a run from a visible character to the last one of the same
// foreground and blinking before a character of another; blanks between them go with it.
void append_row_texts(std::string& svg, const ScreenGrid& grid, int row) {
  int col = 1;
  while (col <= kColumns) {
    const Cell& first = grid.at(row, col);
    if (is_blank(first)) {
      ++col;
      continue;
    }
    int last = col;
    for (int next = col + 1; next <= kColumns; ++next) {
      const Cell& cell = grid.at(row, next);
      if (is_blank(cell)) continue;
      if (!same_ink(first, cell)) break;
      last = next;
    }
    const int length = last - col + 1;
    svg += "<text x=\"" + pixels(col - 1, kCellWidth) + "\" y=\"" +
           std::to_string((row - 1) * kCellHeight + kFontSize - 1) + "\"";
    if (length > 1) svg += " textLength=\"" + pixels(length, kCellWidth) + "\"";
    svg += " fill=\"" + colour_text(paint_of(first).foreground) + "\"";
    if (first.blink) svg += " class=\"b\"";
    svg += ">";
    for (int at = col; at <= last; ++at)
      append_escaped(svg, cp437_to_unicode(grid.at(row, at).code));
    svg += "</text>\n";
    col = last + 1;
  }
}

bool any_blinking_text(const ScreenGrid& grid) {
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kColumns; ++col)
      if (grid.at(row, col).blink && !is_blank(grid.at(row, col))) return true;
  return false;
}

}  // namespace

std::string screen_svg(const ScreenGrid& grid) {
  const std::string width = pixels(kColumns, kCellWidth);
  const std::string height = pixels(kRows, kCellHeight);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" +
                    height + "\" viewBox=\"0 0 " + width + " " + height +
                    "\" font-family=\"DejaVu Sans Mono,Menlo,Consolas,monospace\" font-size=\"" +
                    std::to_string(kFontSize) + "\" xml:space=\"preserve\">\n";
  // Browsers keep the blanks inside a text only by the style rule, other renderers by the
  // xml:space of the root.
  svg += "<style>text{white-space:pre}";
  if (any_blinking_text(grid))
    svg += ".b{animation:b 1s steps(1) infinite}@keyframes b{50%{opacity:0}}";
  svg += "</style>\n";
  const std::uint32_t ground = most_common_background(grid);
  svg += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" + colour_text(ground) +
         "\"/>\n";
  for (const Area& area : background_areas(grid, ground)) append_rect(svg, area);
  for (int row = 1; row <= kRows; ++row) append_row_texts(svg, grid, row);
  svg += "</svg>\n";
  return svg;
}

}  // namespace zelko::tools
