#include "cli/stats_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zelko::cli {
namespace {

TEST(ChartText, ColouredOnlyWhenColourIsOn) {
  // 2 a row from 8: the line at 11 stands in the top row, over the second bar.
  const stats::Chart chart = stats::bar_chart({{10, {}}, {12, 11}}, {80, 2, 0});
  std::ostringstream out;
  std::ostringstream err;
  const CommandContext plain{".", out, err, false};
  EXPECT_EQ(chart_text(plain, chart), "12┤ ─\n10┤██\n  └──\n");
  const CommandContext colour{".", out, err, true};
  // The scale as it is; bars cyan, the line bright yellow, back to normal at the row's end.
  EXPECT_EQ(chart_text(colour, chart), "12┤ \x1b[1;33m─\x1b[0m\n10┤\x1b[36m██\x1b[0m\n  └──\n");
}

TEST(Wrapped, LinesOfAtMost80ColumnsBrokenAtBlanks) {
  // 16 words of four letters and a blank: 5 columns each, 80 for 16 words less the last
  // blank, so 16 words fit on a line exactly.
  std::string text;
  for (int i = 0; i < 20; ++i) text += "word ";
  std::string sixteen;
  for (int i = 0; i < 16; ++i) sixteen += i == 0 ? "word" : " word";
  EXPECT_EQ(wrapped(text), sixteen + "\nword word word word\n");
  // Indented: 15 words after the 4 blanks.
  EXPECT_EQ(wrapped(text, 4), "    " + sixteen.substr(0, 74) + "\n    word word word word word\n");
  // Widths in characters: é is two bytes.
  EXPECT_EQ(wrapped(std::string(78, 'x') + " é"), std::string(78, 'x') + " é\n");
  EXPECT_EQ(wrapped(std::string(79, 'x') + " é"), std::string(79, 'x') + "\né\n");
  EXPECT_EQ(wrapped(std::string(90, 'x')), std::string(90, 'x') + "\n");
  EXPECT_EQ(wrapped(""), "\n");
}

}  // namespace
}  // namespace zelko::cli
