// ZELKOINF: the introduction and help pages, then the score keeper in its place.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "app/start_options.h"
#include "keeper/intro/introduction.h"
#include "keeper/intro/score_keeper_start.h"
#include "terminal/terminal_console.h"

namespace {

constexpr zelko::ProgramUsage kUsage{
    "zelkoinf",
    "ZELKO GOLFER introduction: five pages of help, one key each, then the score keeper\n"
    "zelkoprg in its place.",
    false};

std::string_view search_path() {
  const char* path = std::getenv("PATH");
  return path ? path : "";
}

int report_no_score_keeper(int reason) {
  const std::string_view name = zelko::kScoreKeeperName;
  std::fprintf(stderr, "zelkoinf: cannot start %.*s: %s\n", static_cast<int>(name.size()),
               name.data(), std::strerror(reason));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zelko;
  try {
    // A bad zelko.toml is refused before the pages, as the score keeper would refuse it.
    const StartDecision start =
        decide_start(kUsage, argc, argv, std::filesystem::current_path(), std::cout, std::cerr);
    if (start.exit_status) return *start.exit_status;
    const ShellLineModes shell_modes;
    TerminalConsole console;
    TextScreen screen(console);
    run_introduction(screen);
    shell_modes.put_back();
    std::fflush(stdout);
    const int reason = start_score_keeper(score_keeper_candidates(own_executable(), search_path()));
    console.restore();
    return report_no_score_keeper(reason);
  } catch (const ProgramInterrupted& interrupted) {
    return 128 + interrupted.signal_number;
  } catch (const InputEnded& ended) {
    std::fprintf(stderr, "zelkoinf: %s\n", ended.reason);
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zelkoinf: %s\n", error.what());
    return 1;
  }
}
