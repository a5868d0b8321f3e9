// The one file that runs the print command.
#include "printer/print_command.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "base/failure.h"
#include "base/stop_request.h"
#include "printer/printer_port.h"

namespace zelko {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void not_printed(const char* what) {
  throw Failure(FailureKind::PrinterOff, what);
}

class Pipe {
 public:
  Pipe() {
    if (::pipe2(ends_, O_CLOEXEC) != 0) not_printed("no pipe for the print command");
  }
  ~Pipe() {
    close_end(0);
    close_write();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  int read_end() const { return ends_[0]; }
  int write_end() const { return ends_[1]; }
  void close_write() { close_end(1); }

 private:
  void close_end(int i) {
    if (ends_[i] >= 0) ::close(ends_[i]);
    ends_[i] = -1;
  }
  int ends_[2] = {-1, -1};
};

// The command's standard input from the pipe, its output to /dev/null, no other file of
// this program open, every signal as a fresh program has it, and a session of its own:
// without a controlling terminal it can neither draw on the keeper's screen nor read its
// keys, and it leads a process group of its own, so that it can be stopped with all it started.
pid_t start_command(const std::string& command, const Pipe& input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input.read_end(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
  std::string shell = "/bin/sh";
  std::string option = "-c";
  std::string text = command;
  char* argv[] = {shell.data(), option.data(), text.data(), nullptr};
  pid_t pid = -1;
  const int error = ::posix_spawn(&pid, shell.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) not_printed("the print command cannot start");
  return pid;
}

int milliseconds_left(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<long long>(0, left.count()));
}

// The started command. Unless it is let go after a whole delivery, it is killed with all it
// started when this goes, also when its shell has already ended: a child it left behind
// (`(sleep 15; lp <&3) &`) would otherwise print a printout that was reported as failed.
class RunningCommand {
 public:
  explicit RunningCommand(pid_t pid) : pid_(pid) {}
  ~RunningCommand() {
    if (let_go_) return;
    ::kill(-pid_, SIGKILL);  // the session's process group: the shell and what it started
    while (!ended_) reap(0);
  }
  RunningCommand(const RunningCommand&) = delete;
  RunningCommand& operator=(const RunningCommand&) = delete;

  bool has_ended() {
    if (!ended_) reap(WNOHANG);
    return ended_;
  }
  // False when it has not ended by the deadline.
  bool wait_until(Clock::time_point deadline) {
    while (!has_ended()) {
      if (Clock::now() >= deadline) return false;
      throw_if_stop_requested();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }
  int exit_status() const { return ended_ ? status_ : -1; }
  // The command took the whole printout and ended well: what it left running is its own.
  void let_go() { let_go_ = ended_; }

 private:
  void reap(int options) {
    int status = 0;
    const pid_t ended = ::waitpid(pid_, &status, options);
    if (ended == pid_) end_with(WIFEXITED(status) ? WEXITSTATUS(status) : 128);
    if (ended < 0 && errno != EINTR) end_with(128);
  }
  void end_with(int status) {
    status_ = status;
    ended_ = true;
  }

  // A plain flag and status rather than std::optional<int>: GCC 12 at -O2 warns falsely
  // that the optional's value may be used uninitialised.
  pid_t pid_;
  bool ended_ = false;
  bool let_go_ = false;
  int status_ = -1;
};

// True when all of `input` went into the pipe before the deadline and while the command
// still ran.
bool feed(int fd, std::string_view input, Clock::time_point deadline, RunningCommand& command) {
  const SigpipeHeldBack held_back;  // a command that ended early: EPIPE, not the program's end
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) return false;
  while (!input.empty()) {
    const ssize_t written = ::write(fd, input.data(), input.size());
    if (written > 0) {
      input.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    throw_if_stop_requested();
    if (command.has_ended()) return false;
    pollfd ready{fd, POLLOUT, 0};
    const int wait = std::min(milliseconds_left(deadline), 50);
    if (wait == 0) return false;
    if (::poll(&ready, 1, wait) < 0 && errno != EINTR) return false;
  }
  return true;
}

// The bytes still in the pipe: what the command did not read.
int unread_bytes(int read_end) {
  int count = 0;
  return ::ioctl(read_end, FIONREAD, &count) == 0 ? count : 0;
}

}  // namespace

void run_print_command(const std::string& command, std::string_view input,
                       std::chrono::milliseconds time_limit) {
  const auto deadline = Clock::now() + time_limit;
  // The read end stays open here as well, so that what the command leaves unread is still
  // in the pipe to be counted when it has ended.
  Pipe pipe;
  RunningCommand running(start_command(command, pipe));
  const bool fed = feed(pipe.write_end(), input, deadline, running);
  pipe.close_write();  // the end of the input
  if (!running.wait_until(deadline)) not_printed("the print command did not end in time");
  if (!fed || unread_bytes(pipe.read_end()) > 0)
    not_printed("the print command did not take the whole printout");
  if (running.exit_status() != 0) not_printed("the print command failed");
  running.let_go();
}

}  // namespace zelko
