/*
 * Builds the example footer of a command's help and finds the name a mistyped word was probably
 * meant to be, first by edit distance and then by prefix.
 */
#include "cli/help_text.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <numeric>

namespace zelko::cli {
namespace {

// Levenshtein distance: the fewest characters inserted, removed or changed.
std::size_t edit_distance(std::string_view from, std::string_view to) {
  // One row of the distance table is enough: before it is overwritten, each old value is saved as
  // the diagonal for the next column.
  std::vector<std::size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= from.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= to.size(); ++j) {
      const std::size_t above = row[j];
      row[j] =
          std::min({row[j] + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[to.size()];
}

constexpr std::size_t kMostEdits = 2;
constexpr std::size_t kShortestPrefix = 3;

}  // namespace

void add_examples(CLI::App& command, std::initializer_list<Example> examples) {
  std::string text = "Examples:";
  for (const Example& example : examples)
    text += "\n  " + std::string(example.command_line) + "\n      " + std::string(example.what);
  command.footer(text);
}

std::optional<std::string> nearest_name(std::string_view word,
                                        const std::vector<std::string>& names) {
  std::optional<std::string> nearest;
  // The limit stays below the word's length, so a one-letter word matches only itself.
  std::size_t fewest = std::min(kMostEdits, word.empty() ? 0 : word.size() - 1);
  for (const std::string& name : names) {
    const std::size_t edits = edit_distance(word, name);
    // Later names must be strictly nearer, which keeps the first of equals.
    if (edits <= fewest && (!nearest || edits < fewest)) {
      nearest = name;
      fewest = edits;
    }
  }
  // Catches shortened words that are too many edits away: "hist" is three from "history" but
  // begins it.
  if (nearest || word.size() < kShortestPrefix) return nearest;
  const auto begins = std::find_if(names.begin(), names.end(), [word](const std::string& name) {
    return name.size() > word.size() && name.compare(0, word.size(), word) == 0;
  });
  return begins != names.end() ? std::optional<std::string>(*begins) : std::nullopt;
}

}  // namespace zelko::cli
