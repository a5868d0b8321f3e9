/*
 * Runs small shell commands in real tmux sessions to check the session helper itself: typed text
 * and keys reach the command, the screen reads back by row and column, and the exit status
 * outlives the command.
 */
#include "tests/support/tmux_session.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace zelko::testing {
namespace {

TEST(TmuxSession, TypesIntoTheCommandAndReadsTheScreenBack) {
  TempFolder folder;
  // The keys' own echo shows just 42, so finding a42b proves that read got the line and printf
  // ran.
  TmuxSession session("read line; printf 'a%sb\\n' \"$line\"; pwd; sleep 30", folder.path());
  session.send_text("42");
  session.send_key("Enter");
  ASSERT_TRUE(session.wait_for("a42b"));
  EXPECT_TRUE(session.wait_for(folder.path().string()));
  EXPECT_EQ(session.capture().size(), 25u);
  EXPECT_EQ(session.line(1).size(), 80u);
  EXPECT_TRUE(session.is_running());
}

TEST(TmuxSession, KeepsTheExitStatusAndTheLastScreenAndThenOffersAShell) {
  TempFolder folder;
  TmuxSession session("printf 'done\\n'; exit 3", folder.path());
  EXPECT_EQ(session.wait_exit(), 3);
  EXPECT_TRUE(session.wait_for("done"));
  // The echoed command line holds ok$((1+1)), so ok2 can come from the shell's sum alone.
  session.send_text("echo ok$((1+1))");
  session.send_key("Enter");
  EXPECT_TRUE(session.wait_for("ok2"));
}

TEST(TmuxSession, CtrlCReachesTheCommandAlone) {
  TempFolder folder;
  TmuxSession session("trap 'echo caught; exit 7' INT; echo ready; while :; do sleep 0.05; done",
                      folder.path());
  // ready is printed after the trap is set; an earlier C-c could end the command without status 7.
  ASSERT_TRUE(session.wait_for("ready"));
  session.send_key("C-c");
  EXPECT_EQ(session.wait_exit(), 7);
  EXPECT_TRUE(session.wait_for("caught"));
}

TEST(TmuxSession, ReadsCharactersByColumnAndResizes) {
  TempFolder folder;
  TmuxSession session("printf '\\342\\225\\224\\342\\225\\220x\\n'; sleep 30", folder.path(), 60,
                      20);
  ASSERT_TRUE(session.wait_for_at(1, 3, "x"));
  EXPECT_EQ(session.text_at(1, 1, 2), "╔═");
  EXPECT_EQ(session.capture().size(), 20u);
  session.resize(80, 25);
  EXPECT_EQ(session.query("#{pane_width}x#{pane_height}"), "80x25");
}

}  // namespace
}  // namespace zelko::testing
