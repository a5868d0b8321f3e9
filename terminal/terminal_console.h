#pragma once

#include <memory>

#include "base/stop_request.h"
#include "terminal/console.h"

namespace zelko {

// Thrown out of a wait when no key can come any more: the input has ended (standard input
// from /dev/null or a file read to its end) or the terminal has gone. Not a std::exception,
// so only the program's main function catches it; `reason` is its one-line message.
struct InputEnded {
  const char* reason;
};

// The real terminal, through ncursesw. The only code of the system that calls ncurses.
// Constructing it takes over the terminal; destroying it gives the terminal back as it was.
// Only one may exist at a time. Throws std::runtime_error when there is no usable terminal
// (an unknown TERM, or one that cannot place the cursor).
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
  // Safe to call more than once; after it the console shows nothing and reads no keys.
  void restore();

  // The text shown instead of the screen while the terminal is smaller than 80 x 25.
  static constexpr const char* kTooSmallMessage = "Please make the window at least 80 x 25";

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace zelko
