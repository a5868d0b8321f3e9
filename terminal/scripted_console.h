#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "terminal/console.h"

namespace zelko {

// Thrown when a scripted run wants a key and the script has none left. Not a
// std::exception, so the program's failure handling never catches it.
struct ScriptExhausted {
  std::string where;
};

// A console without a terminal: keys come from a script, the grid shown is kept (for the
// tests, the benchmarks and the screen pictures) and time never passes.
class ScriptedConsole : public Console {
 public:
  // Queues each byte of `keys` as one key: '\r' or '\n' is Enter, '\b' Backspace; other
  // bytes are code page 437 codes.
  void type(std::string_view keys);
  void press(Key key) { queue_.push_back(key); }
  bool has_keys() const { return !queue_.empty(); }
  std::size_t keys_left() const { return queue_.size(); }

  // Called at every wait for time to pass (a pause or a marquee step), before the queue is
  // looked at; the argument counts those waits from 1.
  std::function<void(int)> on_pause;
  // Called at every key read, with the screen as shown at that moment, before the key is
  // taken from the queue (so it may also queue keys).
  std::function<void(const ScreenGrid&)> on_read_key;

  void present(const ScreenGrid& grid, const CursorState& cursor) override;
  Key read_key() override;
  Key poll_key() override;
  void wait_for_key(std::chrono::milliseconds limit) override;
  void beep() override { ++beeps_; }

  const ScreenGrid& shown() const { return shown_; }
  const CursorState& shown_cursor() const { return cursor_; }
  int beeps() const { return beeps_; }
  int pauses() const { return pauses_; }
  int presents() const { return presents_; }
  std::chrono::milliseconds paused_time() const { return paused_time_; }

 private:
  [[noreturn]] void run_out(const char* where);

  std::deque<Key> queue_;
  ScreenGrid shown_;
  CursorState cursor_;
  int beeps_ = 0;
  int pauses_ = 0;
  int presents_ = 0;
  int idle_polls_ = 0;
  std::chrono::milliseconds paused_time_{0};
};

}  // namespace zelko
