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

}  // namespace zelko::testing
