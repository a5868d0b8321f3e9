#pragma once

#include <chrono>

namespace zelko {

// Thrown out of a wait or a long scan once the program was told to stop (Ctrl-C, Ctrl-\,
// SIGTERM, SIGHUP). Not a std::exception, so only the program's main function catches it.
struct ProgramInterrupted {
  int signal_number;
};

// The stop request, set by the terminal layer's signal handlers and asked by every wait
// and every long scan, so a stop is noticed within kStopCheckInterval.
void request_stop(int signal_number) noexcept;  // async-signal-safe
void clear_stop_request() noexcept;
void throw_if_stop_requested();

// How long a wait that cannot be woken by a signal sleeps before it asks again.
inline constexpr std::chrono::milliseconds kStopCheckInterval{100};

}  // namespace zelko
