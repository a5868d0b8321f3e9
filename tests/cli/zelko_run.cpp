#include "tests/cli/zelko_run.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include "tests/support/files.h"

namespace zelko::testing {

namespace {

std::vector<char*> argv_of(std::string& program, std::vector<std::string>& args) {
  std::vector<char*> argv{program.data()};
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return argv;
}

int exit_status_of(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ZelkoRun run_zelko_on_terminal(const std::vector<std::string>& args, bool no_color) {
  std::string program = ZELKO_PATH;
  std::vector<std::string> copies(args);
  const std::vector<char*> argv = argv_of(program, copies);
  int terminal = -1;
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child < 0) throw std::runtime_error("forkpty failed");
  if (child == 0) {
    if (no_color)
      ::setenv("NO_COLOR", "", 1);
    else
      ::unsetenv("NO_COLOR");
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ZelkoRun run;
  char buffer[4096];
  for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;  // EIO once the program has ended and closed its side
    }
    run.out.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(terminal);
  run.status = exit_status_of(child);
  return run;
}

ZelkoRun run_zelko(const std::vector<std::string>& args) {
  TempFolder capture;
  const std::string out_path = (capture.path() / "out").string();
  const std::string err_path = (capture.path() / "err").string();
  std::string program = ZELKO_PATH;
  std::vector<std::string> copies(args);
  const std::vector<char*> argv = argv_of(program, copies);

  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ZelkoRun run;
  run.status = exit_status_of(child);
  run.out = file_bytes(out_path);
  run.err = file_bytes(err_path);
  return run;
}

}  // namespace zelko::testing
