// The man page sources render without warnings.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

TEST(ManPages, RenderWithoutWarnings) {
  for (const ManPage& page : kManPages) {
    const fs::path source =
        fs::path(ZELKO_MAN_SOURCE_DIR) / (std::string(page.name) + "." + page.section);
    SCOPED_TRACE(source.string());
    ASSERT_TRUE(fs::is_regular_file(source));
    const CommandResult lint =
        run_command("groff -man -ww -z -Tutf8 '" + source.string() + "' 2>&1");
    EXPECT_EQ(lint.status, 0);
    EXPECT_EQ(lint.output, "");
  }
}

}  // namespace
}  // namespace zelko::testing
