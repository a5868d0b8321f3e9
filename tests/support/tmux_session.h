#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelko::testing {

using namespace std::chrono_literals;

// One program running in a detached tmux session of its own, on a private tmux server
// (its own socket), so tests can run side by side and never touch the user's tmux.
// The pane has no status line, so the program gets the whole width x height. When the
// command ends, its exit status is kept and the pane goes on with an interactive /bin/sh
// in the same terminal: the screen stays as the command left it, and typing into the
// shell shows whether the terminal was given back usable (echo on, lines read whole).
class TmuxSession {
 public:
  // Starts `command` (a shell command line, run by /bin/sh -c) in `folder`.
  TmuxSession(const std::string& command, const std::filesystem::path& folder, int width = 80,
              int height = 25);
  ~TmuxSession();  // kills the session and its server
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Types the text literally, byte for byte (UTF-8 for characters beyond ASCII).
  void send_text(std::string_view text);
  // Sends tmux key names, one per element: "Enter", "BSpace", "Escape", "C-c", "F1", "Up".
  void send_keys(std::initializer_list<std::string_view> names);
  void send_key(std::string_view name) { send_keys({name}); }

  // The pane as lines of UTF-8 text, each padded with blanks to the pane width.
  std::vector<std::string> capture() const;
  // The pane with its colour and attribute escapes (capture-pane -e), joined with '\n'.
  std::string capture_with_attributes() const;
  // The pane as one text, lines joined with '\n', for messages and searches.
  std::string screen_text() const;
  // Row `row` (from 1) of the pane; empty when the pane has fewer rows.
  std::string line(int row) const;
  // `length` characters (not bytes) of row `row` from column `col`, both counted from 1.
  std::string text_at(int row, int col, int length) const;

  // Polls the pane until `text` shows anywhere. On timeout: a test failure with the pane
  // dumped, and false (so write ASSERT_TRUE(session.wait_for(...))).
  bool wait_for(std::string_view text, std::chrono::milliseconds timeout = 15s);
  // The same, for `text` standing at (row, col).
  bool wait_for_at(int row, int col, std::string_view text,
                   std::chrono::milliseconds timeout = 15s);
  // Polls until `text` no longer shows anywhere.
  bool wait_until_gone(std::string_view text, std::chrono::milliseconds timeout = 15s);

  // Whether the command is still running in the pane.
  bool is_running() const;
  // Waits until the command has ended and returns its exit status (128+n when a signal n
  // ended it); nullopt and a test failure on timeout.
  std::optional<int> wait_exit(std::chrono::milliseconds timeout = 15s);
  // The exit status once the command has ended; nullopt while it runs.
  std::optional<int> exit_status() const;

  // The process id of the pane's shell (the command runs as its child).
  int pane_pid() const;
  // Whether the pane shows the alternate screen (a full-screen program that did not
  // give the terminal back leaves it on).
  bool alternate_screen_on() const;
  // Resizes the window (and so the pane) to width x height.
  void resize(int width, int height);

  // Any tmux format of the pane, e.g. "#{cursor_x}".
  std::string query(std::string_view format) const;
  // The pane text framed for a failure message.
  std::string dump() const;

  const std::string& socket_name() const { return socket_; }
  const std::string& target() const { return target_; }

 private:
  std::string tmux(std::vector<std::string> args, bool check = true) const;
  std::string wrapped_command(const std::string& command) const;

  std::string socket_;
  std::string target_;
  std::filesystem::path config_;
  std::filesystem::path socket_path_;
  std::filesystem::path status_file_;
  int width_;
  int height_;
};

// Quotes a text for /bin/sh ('...' with embedded quotes escaped).
std::string shell_quote(std::string_view text);

// Waits for zelkoprg's welcome screen, leaves it with a space and waits for the main menu
// naming `year` as the file in use; false (with a test failure) when either does not show.
bool pass_welcome_screen(TmuxSession& session, std::string_view year);

// Waits for zelkoprg's main menu naming `year` as the file in use, quits with Q and waits
// for the program to end; false (with a test failure) when the menu does not show or the
// program does not end with status 0.
bool quit_from_main_menu(TmuxSession& session, std::string_view year);

}  // namespace zelko::testing
