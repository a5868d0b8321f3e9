// Placeholder until the ncurses backend lands.
#include "screen/terminal_console.h"

#include <stdexcept>

namespace zelko {

TerminalConsole::TerminalConsole() {
  throw std::runtime_error("terminal backend not built yet");
}
TerminalConsole::~TerminalConsole() = default;
void TerminalConsole::present(const ScreenGrid&, const CursorState&) {}
Key TerminalConsole::read_key() {
  return Key{};
}
Key TerminalConsole::poll_key() {
  return Key{};
}
void TerminalConsole::wait_for_key(std::chrono::milliseconds) {}
void TerminalConsole::beep() {}
void TerminalConsole::restore() {}

}  // namespace zelko
