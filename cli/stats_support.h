#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "stats/chart.h"
#include "stats/inputs.h"

// What the text of zelko stats and zelko handicap shares: the widths, wrapping and colour
// around the report layer's figures.
namespace zelko::cli {

// Code page 437 as UTF-8 for output.
std::string utf8(std::string_view cp437);

// A text padded with blanks to a width (in characters, UTF-8) on the right or the left.
std::string left_in(std::string_view text, std::size_t width);
std::string right_in(std::string_view text, std::size_t width);
// The same, added to a line.
void append_left_in(std::string& line, std::string_view text, std::size_t width);
// The same of code page 437 codes, written as UTF-8.
void append_cp437_left_in(std::string& line, std::string_view cp437, std::size_t width);
void append_right_in(std::string& line, std::string_view text, std::size_t width);

// The width of the charts and of the text: the terminal's 80 columns.
constexpr int kChartWidth = 80;
constexpr std::size_t kLineWidth = 80;

// A paragraph as lines of at most 80 columns, broken at blanks (a word longer than a line
// stays whole), each beginning with `indent` blanks and ending with a newline.
std::string wrapped(std::string_view text, std::size_t indent = 0);

// The chart's rows and axis as lines, its bars and line coloured when colour is on.
std::string chart_text(const CommandContext& context, const stats::Chart& chart);

// "1990 round 7 (04-01-1990, Maple Hollow)".
std::string round_text(const stats::PlayedRound& round);

}  // namespace zelko::cli
