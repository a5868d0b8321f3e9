#include "base/stop_request.h"

#include <atomic>

namespace zelko {

namespace {

// Lock-free, so the signal handlers may set it, and other threads (tests) see it.
std::atomic<int> g_stop_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

}  // namespace

void request_stop(int signal_number) noexcept {
  int none = 0;
  g_stop_signal.compare_exchange_strong(none, signal_number);
}

void clear_stop_request() noexcept {
  g_stop_signal = 0;
}

void throw_if_stop_requested() {
  if (const int signal_number = g_stop_signal.load(); signal_number != 0)
    throw ProgramInterrupted{signal_number};
}

}  // namespace zelko
