// A bad zelko.toml in a real terminal (tmux): both programs refuse it before the screen is
// taken over and leave the terminal as it was.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/files.h"
#include "tests/support/tmux_session.h"

namespace zelko::testing {
namespace {

class ConfigTerminal : public ::testing::TestWithParam<const char*> {
 protected:
  ConfigTerminal() {
    write_bytes(folder.path() / "YEAR.CFG", "1990");
    write_bytes(folder.path() / "zelko.toml", "golfer = \"Ann\"\npaper = \"legal\"\n");
  }
  TempFolder folder;
};

TEST_P(ConfigTerminal, BadFileGivesTheErrorLineAndStatus78WithTheTerminalAsItWas) {
  TmuxSession session(shell_quote(GetParam()), folder.path());
  EXPECT_EQ(session.wait_exit(), 78);
  EXPECT_FALSE(session.alternate_screen_on());
  EXPECT_EQ(session.line(1).substr(0, 61),
            "zelko.toml:2:9: paper must be \"letter\" or \"a4\", found \"legal\"");
  session.send_text("echo usable$((40+2))");
  session.send_key("Enter");
  EXPECT_TRUE(session.wait_for("usable42"));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ConfigTerminal,
                         ::testing::Values(ZELKOPRG_PATH, ZELKOINF_PATH));

}  // namespace
}  // namespace zelko::testing
