/*
 * Plays queued keys back in order and keeps the last grid presented. An empty queue ends the run
 * by exception: at once for a read, but for polls only after a long unbroken idle stretch.
 */
#include "terminal/scripted_console.h"

#include <cstdio>

namespace zelko {
namespace {

// A marquee that polls this often without a key would spin for ever in a scripted run.
constexpr int kMostIdlePolls = 100000;

}  // namespace

void ScriptedConsole::type(std::string_view keys) {
  for (char c : keys) {
    if (c == '\r' || c == '\n') {
      press(Key(Key::kEnter));
    } else if (c == '\b') {
      press(Key(Key::kBackspace));
    } else {
      press(Key::character(c));
    }
  }
}

void ScriptedConsole::present(const ScreenGrid& grid, const CursorState& cursor) {
  shown_ = grid;
  cursor_ = cursor;
  ++presents_;
}

void ScriptedConsole::run_out(const char* where) {
  std::fprintf(stderr, "scripted console: the key script ran out at %s\n", where);
  throw ScriptExhausted{where};
}

Key ScriptedConsole::read_key() {
  if (on_read_key) on_read_key(shown_);
  if (queue_.empty()) run_out("a key read");
  const Key key = queue_.front();
  queue_.pop_front();
  idle_polls_ = 0;
  return key;
}

Key ScriptedConsole::poll_key() {
  if (queue_.empty()) {
    // Polls 1 to 100000 in a row without a key return an empty Key; the next one throws. A key
    // taken here or in read_key restarts the count.
    if (++idle_polls_ > kMostIdlePolls) run_out("a keyboard poll");
    return Key{};
  }
  const Key key = queue_.front();
  queue_.pop_front();
  idle_polls_ = 0;
  return key;
}

void ScriptedConsole::wait_for_key(std::chrono::milliseconds limit) {
  ++pauses_;
  if (on_pause) on_pause(pauses_);
  // Nothing sleeps: the whole limit is added, and only if the queue is still empty after the hook.
  if (queue_.empty()) paused_time_ += limit;
}

}  // namespace zelko
