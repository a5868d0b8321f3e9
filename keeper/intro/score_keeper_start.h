#pragma once

#include <termios.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace zelko {

// The file name of the score keeper that the introduction program starts.
constexpr std::string_view kScoreKeeperName = "zelkoprg";

// Where the score keeper may stand, in the order to try: beside the introduction
// program's own executable, then in each absolute folder of the search path. Empty and
// relative entries (".", "bin") are skipped, so a file that merely lies in the working
// folder with the golfer's data is never run.
std::vector<std::filesystem::path> score_keeper_candidates(
    const std::optional<std::filesystem::path>& own_executable, std::string_view search_path);

// The path of the running program's own executable, when the system tells it.
std::optional<std::filesystem::path> own_executable();

// Replaces this process with the first candidate that starts, without arguments, in the
// same working folder and on the same terminal. Returns only when none starts, with the
// reason as an errno value.
int start_score_keeper(const std::vector<std::filesystem::path>& candidates);

// The terminal's line modes as the shell left them (echo, line editing), read before the
// pages take over the terminal. Putting them back, and nothing else, before the score keeper
// starts lets it take over the terminal as it finds one when started directly, while the
// screen still shows the last page untouched: giving the whole terminal back would reset the
// colours, show the cursor and, where the alternate screen is in use, blank the page.
class ShellLineModes {
 public:
  ShellLineModes();
  void put_back() const;

 private:
  termios modes_{};
  bool known_ = false;
};

}  // namespace zelko
