/*
 * Gathers the paths where the score keeper may stand and tries to exec them in order, so success
 * never returns to the caller. The first folder comes from the running executable, the rest from a
 * colon-separated search path. The shell's line modes are read by a constructor and written back
 * by a separate call, which has to come before the exec because nothing here runs after a
 * successful one.
 */
#include "keeper/intro/score_keeper_start.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace zelko {
namespace {

std::vector<std::string_view> split_search_path(std::string_view search_path) {
  std::vector<std::string_view> folders;
  for (;;) {
    const std::size_t colon = search_path.find(':');
    folders.push_back(search_path.substr(0, colon));
    if (colon == std::string_view::npos) return folders;
    search_path.remove_prefix(colon + 1);
  }
}

// A missing file is no reason to report while later candidates remain; anything else
// (no permission, not a program) is worth telling if nothing starts.
bool means_not_there(int error) {
  return error == ENOENT || error == ENOTDIR;
}

}  // namespace

std::vector<std::filesystem::path> score_keeper_candidates(
    const std::optional<std::filesystem::path>& own_executable, std::string_view search_path) {
  std::vector<std::filesystem::path> candidates;
  if (own_executable && own_executable->has_parent_path())
    candidates.push_back(own_executable->parent_path() / kScoreKeeperName);
  for (std::string_view folder : split_search_path(search_path)) {
    const std::filesystem::path folder_path(folder);
    if (folder_path.is_absolute()) candidates.push_back(folder_path / kScoreKeeperName);
  }
  return candidates;
}

std::optional<std::filesystem::path> own_executable() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !path.is_absolute()) return std::nullopt;
  return path;
}

int start_score_keeper(const std::vector<std::filesystem::path>& candidates) {
  int reason = ENOENT;
  for (const std::filesystem::path& candidate : candidates) {
    const std::string file = candidate.string();
    char* const arguments[] = {const_cast<char*>(file.c_str()), nullptr};
    execv(file.c_str(), arguments);
    // Keeps the last error that is not a plain absence: EACCES followed by ENOENT still reports
    // EACCES, while an empty candidate list reports the initial ENOENT.
    if (!means_not_there(errno) || means_not_there(reason)) reason = errno;
  }
  return reason;
}

// modes_ is declared before known_, so its zeroing comes before tcgetattr fills it. When standard
// input is no terminal the call fails and put_back does nothing.
ShellLineModes::ShellLineModes() : known_(tcgetattr(STDIN_FILENO, &modes_) == 0) {}

void ShellLineModes::put_back() const {
  if (known_) tcsetattr(STDIN_FILENO, TCSADRAIN, &modes_);
}

}  // namespace zelko
