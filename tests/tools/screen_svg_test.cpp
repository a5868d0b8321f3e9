#include "tools/screen_svg.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zelko::tools {
namespace {

const std::string kHead =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"475\" "
    "viewBox=\"0 0 800 475\" font-family=\"DejaVu Sans Mono,Menlo,Consolas,monospace\" "
    "font-size=\"16\" xml:space=\"preserve\">\n";

// Writes the codes from (row, col) in these colours.
void put(ScreenGrid& grid, int row, int col, std::string_view codes, int fg, int bg,
         bool blink = false) {
  for (const char code : codes) {
    grid.at(row, col++) = Cell{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(fg),
                               static_cast<std::uint8_t>(bg), blink};
  }
}

// The part of the picture after the ground rectangle: the other rectangles and the texts.
std::string after_ground(const std::string& svg) {
  const std::string ground_end = "\"/>\n";
  const std::size_t ground = svg.find("<rect width=\"800\"");
  return svg.substr(svg.find(ground_end, ground) + ground_end.size());
}

TEST(ScreenSvg, AScreenOfBlanksIsOneRectangleOfItsBackground) {
  EXPECT_EQ(screen_svg(ScreenGrid{}), kHead +
                                          "<style>text{white-space:pre}</style>\n"
                                          "<rect width=\"800\" height=\"475\" fill=\"#000\"/>\n"
                                          "</svg>\n");
}

TEST(ScreenSvg, RunsOfOneForegroundAreOneTextAndBlanksBetweenThemGoWithIt) {
  ScreenGrid grid;
  put(grid, 1, 1, "A B", 14, 0);  // yellow
  put(grid, 1, 4, "C", 12, 0);    // light red
  put(grid, 1, 6, "D", 12, 1);    // the same foreground on blue: the text goes on
  put(grid, 2, 3, "(x)", 6, 0);   // brown
  EXPECT_EQ(after_ground(screen_svg(grid)),
            "<rect x=\"50\" y=\"0\" width=\"10\" height=\"19\" fill=\"#00a\"/>\n"
            "<text x=\"0\" y=\"15\" textLength=\"30\" fill=\"#ff5\">A B</text>\n"
            "<text x=\"30\" y=\"15\" textLength=\"30\" fill=\"#f55\">C D</text>\n"
            "<text x=\"20\" y=\"34\" textLength=\"30\" fill=\"#a50\">(x)</text>\n"
            "</svg>\n");
}

TEST(ScreenSvg, TheCommonestBackgroundIsTheGroundAndLikeRunsBelowEachOtherAreOneRectangle) {
  ScreenGrid grid;
  for (int row = 1; row <= kRows; ++row) put(grid, row, 1, std::string(80, ' '), 7, 1);
  for (int row = 2; row <= 4; ++row) put(grid, row, 5, std::string(6, ' '), 0, 7);
  put(grid, 5, 5, std::string(7, ' '), 0, 7);  // one column wider: a rectangle of its own
  put(grid, 25, 1, std::string(80, ' '), 15, 4);
  EXPECT_EQ(after_ground(screen_svg(grid)),
            "<rect x=\"40\" y=\"19\" width=\"60\" height=\"57\" fill=\"#aaa\"/>\n"
            "<rect x=\"40\" y=\"76\" width=\"70\" height=\"19\" fill=\"#aaa\"/>\n"
            "<rect x=\"0\" y=\"456\" width=\"800\" height=\"19\" fill=\"#a00\"/>\n"
            "</svg>\n");
  EXPECT_NE(screen_svg(grid).find("<rect width=\"800\" height=\"475\" fill=\"#00a\"/>"),
            std::string::npos);
}

TEST(ScreenSvg, CodePage437IsShownAsUnicodeWithTheMarkupCharactersEscaped) {
  ScreenGrid grid;
  put(grid, 3, 1, "\xc9\xcd\xbb<&>\xdb\xb2\x01", 15, 0);
  EXPECT_EQ(after_ground(screen_svg(grid)),
            "<text x=\"0\" y=\"53\" textLength=\"90\" fill=\"#fff\">"
            "╔═╗&lt;&amp;&gt;█▓☺</text>\n"
            "</svg>\n");
}

TEST(ScreenSvg, BrightAndDarkColoursTakeTheirOwnPaletteEntries) {
  struct Case {
    int fg;
    const char* fill;
  };
  for (const Case& c :
       {Case{0, "#000"}, Case{1, "#00a"}, Case{3, "#0aa"}, Case{4, "#a00"}, Case{7, "#aaa"},
        Case{8, "#555"}, Case{9, "#55f"}, Case{11, "#5ff"}, Case{13, "#f5f"}, Case{15, "#fff"}}) {
    ScreenGrid grid;
    put(grid, 1, 1, "x", c.fg, 0);
    EXPECT_NE(screen_svg(grid).find(std::string("fill=\"") + c.fill + "\">x</text>"),
              std::string::npos)
        << "foreground " << c.fg;
  }
}

TEST(ScreenSvg, BlinkingTextBlinksAndStandsApartFromTheSameColourNotBlinking) {
  ScreenGrid grid;
  put(grid, 1, 1, "ab", 14, 4, true);
  put(grid, 1, 3, "c", 14, 4);
  const std::string svg = screen_svg(grid);
  EXPECT_NE(svg.find("<style>text{white-space:pre}.b{animation:b 1s steps(1) infinite}"
                     "@keyframes b{50%{opacity:0}}</style>\n"),
            std::string::npos);
  EXPECT_NE(
      svg.find("<text x=\"0\" y=\"15\" textLength=\"20\" fill=\"#ff5\" class=\"b\">ab</text>\n"
               "<text x=\"20\" y=\"15\" fill=\"#ff5\">c</text>\n"),
      std::string::npos);

  ScreenGrid blinking_blanks;
  put(blinking_blanks, 1, 1, "   ", 14, 4, true);
  EXPECT_EQ(screen_svg(blinking_blanks).find("animation"), std::string::npos);
}

}  // namespace
}  // namespace zelko::tools
