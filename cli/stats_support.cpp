#include "cli/stats_support.h"

#include "cli/output.h"
#include "data/cp437.h"

namespace zelko::cli {
namespace {

bool is_bar_cell(std::string_view cell) {
  static const std::string_view kBars[] = {"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
  for (std::string_view bar : kBars)
    if (cell == bar) return true;
  return false;
}

// A chart row in colour: the scale as it is, bars in cyan, the line in bright yellow.
std::string coloured_row(const std::string& row) {
  std::string text;
  std::string_view colour;
  auto switch_to = [&](std::string_view wanted) {
    if (wanted == colour) return;
    text += wanted.empty() ? "\x1b[0m" : "\x1b[" + std::string(wanted) + "m";
    colour = wanted;
  };
  const std::size_t axis = row.find('\xe2');  // the scale ends at its box character
  text += row.substr(0, axis + 3);
  for (std::size_t i = axis + 3; i < row.size();) {
    std::size_t length = 1;
    while (i + length < row.size() && (static_cast<unsigned char>(row[i + length]) & 0xC0) == 0x80)
      ++length;
    const std::string_view cell(row.data() + i, length);
    if (cell == stats::kLineMark)
      switch_to("1;33");
    else if (is_bar_cell(cell))
      switch_to("36");
    else
      switch_to("");
    text += cell;
    i += length;
  }
  switch_to("");
  return text;
}

}  // namespace

std::string utf8(std::string_view cp437) {
  return cp437_to_utf8(cp437);
}

void append_left_in(std::string& line, std::string_view text, std::size_t width) {
  const std::size_t length = stats::display_width(text);
  line += text;
  if (length < width) line.append(width - length, ' ');
}

void append_cp437_left_in(std::string& line, std::string_view cp437, std::size_t width) {
  const std::size_t start = line.size();
  append_cp437_as_utf8(line, cp437);
  const std::size_t length = stats::display_width(std::string_view(line).substr(start));
  if (length < width) line.append(width - length, ' ');
}

void append_right_in(std::string& line, std::string_view text, std::size_t width) {
  const std::size_t length = stats::display_width(text);
  if (length < width) line.append(width - length, ' ');
  line += text;
}

std::string wrapped(std::string_view text, std::size_t indent) {
  std::string result;
  std::string line(indent, ' ');
  std::size_t line_width = indent;
  bool line_empty = true;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    const std::size_t width = stats::display_width(word);
    if (!line_empty && line_width + 1 + width > kLineWidth) {
      result += line + "\n";
      line.assign(indent, ' ');
      line_width = indent;
      line_empty = true;
    }
    if (!line_empty) {
      line += ' ';
      ++line_width;
    }
    line += word;
    line_width += width;
    line_empty = false;
  }
  return result + line + "\n";
}

std::string left_in(std::string_view text, std::size_t width) {
  const std::size_t length = stats::display_width(text);
  return std::string(text) + std::string(length < width ? width - length : 0, ' ');
}

std::string right_in(std::string_view text, std::size_t width) {
  const std::size_t length = stats::display_width(text);
  return std::string(length < width ? width - length : 0, ' ') + std::string(text);
}

std::string chart_text(const CommandContext& context, const stats::Chart& chart) {
  std::string text;
  for (const std::string& row : chart.rows)
    text += (context.colour ? coloured_row(row) : row) + "\n";
  text += chart.axis + "\n";
  return text;
}

std::string round_text(const stats::PlayedRound& round) {
  return round.label() + " (" + utf8(round.date.view()) + ", " + utf8(round.course.view()) + ")";
}

}  // namespace zelko::cli
