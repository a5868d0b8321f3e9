// ZELKOPRG: the score keeper, on the real terminal, in the working directory.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "core/main_menu.h"
#include "delete/delete_scores.h"
#include "entry/enter_scores.h"
#include "reports/report_menu.h"
#include "screen/terminal_console.h"
#include "view/view_scores.h"

int main() {
  using namespace zelko;
  try {
    TerminalConsole console;
    TextScreen screen(console);
    DevicePrinter printer_device(std::filesystem::current_path() / "LPT1.PRN");
    PrinterPort printer(printer_device);
    SystemClock clock;
    Program program(screen, printer, clock, std::filesystem::current_path());
    const MenuActions actions{enter_scores, view_scores, report_menu, delete_scores};
    run_score_keeper(program, actions);
    return 0;
  } catch (const ProgramInterrupted& interrupted) {
    return 128 + interrupted.signal_number;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zelkoprg: %s\n", error.what());
    return 1;
  }
}
