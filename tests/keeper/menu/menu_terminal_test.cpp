// The built score keeper in a real terminal (tmux): start, main menu, year switch, goodbye,
// and the terminal given back on every way out.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/files.h"
#include "tests/support/tmux_session.h"

namespace zelko::testing {
namespace {

// The path comes from a macro defined by the build, so the tests run the program that was built
// with them.
const std::string kProgram = ZELKOPRG_PATH;

const std::string kWelcomeRow13 = " Hello Ann Putter !  Your program is ready to      ";
const std::string kWelcomeRow14 = " use for the 1990 golf season . ";
const std::string kWelcomeRow16 = "            Press any key to continue !                ";
const std::string kMenuBar =
    " (E)nter       (V)iew       (P)rint        (S)witch      (D)elete       (Q)uit ";
const std::string kMenuWords =
    "  Scores        Scores       YTD Report     Years         Scores         to DOS ";
// Two rounds of the text in a row, so that a window running from the end of one round into the
// next is still found as a plain substring.
const std::string kMarqueeText =
    "Welcome to Zelko Golf !  Press E,V,P,S,D, or Q to Quit !  Welcome to Zelko Golf !  Press "
    "E,V,P,S,D, or Q to Quit !";
const std::string kTooSmall = "Please make the window at least 80 x 25";

// A folder with YEAR.CFG holding 1990, as the program finds it on the golfer's disk.
class CoreTerminal : public ::testing::Test {
 protected:
  // Runs before the test body, so the year is in place when a session starts the program.
  CoreTerminal() { write_bytes(folder.path() / "YEAR.CFG", "1990"); }

  bool reach_main_menu(TmuxSession& session) {
    // The key is sent only after the welcome box is seen, so that it answers the box. False means
    // that one of the two screens did not appear in time.
    if (!session.wait_for_at(13, 15, kWelcomeRow13)) return false;
    session.send_text("x");
    return session.wait_for_at(1, 1, kMenuBar);
  }

  // Types a command into the shell that follows the program in the pane: it is echoed and
  // run only when the terminal is back in its normal line mode.
  bool terminal_is_usable(TmuxSession& session) {
    // The typed command shows the unexpanded sum on the screen. The text "usable42" can appear
    // only once the shell has run it, so a mere echo of the typing does not pass.
    session.send_text("echo usable$((40+2))");
    session.send_key("Enter");
    return session.wait_for("usable42");
  }

  std::string marquee_window(const TmuxSession& session) const {
    return session.text_at(16, 30, 20);
  }

