/*
 * Runs a command in a detached tmux server with its own socket, and lets a test type into it, read
 * its screen and learn its exit status. Requests go through tmux(), which starts a client with
 * run_process and, unless told otherwise, throws when it fails. Screen reads take a fresh capture,
 * and the waits repeat them until a condition holds or time runs out, when they record a test
 * failure with a dump of the screen. The exit status does not come from tmux but from a file the
 * pane's shell writes, whose content marks the command's end.
 */
#include "tests/support/tmux_session.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace zelko::testing {

namespace {

struct ProcessResult {
  int status = -1;
  std::string output;
};

// Runs argv[0] found on PATH with its arguments, no shell, stdin from /dev/null; returns
// the exit status and everything it wrote to stdout and stderr.
ProcessResult run_process(const std::vector<std::string>& args) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    dup2(pipe_ends[1], STDERR_FILENO);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    // The child leaves through _exit, so it neither flushes output buffers copied from the parent
    // nor runs the parent's exit handlers.
    if (freopen("/dev/null", "r", stdin) == nullptr) _exit(127);
    std::vector<char*> argv;
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  // The read below sees the end of the output only once every write end is closed, the parent's
  // included.
  close(pipe_ends[1]);
  ProcessResult result;
  char buffer[4096];
  for (;;) {
    // Output is drained before waitpid; a child that filled the pipe would otherwise block and
    // never exit. A read interrupted by a signal is tried again.
    const ssize_t got = read(pipe_ends[0], buffer, sizeof buffer);
    if (got > 0) {
      result.output.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipe_ends[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal is reported as shells do it: signal 9 gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

std::string unique_socket_name() {
  static std::atomic<int> counter{0};
  std::random_device device;
  std::ostringstream name;
  // The process id separates test programs running at once, the counter separates sessions within
  // one, and the random part avoids names left by an earlier process with the same id.
  name << "zelko-test-" << getpid() << '-' << counter++ << '-' << std::hex << device();
  return name.str();
}

// A terminal type whose terminfo entry is installed (tmux's own, else the older screen).
std::string installed_terminal_type() {
  for (const char* folder : {"/usr/share/terminfo", "/lib/terminfo", "/etc/terminfo"}) {
    if (std::filesystem::exists(std::filesystem::path(folder) / "t" / "tmux-256color")) {
      return "tmux-256color";
    }
  }
  return "screen";
}

std::string trim_newline(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Splits UTF-8 text into its characters (each one code point's bytes).
std::vector<std::string> utf8_characters(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    // The lead byte gives the length: 0xE2 starts a character of three bytes. A stray continuation
    // byte counts as one, so the loop always advances.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

}  // namespace

std::string shell_quote(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      // A single quote cannot stand inside single quotes, so the string is closed, an escaped
      // quote added and the string reopened: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

TmuxSession::TmuxSession(const std::string& command, const std::filesystem::path& folder, int width,
                         int height)
    : socket_(unique_socket_name()), target_(socket_ + ":0.0"), width_(width), height_(height) {
  config_ = std::filesystem::temp_directory_path() / (socket_ + ".conf");
  {
    // The inner block closes the file, and so flushes it, before tmux starts and reads it. With
    // the status line off, the pane gets the full height asked for.
    std::ofstream config(config_);
    config << "set -g default-terminal " << installed_terminal_type() << "\n"
           << "set -g default-shell /bin/sh\n"
           << "set -g status off\n"
           << "set -g remain-on-exit on\n"
           << "set -g history-limit 100\n"
           << "set -s escape-time 0\n";
  }
  // This must be set before wrapped_command runs, which writes the path into the shell script.
  status_file_ = std::filesystem::temp_directory_path() / (socket_ + ".status");
  tmux({"new-session", "-d", "-s", socket_, "-x", std::to_string(width), "-y",
        std::to_string(height), "-c", folder.string(), wrapped_command(command)});
  // The path is asked for while the server lives, as the destructor needs it after the server is
  // gone.
  socket_path_ = trim_newline(tmux({"display-message", "-p", "#{socket_path}"}));
}

TmuxSession::~TmuxSession() {
  // Unchecked, so a server that has already ended does not make the destructor throw.
  tmux({"kill-server"}, false);
  std::error_code ignored;
  std::filesystem::remove(config_, ignored);
  std::filesystem::remove(status_file_, ignored);
  if (!socket_path_.empty()) std::filesystem::remove(socket_path_, ignored);
}

// The pane's shell runs the command, writes its exit status to the status file, and then
// becomes an interactive shell in the same terminal: the last screen stays as the command
// left it, and the terminal can be tried afterwards. The wrapping shell catches the four
// stop signals while the command runs, so a Ctrl-C or Ctrl-\ reaches the command alone.
std::string TmuxSession::wrapped_command(const std::string& command) const {
  // The traps run the empty command ":" instead of ignoring the signals: a caught signal returns
  // to its default in the started command, while an ignored one would stay ignored there.
  return "trap : INT QUIT TERM HUP\n/bin/sh -c " + shell_quote(command) + "\nprintf %s \"$?\" > " +
         shell_quote(status_file_.string()) + "\ntrap - INT QUIT TERM HUP\nexec /bin/sh\n";
}

std::string TmuxSession::tmux(std::vector<std::string> args, bool check) const {
  std::vector<std::string> argv{"tmux", "-L", socket_, "-f", config_.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  const ProcessResult result = run_process(argv);
  if (check && result.status != 0) {
    std::string line;
    for (const auto& arg : args) line += arg + ' ';
    throw std::runtime_error("tmux " + line + "failed: " + result.output);
  }
  return result.output;
}

void TmuxSession::send_text(std::string_view text) {
  // With -l the text is typed letter by letter, so "Enter" is five letters here but a key in
  // send_keys; -- lets the text begin with a dash.
  tmux({"send-keys", "-t", target_, "-l", "--", std::string(text)});
}

void TmuxSession::send_keys(std::initializer_list<std::string_view> names) {
  std::vector<std::string> args{"send-keys", "-t", target_};
  for (const auto name : names) args.emplace_back(name);
  tmux(args);
}

std::vector<std::string> TmuxSession::capture() const {
  std::istringstream text(tmux({"capture-pane", "-p", "-N", "-t", target_}));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) {
    const auto characters = utf8_characters(line).size();
    // Short lines are padded by characters, not bytes, so columns can be counted up to the width:
    // 70 characters on a screen of 80 get 10 blanks.
    if (characters < static_cast<std::size_t>(width_)) {
      line.append(static_cast<std::size_t>(width_) - characters, ' ');
    }
    lines.push_back(line);
  }
  return lines;
}

std::string TmuxSession::capture_with_attributes() const {
  return tmux({"capture-pane", "-p", "-e", "-N", "-t", target_});
}

std::string TmuxSession::screen_text() const {
  std::string text;
  for (const auto& line : capture()) text += line + '\n';
  return text;
}

std::string TmuxSession::line(int row) const {
  const auto lines = capture();
  if (row < 1 || row > static_cast<int>(lines.size())) return {};
  return lines[static_cast<std::size_t>(row - 1)];
}

std::string TmuxSession::text_at(int row, int col, int length) const {
  const auto characters = utf8_characters(line(row));
  std::string text;
  // Columns count from 1 and the text is cut at the line's end: column 79 with length 5 on a line
  // of 80 gives two characters. A column below 1 gives an empty string.
  for (int c = col; c < col + length && c >= 1 && c <= static_cast<int>(characters.size()); ++c) {
    text += characters[static_cast<std::size_t>(c - 1)];
  }
  return text;
}

namespace {

template <typename Condition>
bool poll_until(Condition condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // The condition is tested before the deadline, so it gets at least one try even with a timeout
    // of zero.
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(40ms);
  }
}

}  // namespace

bool TmuxSession::wait_for(std::string_view text, std::chrono::milliseconds timeout) {
  // Rows are joined by newlines, so text that runs over from one row to the next is not found.
  if (poll_until([&] { return screen_text().find(text) != std::string::npos; }, timeout)) {
    return true;
  }
  ADD_FAILURE() << "timed out after " << timeout.count() << " ms waiting for \"" << text << "\"\n"
                << dump();
  return false;
}

bool TmuxSession::wait_for_at(int row, int col, std::string_view text,
                              std::chrono::milliseconds timeout) {
  // The length is in characters, since text_at counts columns that way; a byte count would be too
  // long for text beyond ASCII.
  const int length = static_cast<int>(utf8_characters(std::string(text)).size());
  if (poll_until([&] { return text_at(row, col, length) == text; }, timeout)) return true;
  ADD_FAILURE() << "timed out after " << timeout.count() << " ms waiting for \"" << text
                << "\" at row " << row << " column " << col << "\n"
                << dump();
  return false;
}

bool TmuxSession::wait_until_gone(std::string_view text, std::chrono::milliseconds timeout) {
  // Text that has not appeared yet also counts as gone, so wait for it to show first.
  if (poll_until([&] { return screen_text().find(text) == std::string::npos; }, timeout)) {
    return true;
  }
  ADD_FAILURE() << "timed out after " << timeout.count() << " ms waiting for \"" << text
                << "\" to go\n"
                << dump();
  return false;
}

std::string TmuxSession::query(std::string_view format) const {
  return trim_newline(tmux({"display-message", "-p", "-t", target_, std::string(format)}));
}

bool TmuxSession::is_running() const {
  // The pane lives on in an interactive shell after the command, so only the status file tells
  // that the command has ended.
  return !exit_status().has_value();
}

std::optional<int> TmuxSession::exit_status() const {
  std::ifstream file(status_file_);
  int status = 0;
  // A file that is missing or still empty gives no status, which covers the moment between its
  // creation and the write.
  if (file >> status) return status;
  return std::nullopt;
}

std::optional<int> TmuxSession::wait_exit(std::chrono::milliseconds timeout) {
  if (poll_until([&] { return !is_running(); }, timeout)) return exit_status();
  ADD_FAILURE() << "the command still runs after " << timeout.count() << " ms\n" << dump();
  return std::nullopt;
}

int TmuxSession::pane_pid() const {
  // This is the pane's wrapping shell, not the command it runs; exec keeps the same id for the
  // interactive shell that follows.
  const std::string pid = query("#{pane_pid}");
  return pid.empty() ? 0 : std::stoi(pid);
}

bool TmuxSession::alternate_screen_on() const {
  return query("#{alternate_on}") == "1";
}

void TmuxSession::resize(int width, int height) {
  tmux({"resize-window", "-t", socket_ + ":0", "-x", std::to_string(width), "-y",
        std::to_string(height)});
  // The size is stored only after tmux has accepted it, because capture pads and dump frames with
  // this width.
  width_ = width;
  height_ = height;
}

std::string TmuxSession::dump() const {
  std::string framed = "+" + std::string(static_cast<std::size_t>(width_), '-') + "+\n";
  const std::string rule = framed;
  // The waits call this while reporting a failure, so a failed capture becomes part of the text
  // and does not replace that report with an exception.
  try {
    for (const auto& line : capture()) framed += "|" + line + "|\n";
  } catch (const std::exception& error) {
    framed += std::string("(no capture: ") + error.what() + ")\n";
  }
  return framed + rule;
}

bool pass_welcome_screen(TmuxSession& session, std::string_view year) {
  if (!session.wait_for("Your program is ready to")) return false;
  // The key is sent only once the welcome text shows, so it is not typed before the program is
  // ready for it.
  session.send_text(" ");
  return session.wait_for("File in use   : " + std::string(year));
}

bool quit_from_main_menu(TmuxSession& session, std::string_view year) {
  if (!session.wait_for("File in use   : " + std::string(year))) return false;
  session.send_text("q");
  const std::optional<int> status = session.wait_exit(10s);
  // A timeout leaves the status empty, which is unequal to 0: the test fails here too and the
  // function returns false.
  EXPECT_EQ(status, 0) << "zelkoprg's exit status";
  return status == 0;
}

}  // namespace zelko::testing
