// The one file that runs the print command.
#include "pdf/print_command.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "data/failure.h"
#include "data/stop_request.h"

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
    close_read();
    close_write();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  int read_end() const { return ends_[0]; }
  int write_end() const { return ends_[1]; }
  void close_read() { close_end(0); }
  void close_write() { close_end(1); }

 private:
  void close_end(int i) {
    if (ends_[i] >= 0) ::close(ends_[i]);
    ends_[i] = -1;
  }
  int ends_[2] = {-1, -1};
};

// The command's standard input from the pipe, its output to /dev/null, every signal as a
// fresh program has it, and a process group of its own (so a stuck command can be
// stopped with all it started, and a key typed at the terminal never reaches it).
pid_t start_command(const std::string& command, const Pipe& input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input.read_end(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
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

// SIGPIPE held back while writing to the command, so a command that stops reading gives a
// write error here instead of ending the program.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &saved_);
  }
  ~SigpipeHeld() {
    if (!was_pending_) {
      const timespec no_wait{0, 0};
      while (sigtimedwait(&pipe_, nullptr, &no_wait) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

 private:
  sigset_t pipe_;
  sigset_t saved_;
  bool was_pending_ = false;
};

// True when all of `input` went into the pipe before the deadline.
bool feed(int fd, std::string_view input, Clock::time_point deadline) {
  SigpipeHeld held;
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) return false;
  while (!input.empty()) {
    const ssize_t written = ::write(fd, input.data(), input.size());
    if (written > 0) {
      input.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;  // it stopped reading
    throw_if_stop_requested();
    pollfd ready{fd, POLLOUT, 0};
    const int wait = std::min(milliseconds_left(deadline), 50);
    if (wait == 0) return false;
    if (::poll(&ready, 1, wait) < 0 && errno != EINTR) return false;
  }
  return true;
}

// The command's exit status, or -1 when it has not ended by the deadline.
int wait_for_exit(pid_t pid, Clock::time_point deadline) {
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    if (ended < 0 && errno != EINTR) return 128;
    if (Clock::now() >= deadline) return -1;
    throw_if_stop_requested();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void stop_command(pid_t pid) {
  ::kill(-pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

void run_print_command(const std::string& command, std::string_view input,
                       std::chrono::milliseconds time_limit) {
  const auto deadline = Clock::now() + time_limit;
  Pipe pipe;
  const pid_t pid = start_command(command, pipe);
  pipe.close_read();
  bool fed = false;
  int status = -1;
  try {
    fed = feed(pipe.write_end(), input, deadline);
    pipe.close_write();  // the end of the input
    if (fed) status = wait_for_exit(pid, deadline);
  } catch (const ProgramInterrupted&) {
    stop_command(pid);  // the program ends: so does the printout it was sending
    throw;
  }
  if (status < 0) stop_command(pid);
  if (!fed) not_printed("the print command did not take the whole printout in time");
  if (status < 0) not_printed("the print command did not end in time");
  if (status != 0) not_printed("the print command failed");
}

}  // namespace zelko
