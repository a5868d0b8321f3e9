#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace zelko::cli {

// One example of a command's use: the command line, and what it does.
struct Example {
  std::string_view command_line;
  std::string_view what;
};

// Ends the command's --help with its examples.
void add_examples(CLI::App& command, std::initializer_list<Example> examples);

// The name among `names` that a mistyped `word` most likely meant: the nearest by edits of
// one character (at most two, and fewer than the word has), else one that begins with the
// word (of three characters or more); the first of equals. None when nothing is that near.
std::optional<std::string> nearest_name(std::string_view word,
                                        const std::vector<std::string>& names);

}  // namespace zelko::cli
