/*
 * Breaks a text into lines by first splitting it into words that must stay whole and then filling
 * each line with as many as fit. Widths are counted in bytes, one to a column.
 */
#include "terminal/window_message.h"

#include <algorithm>

namespace zelko {

namespace {

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> tokens;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    // Blanks in a row give empty pieces, which are skipped.
    if (end > start) tokens.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  // "80 x 25" reads as one size: the x stays with both numbers.
  std::vector<std::string> words;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i] == "x" && !words.empty() && i + 1 < tokens.size()) {
      // `++i` also consumes the second number. An x that begins or ends the text stays a word of
      // its own.
      words.back() += " x " + tokens[++i];
    } else {
      words.push_back(tokens[i]);
    }
  }
  return words;
}

}  // namespace

std::vector<std::string> wrap_words(std::string_view text, int width) {
  // At least one column, or the cutting loop below would never shorten the word.
  const auto columns = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> lines;
  std::string line;
  for (std::string word : words_of(text)) {
    // The 1 is the joining blank: at width 10, a line of 5 takes a word of 4 but not one of 5.
    if (!line.empty() && line.size() + 1 + word.size() > columns) {
      lines.push_back(line);
      line.clear();
    }
    // At width 4, "abcdefghij" gives "abcd" and "efgh", and "ij" begins the next line.
    while (word.size() > columns) {
      if (!line.empty()) lines.push_back(line);
      lines.push_back(word.substr(0, columns));
      word.erase(0, columns);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace zelko
