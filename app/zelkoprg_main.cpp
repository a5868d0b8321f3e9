// ZELKOPRG: the score keeper, on the real terminal, in the working directory.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/start_options.h"
#include "keeper/delete/delete_scores.h"
#include "keeper/entry/enter_scores.h"
#include "keeper/menu/main_menu.h"
#include "keeper/view/view_scores.h"
#include "keeper/ytd/report_menu.h"
#include "printer/printer_target.h"
#include "terminal/terminal_console.h"

namespace {

constexpr zelko::ProgramUsage kUsage{
    "zelkoprg",
    "ZELKO GOLFER score keeper: enter, view, print and delete the rounds of a year on an\n"
    "80 x 25 colour terminal.",
    true};

}  // namespace

int main(int argc, char** argv) {
  using namespace zelko;
  try {
    const std::filesystem::path folder = std::filesystem::current_path();
    StartDecision start = decide_start(kUsage, argc, argv, folder, std::cout, std::cerr);
    if (start.exit_status) return *start.exit_status;
    TerminalConsole console;
    TextScreen screen(console);
    SystemClock clock;
    const std::unique_ptr<PrinterSink> printer_device =
        make_printer(start.config.printer, paper_size(start.config.paper), folder, clock,
                     "zelkoprg " ZELKO_VERSION);
    PrinterPort printer(*printer_device);
    Keeper keeper(screen, printer, clock, folder);
    use_config(keeper, std::move(start.config), std::filesystem::exists(folder / kConfigFileName));
    const MenuActions actions{enter_scores, view_scores, report_menu, delete_scores};
    run_score_keeper(keeper, actions);
    return 0;
  } catch (const ProgramInterrupted& interrupted) {
    return 128 + interrupted.signal_number;
  } catch (const InputEnded& ended) {
    std::fprintf(stderr, "zelkoprg: %s\n", ended.reason);
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zelkoprg: %s\n", error.what());
    return 1;
  }
}
