// Help, version and the printed configuration are the data of a program's run: when they
// cannot be written (a full disk, a closed standard output) the run is a failure, status 74.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/files.h"

namespace zelko::testing {
namespace {

enum class Output { Full, Closed };

struct ProgramRun {
  int status = -1;
  std::string err;
};

// Runs the program in `folder` with standard output on /dev/full or closed.
ProgramRun run_with_output(Output output, std::vector<std::string> words,
                           const std::filesystem::path& folder) {
  TempFolder capture;
  const std::string err_path = (capture.path() / "err").string();
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    const int in = ::open("/dev/null", O_RDONLY);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, STDIN_FILENO);
    ::dup2(err, STDERR_FILENO);
    if (output == Output::Full) {
      const int full = ::open("/dev/full", O_WRONLY);
      ::dup2(full, STDOUT_FILENO);
    } else {
      ::close(STDOUT_FILENO);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), file_bytes(err_path)};
}

TEST(ProgramOutput, TextThatCannotBeWrittenIsStatus74) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempFolder folder;
  const std::vector<std::vector<std::string>> runs = {
      {ZELKO_PATH, "--help"},
      {ZELKO_PATH, "--version"},
      {ZELKO_PATH, "export", "--help"},
      {ZELKO_PATH, "stats", "--help"},
      {ZELKOPRG_PATH, "--help"},
      {ZELKOPRG_PATH, "--version"},
      {ZELKOPRG_PATH, "--print-config"},
      {ZELKOINF_PATH, "--help"},
      {ZELKOINF_PATH, "--version"},
  };
  for (const Output output : {Output::Full, Output::Closed}) {
    for (const std::vector<std::string>& words : runs) {
      const ProgramRun run = run_with_output(output, words, folder.path());
      const std::string what = words[1] + (words.size() > 2 ? " " + words[2] : "") + " of " +
                               std::filesystem::path(words[0]).filename().string() +
                               (output == Output::Full ? " to /dev/full" : " closed");
      EXPECT_EQ(run.status, 74) << what;
      EXPECT_NE(run.err.find("standard output"), std::string::npos) << what << ": " << run.err;
    }
  }
}

}  // namespace
}  // namespace zelko::testing
