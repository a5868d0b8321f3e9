// The installed system: cmake --install into a staging folder gives working programs that
// find each other and man pages that man finds; the man page sources render without warnings.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/files.h"
#include "tests/support/tmux_session.h"

namespace zelko::testing {
namespace {

namespace fs = std::filesystem;

struct CommandResult {
  int status = -1;
  std::string output;
};

// Runs a shell command line with standard input from /dev/null; returns its exit status and
// what it wrote to standard output (and standard error, where the line sends it there).
CommandResult run_command(const std::string& command) {
  CommandResult result;
  // NOLINTNEXTLINE(cert-env33-c): the test's own command line
  FILE* pipe = popen((command + " </dev/null").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The man pages of the system: file name and section.
struct ManPage {
  const char* name;
  const char* section;
};
const ManPage kManPages[] = {
    {"zelkoprg", "1"}, {"zelkoinf", "1"}, {"zelko", "1"}, {"zelko.toml", "5"}};

TEST(InstalledSystem, ProgramsRunFromTheStagingFolderAndManFindsEveryPage) {
  TempFolder temp;
  const fs::path prefix = temp.path() / "staging";
  const CommandResult install =
      run_command(shell_quote(CMAKE_COMMAND) + " --install " + shell_quote(ZELKO_BUILD_DIR) +
                  " --prefix " + shell_quote(prefix.string()) + " 2>&1");
  ASSERT_EQ(install.status, 0) << install.output;

  // Each installed program tells the project's version.
  const fs::path bin = prefix / "bin";
  for (const char* keeper : {"zelkoprg", "zelkoinf", "zelko"}) {
    SCOPED_TRACE(keeper);
    const CommandResult version =
        run_command(shell_quote((bin / keeper).string()) + " --version 2>&1");
    EXPECT_EQ(version.status, 0) << version.output;
    EXPECT_EQ(version.output, std::string(keeper) + " " + ZELKO_VERSION + "\n");
  }
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/doc/zelko-golfer/README.md"));
  for (const char* picture : {"main-menu.svg", "scorecard.svg"})
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/doc/zelko-golfer/docs" / picture)) << picture;

  // man, given only the installed tree, finds each page in its section (the path on standard
  // output; its warnings, such as an unset locale, left out).
  const fs::path man_tree = prefix / "share/man";
  for (const ManPage& page : kManPages) {
    SCOPED_TRACE(page.name);
    const CommandResult found = run_command("man -M " + shell_quote(man_tree.string()) + " -w " +
                                            page.section + " " + shell_quote(page.name));
    EXPECT_EQ(found.status, 0) << found.output;
    EXPECT_EQ(fs::path(found.output.substr(0, found.output.find('\n'))).parent_path(),
              man_tree / (std::string("man") + page.section))
        << found.output;
  }

  // The installed zelkoinf, its pages paged through, starts the zelkoprg installed beside it,
  // with no score keeper on the search path.
  const fs::path data = temp.path() / "data";
  fs::create_directories(data);
  write_bytes(data / "YEAR.CFG", "1991");
  TmuxSession session("PATH=/usr/bin:/bin exec " + shell_quote((bin / "zelkoinf").string()), data);
  for (const char* page_mark :
       {"I HOPE YOU ENJOY ZELKO GOLFER !", "The ZELKO GOLFER program is easy to use.",
        "The MAIN MENU Display will give you (6) options.",
        "When you have entered all (18) holes you will have (2) options.",
        "( Hit any key to START ZELKO GOLFER ! )"}) {
    ASSERT_TRUE(session.wait_for(page_mark));
    session.send_text("x");
  }
  ASSERT_TRUE(session.wait_for("Your program is ready to"));
  EXPECT_TRUE(some_process_runs(bin / "zelkoprg"));
  EXPECT_FALSE(some_process_runs(bin / "zelkoinf"));
}

TEST(ManPages, RenderWithoutWarnings) {
  for (const ManPage& page : kManPages) {
    const fs::path source =
        fs::path(ZELKO_MAN_SOURCE_DIR) / (std::string(page.name) + "." + page.section);
    SCOPED_TRACE(source.string());
    ASSERT_TRUE(fs::is_regular_file(source));
    const CommandResult lint =
        run_command("groff -man -ww -z -Tutf8 " + shell_quote(source.string()) + " 2>&1");
    EXPECT_EQ(lint.status, 0);
    EXPECT_EQ(lint.output, "");
  }
}

}  // namespace
}  // namespace zelko::testing
