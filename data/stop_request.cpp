/*
 * Keeps a stop signal's number in a flag that other code polls or turns into an exception.
 */
#include "data/stop_request.h"

#include <csignal>

namespace zelko {

namespace {

volatile std::sig_atomic_t g_stop_signal = 0;

}  // namespace

void request_stop(int signal_number) noexcept {
  // The first number stays until cleared.
  if (g_stop_signal == 0) g_stop_signal = signal_number;
}

int requested_stop_signal() noexcept {
  return g_stop_signal;
}

void clear_stop_request() noexcept {
  g_stop_signal = 0;
}

void throw_if_stop_requested() {
  // Throwing leaves the flag set, so the next call throws again.
  if (const int signal_number = g_stop_signal; signal_number != 0)
    throw ProgramInterrupted{signal_number};
}

}  // namespace zelko