  // As a fixture member it outlives the TmuxSession that a test body holds, so the folder is there
  // for as long as the program runs.
  TempFolder folder;
};

// The process id of the program: a process under the pane's shell with this name.
int find_process(int ancestor, const std::string& name) {
  // Linux lists the direct children of a process here, separated by blanks. If the process has
  // gone, the stream fails to open, the loop does not run and the result is 0.
  std::ifstream children(std::filesystem::path("/proc") / std::to_string(ancestor) / "task" /
                         std::to_string(ancestor) / "children");
  for (int child = 0; children >> child;) {
    std::ifstream comm(std::filesystem::path("/proc") / std::to_string(child) / "comm");
    std::string command;
    std::getline(comm, command);
    if (command == name) return child;
    // Searches depth first, so a program started through a further shell is found too. The
    // ancestor's own name is not compared.
    if (const int found = find_process(child, name); found != 0) return found;
  }
  return 0;
}

int wait_for_program_process(const TmuxSession& session) {
  for (int tries = 0; tries < 100; ++tries) {
    // Retries for about two seconds (100 times 20 ms), as the program may not have been started
    // yet. After that it records a failure and returns 0, which callers must check before using
    // the id.
    if (const int pid = find_process(session.pane_pid(), "zelkoprg"); pid != 0) return pid;
    std::this_thread::sleep_for(20ms);
  }
  ADD_FAILURE() << "zelkoprg does not run in the pane";
  return 0;
}

TEST_F(CoreTerminal, WelcomeMenuYearSwitchAndGoodbye) {
  TmuxSession session(kProgram, folder.path());
  ASSERT_TRUE(session.wait_for_at(13, 15, kWelcomeRow13));
  EXPECT_EQ(session.text_at(14, 15, static_cast<int>(kWelcomeRow14.size())), kWelcomeRow14);
  EXPECT_EQ(session.text_at(16, 15, 55), kWelcomeRow16);

  session.send_text("x");
  ASSERT_TRUE(session.wait_for_at(1, 1, kMenuBar));
  EXPECT_EQ(session.line(2), kMenuWords);
  EXPECT_EQ(session.text_at(19, 1, 22), " File in use   : 1990 ");
  EXPECT_EQ(session.text_at(20, 1, 27), " Registered to : Ann Putter");
  // With a timeout of 0ms the banner has to be there already, as it belongs to the same menu
  // screen.
  EXPECT_TRUE(session.wait_for_at(11, 47, "█▀▀▀▀█   █▐▐▐█  █      ██████  ", 0ms));

  // The marquee moves and the clock runs.
  const std::string first_window = marquee_window(session);
  const std::string first_clock = session.text_at(18, 30, 32);
  EXPECT_EQ(first_clock.substr(0, 23), "The present time is :  ");
  // Waits for the old clock text to vanish instead of sleeping for a fixed time.
  ASSERT_TRUE(session.wait_until_gone(first_clock, 3s));
  const std::string later_window = marquee_window(session);
  // A marquee round takes at least 57 steps of 80 ms, about 4.5 seconds, so within the 3 second
  // wait it cannot have come round to the same window.
  EXPECT_NE(later_window, first_window);
  EXPECT_NE(kMarqueeText.find(later_window), std::string::npos) << later_window;

  // A function key is a key not offered: the menu stays.
  session.send_key("F1");
  EXPECT_TRUE(session.wait_for_at(1, 1, kMenuBar));

  session.send_text("s");
  ASSERT_TRUE(session.wait_for_at(2, 42, " Enter year you wish to use : "));
  session.send_text("é");  // code page 437 code 130, echoed as itself
  ASSERT_TRUE(session.wait_for_at(3, 64, "é"));
  session.send_key("BSpace");
  // Five digits and one Backspace leave 1996. The blank after it in the expected text shows that
  // the fifth digit was erased from the screen as well.
  session.send_text("19966");
  session.send_key("BSpace");
  ASSERT_TRUE(session.wait_for_at(3, 64, "1996 "));
  session.send_key("Enter");
  ASSERT_TRUE(session.wait_for_at(4, 63, "  OK !  "));
  ASSERT_TRUE(session.wait_for_at(19, 1, " File in use   : 1996 "));
  EXPECT_TRUE(session.wait_for_at(1, 1, kMenuBar));
  EXPECT_EQ(file_bytes(folder.path() / "YEAR.CFG"), "1996");
  ASSERT_TRUE(std::filesystem::exists(folder.path() / "1996.GLF"));
  // Switching to a year without a file creates one that holds no records, hence zero bytes.
  EXPECT_EQ(std::filesystem::file_size(folder.path() / "1996.GLF"), 0u);

  session.send_text("q");
  ASSERT_TRUE(session.wait_for_at(2, 53, " Thanks for using ....."));
  EXPECT_EQ(session.text_at(4, 53, 16), " ZELKO GOLFER ! ");
  // The goodbye line follows the pause of the thanks box, so it gets a longer timeout.
  ASSERT_TRUE(session.wait_for_at(2, 5, " Goodbye ! and Good Golfing ! ", 6s));
  EXPECT_EQ(session.wait_exit(6s), 0);

  // The goodbye line stays on the terminal's own screen, which is usable again.
  EXPECT_EQ(session.text_at(2, 5, 30), " Goodbye ! and Good Golfing ! ");
  // The program has left the alternate screen, so the line read above stands on the normal one.
  EXPECT_FALSE(session.alternate_screen_on());
  EXPECT_EQ(session.query("#{cursor_flag}"), "1");
  EXPECT_TRUE(terminal_is_usable(session));
}

TEST_F(CoreTerminal, ShowsTheMenuInItsColours) {
  TmuxSession session(kProgram, folder.path());
  ASSERT_TRUE(reach_main_menu(session));
  const std::string screen = session.capture_with_attributes();
  // Yellow command letters on the red bar; the File in use line on light grey.
  EXPECT_NE(screen.find("\x1b[93m(E)"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\x1b[41m"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\x1b[47m File in use"), std::string::npos) << screen;
}

TEST_F(CoreTerminal, ShowsBrightColoursAsBoldOnAnEightColourTerminalInAPlainLocale) {
  // The assignments stay outside the quotes so that the shell reads them as environment settings
  // for this one command; only the path is quoted.
  TmuxSession session("TERM=screen LC_ALL=C LANG=C " + shell_quote(kProgram), folder.path());
  ASSERT_TRUE(reach_main_menu(session));
  const std::string screen = session.capture_with_attributes();
  // Yellow is bold brown; the box characters still show.
  EXPECT_NE(screen.find("\x1b[1m"), std::string::npos) << screen;
  EXPECT_NE(screen.find("33m"), std::string::npos) << screen;
  EXPECT_EQ(session.text_at(14, 47, 7), "█▄▄▄▄▌▌");
}

TEST_F(CoreTerminal, CtrlCEndsTheProgramAndGivesTheTerminalBack) {
  TmuxSession session(kProgram, folder.path());
  ASSERT_TRUE(reach_main_menu(session));
  session.send_key("C-c");
  // A shell reports death by a signal as 128 plus its number, here 130 for SIGINT.
  EXPECT_EQ(session.wait_exit(), 128 + SIGINT);
  EXPECT_EQ(session.query("#{cursor_flag}"), "1");
  EXPECT_TRUE(terminal_is_usable(session));
}

TEST_F(CoreTerminal, TheCursorShowsOnlyDuringAnEntryAtItsEnd) {
  TmuxSession session(kProgram, folder.path());
  ASSERT_TRUE(reach_main_menu(session));
  EXPECT_EQ(session.query("#{cursor_flag}"), "0");
  session.send_text("s19");
  ASSERT_TRUE(session.wait_for_at(3, 64, "19"));
  // tmux counts from 0 and the screen from 1. "19" fills columns 64 and 65 of row 3, so the cursor
  // stands at column 66, reported as y 2 and x 65.
  EXPECT_EQ(session.query("#{cursor_flag} #{cursor_y} #{cursor_x}"), "1 2 65");
}

TEST_F(CoreTerminal, KeysTypedAheadWaitForTheirTurn) {
  TmuxSession session(kProgram, folder.path());
  ASSERT_TRUE(reach_main_menu(session));
  session.send_text("s1996\rq");  // Q arrives during the OK pause: the menu takes it
  // The limit has to cover both the OK pause and the pause of the thanks box.
  ASSERT_TRUE(session.wait_for_at(2, 5, " Goodbye ! and Good Golfing ! ", 8s));
  EXPECT_EQ(session.wait_exit(6s), 0);
  EXPECT_EQ(file_bytes(folder.path() / "YEAR.CFG"), "1996");
}

// CoreTerminal is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class StopSignal : public CoreTerminal, public ::testing::WithParamInterface<int> {};

TEST_P(StopSignal, DuringAnEntryEndsTheProgramAndGivesTheTerminalBack) {
  TmuxSession session(kProgram, folder.path());
  ASSERT_TRUE(reach_main_menu(session));
  session.send_text("s19");
  // Seeing the two digits proves that the program is inside the entry when the signal arrives.
  ASSERT_TRUE(session.wait_for_at(3, 64, "19"));
  const int program = wait_for_program_process(session);
  // This has to stop the test: kill with process id 0 would signal the test's own process group.
  ASSERT_NE(program, 0);
  ASSERT_EQ(kill(program, GetParam()), 0);
  EXPECT_EQ(session.wait_exit(), 128 + GetParam());
  // The half-typed year must not reach the file.
  EXPECT_EQ(file_bytes(folder.path() / "YEAR.CFG"), "1990");
  EXPECT_TRUE(terminal_is_usable(session));
}

INSTANTIATE_TEST_SUITE_P(TermAndHangUp, StopSignal, ::testing::Values(SIGTERM, SIGHUP));

TEST_F(CoreTerminal, AProgramFailureStillGivesTheTerminalBack) {
  // The limit keeps the abort from leaving a core file, and exec puts the program in the place of
  // the shell that set it.
  TmuxSession session("ulimit -c 0; exec " + shell_quote(kProgram), folder.path());
  ASSERT_TRUE(reach_main_menu(session));
  const int program = wait_for_program_process(session);
  ASSERT_NE(program, 0);
  ASSERT_EQ(kill(program, SIGABRT), 0);
  EXPECT_EQ(session.wait_exit(), 128 + SIGABRT);
  EXPECT_EQ(session.query("#{cursor_flag}"), "1");
  EXPECT_TRUE(terminal_is_usable(session));
}

TEST_F(CoreTerminal, ASmallWindowAsksForALargerOneAndTheScreenComesBackWhole) {
  TmuxSession session(kProgram, folder.path(), 60, 20);
  ASSERT_TRUE(session.wait_for(kTooSmall));
  session.resize(80, 25);
  ASSERT_TRUE(session.wait_for_at(13, 15, kWelcomeRow13));
  EXPECT_EQ(session.text_at(16, 15, 55), kWelcomeRow16);
  EXPECT_EQ(session.screen_text().find(kTooSmall), std::string::npos);

  session.send_text("x");
  ASSERT_TRUE(session.wait_for_at(1, 1, kMenuBar));
  // One column too few is enough to bring the message back, which tests the limit of 80 exactly.
  session.resize(79, 25);
  ASSERT_TRUE(session.wait_for(kTooSmall));
  session.resize(100, 30);  // a larger window: the screen stands at the top left
  ASSERT_TRUE(session.wait_for_at(1, 1, kMenuBar));
  // The window is now 100 columns wide, so only the first 80 are compared with the menu row.
  EXPECT_EQ(session.line(2).substr(0, 80), kMenuWords);
  EXPECT_EQ(session.text_at(19, 1, 22), " File in use   : 1990 ");
  EXPECT_TRUE(session.wait_for_at(11, 47, "█▀▀▀▀█   █▐▐▐█  █      ██████  ", 0ms));
  EXPECT_EQ(session.screen_text().find(kTooSmall), std::string::npos);
}

}  // namespace
}  // namespace zelko::testing
