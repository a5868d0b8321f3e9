#pragma once

#include "screen/console.h"

namespace zelko {

// Thrown out of a wait when the program was told to stop (Ctrl-C, SIGTERM, SIGHUP). Not
// a std::exception, so only the program's main function catches it.
struct ProgramInterrupted {
  int signal_number;
};

// The real terminal, through ncursesw. The only code of the system that calls ncurses.
// Constructing it takes over the terminal; destroying it gives the terminal back as it was.
class TerminalConsole : public Console {
 public:
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void present(const ScreenGrid& grid, const CursorState& cursor) override;
  Key read_key() override;
  Key poll_key() override;
  void wait_for_key(std::chrono::milliseconds limit) override;
  void beep() override;

  // Gives the terminal back (also used before a program replaces itself with another).
  void restore();
};

}  // namespace zelko
