#pragma once

#include <string>
#include <vector>

namespace zelko::testing {

// What one run of the built zelko program gave.
struct ZelkoRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs zelko with these arguments (no shell in between), standard input empty.
ZelkoRun run_zelko(const std::vector<std::string>& args);

// Runs zelko with standard output and standard error on a terminal (a pseudo-terminal), with
// NO_COLOR set or not; `out` is all the terminal got.
ZelkoRun run_zelko_on_terminal(const std::vector<std::string>& args, bool no_color);

}  // namespace zelko::testing
