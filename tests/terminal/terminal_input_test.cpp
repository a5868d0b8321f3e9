// What reaches the score keeper from a real terminal (tmux): mouse reports, escape
// sequences in pieces, Ctrl-S and Ctrl-\, a window too small, an input that ends and a
// terminal that cannot place the cursor.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/tmux_session.h"

namespace zelko::testing {
namespace {

const std::string kProgram = shell_quote(ZELKOPRG_PATH);
const std::string kMenuBar =
    " (E)nter       (V)iew       (P)rint        (S)witch      (D)elete       (Q)uit ";
const std::string kYearPrompt = " Enter year you wish to use : ";
const std::string kTooSmall = "Please make the window at least 80 x 25";

class TerminalInput : public ::testing::Test {
 protected:
  TerminalInput() { write_bytes(folder.path() / "YEAR.CFG", "1990"); }

  bool reach_main_menu(TmuxSession& session) {
    if (!session.wait_for("Your program is ready to")) return false;
    session.send_text(" ");
    return session.wait_for_at(1, 1, kMenuBar);
  }

  // S and a year: the year box shows only when no key before it started an action.
  bool switch_to_year(TmuxSession& session, const std::string& year) {
    session.send_text("s");
    if (!session.wait_for_at(2, 42, kYearPrompt)) return false;
    session.send_text(year + "\r");
    return session.wait_for_at(19, 1, " File in use   : " + year + " ");
  }

  bool terminal_is_usable(TmuxSession& session) {
    session.send_text("echo usable$((40+2))\r");
    return session.wait_for("usable42");
  }

  TempFolder folder;
};

TEST_F(TerminalInput, MouseReportsAreDroppedAtTheMenuAndInAnEntry) {
  TmuxSession session(kProgram, folder.path());
  ASSERT_TRUE(reach_main_menu(session));
  session.send_text("\x1b[M Q!");  // a click: as keys it would quit
  session.send_text("\x1b[M E!");
  session.send_text("\x1b[<0;12;5M\x1b[<0;12;5m");
  session.send_text("s");
  ASSERT_TRUE(session.wait_for_at(2, 42, kYearPrompt));
  session.send_text("\x1b[<0;12;5M\x1b[M Q!");
  session.send_text("1995\r");
  ASSERT_TRUE(session.wait_for_at(19, 1, " File in use   : 1995 "));
  EXPECT_EQ(file_bytes(folder.path() / "YEAR.CFG"), "1995");
  EXPECT_TRUE(session.is_running());
}

TEST_F(TerminalInput, AnEscapeSequenceInPiecesIsOneKeyAndAltLettersAreNoLetters) {
  TmuxSession session(kProgram, folder.path());
  ASSERT_TRUE(reach_main_menu(session));
  session.send_key("Escape");
  std::this_thread::sleep_for(100ms);
  session.send_text("OD");  // the rest of cursor left: never D for Delete
  session.send_key("Escape");
  std::this_thread::sleep_for(60ms);
  session.send_text("OQ");  // the rest of F2: never Q for Quit
  session.send_text(
      "\x1bq\x1b"
      "e");  // Alt-Q and Alt-E
  std::this_thread::sleep_for(400ms);
  ASSERT_TRUE(switch_to_year(session, "1994"));
  EXPECT_TRUE(session.is_running());
}

TEST_F(TerminalInput, CtrlSDoesNotFreezeTheScreenAndFlowControlComesBack) {
  TmuxSession session(kProgram, folder.path());
  ASSERT_TRUE(reach_main_menu(session));
  session.send_key("C-s");
  ASSERT_TRUE(switch_to_year(session, "1993"));
  session.send_key("C-c");
  EXPECT_EQ(session.wait_exit(), 128 + SIGINT);
  session.send_text("stty -a | tr ' ' '\\n' | grep -x ixon && echo flow$((1+1))\r");
  EXPECT_TRUE(session.wait_for("flow2"));
}

TEST_F(TerminalInput, CtrlBackslashEndsTheProgramLikeCtrlCWithoutACoreFile) {
  TmuxSession session("ulimit -c unlimited 2>/dev/null; exec " + kProgram, folder.path());
  ASSERT_TRUE(reach_main_menu(session));
  session.send_key("C-\\");
  EXPECT_EQ(session.wait_exit(), 128 + SIGQUIT);
  EXPECT_TRUE(terminal_is_usable(session));
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_NE(entry.path().filename().string().rfind("core", 0), 0u) << entry.path();
}

TEST_F(TerminalInput, KeysTypedWhileTheWindowIsTooSmallAreDropped) {
  const std::filesystem::path year_file = folder.path() / "1990.GLF";
  write_records(year_file, {make_round(1, 1, std::vector<int>(18, 4), "05-01-1990")});
  const std::string before = file_bytes(year_file);
  TmuxSession session(kProgram, folder.path());
  ASSERT_TRUE(reach_main_menu(session));
  session.resize(60, 20);
  ASSERT_TRUE(session.wait_for(kTooSmall));
  session.send_text("d1\rn");
  session.send_text("d1\ry");
  std::this_thread::sleep_for(300ms);
  session.resize(80, 25);
  ASSERT_TRUE(session.wait_for_at(1, 1, kMenuBar));
  EXPECT_EQ(file_bytes(year_file), before);
  ASSERT_TRUE(switch_to_year(session, "1992"));
}

TEST_F(TerminalInput, TheSizeMessageWrapsAtWordsInANarrowWindow) {
  TmuxSession session(kProgram, folder.path(), 20, 10);
  ASSERT_TRUE(session.wait_for_at(1, 1, "Please make the     "));
  EXPECT_EQ(session.line(2), "window at least     ");
  EXPECT_EQ(session.line(3), "80 x 25             ");
}

TEST_F(TerminalInput, AnInputThatEndsEndsTheProgramWithAReason) {
  TmuxSession session("exec " + kProgram + " </dev/null", folder.path());
  EXPECT_EQ(session.wait_exit(5s), 1);
  EXPECT_TRUE(session.wait_for("zelkoprg: the keyboard input has ended"));
  EXPECT_TRUE(terminal_is_usable(session));
}

TEST_F(TerminalInput, ATerminalThatCannotPlaceTheCursorIsRefused) {
  TmuxSession session("TERM=dumb exec " + kProgram, folder.path());
  EXPECT_EQ(session.wait_exit(5s), 1);
  EXPECT_TRUE(session.wait_for("zelkoprg: cannot use this terminal (TERM=dumb cannot place"));
  EXPECT_EQ(file_bytes(folder.path() / "YEAR.CFG"), "1990");
}

// A locale of its own character set, made for the test (nothing is installed).
std::optional<std::filesystem::path> make_latin1_locale(const std::filesystem::path& folder) {
  const std::filesystem::path locales = folder / "locales";
  std::filesystem::create_directories(locales);
  const std::string command = "localedef -i en_US -f ISO-8859-1 " +
                              shell_quote((locales / "en_US.ISO-8859-1").string()) +
                              " >/dev/null 2>&1";
  // NOLINTNEXTLINE(cert-env33-c): the test's own command line
  if (std::system(command.c_str()) != 0) return std::nullopt;
  return locales;
}

TEST_F(TerminalInput, AnotherCharacterSetGetsFramesFromTheTerminalsLineDrawingSet) {
  TempFolder locale_folder;
  const auto locales = make_latin1_locale(locale_folder.path());
  if (!locales) GTEST_SKIP() << "no localedef for an ISO-8859-1 locale";
  TmuxSession session(
      "LOCPATH=" + shell_quote(locales->string()) + " LC_ALL=en_US.ISO-8859-1 exec " + kProgram,
      folder.path());
  ASSERT_TRUE(reach_main_menu(session));
  session.send_text("s");
  ASSERT_TRUE(session.wait_for_at(2, 42, kYearPrompt));
  // tmux's capture shows a cell of the line-drawing set as its letter there (l the upper
  // left corner, q a line, x a side, j the lower right corner) after SO, the shift to it.
  EXPECT_EQ(session.text_at(1, 41, 3), "lqq");
  EXPECT_EQ(session.text_at(3, 41, 1), "x");
  EXPECT_EQ(session.text_at(5, 72, 1), "j");
  EXPECT_NE(session.capture_with_attributes().find("\x0elqqqqqqqqqq"), std::string::npos);
  EXPECT_EQ(session.text_at(2, 42, static_cast<int>(kYearPrompt.size())), kYearPrompt);
  session.send_text("1995\r");
  ASSERT_TRUE(session.wait_for_at(19, 1, " File in use   : 1995 "));
}

TEST_F(TerminalInput, AnInputThatNeverStopsIsTakenAKeyAtATime) {
  TmuxSession session("yes q | exec " + kProgram, folder.path());
  EXPECT_EQ(session.wait_exit(15s), 0);  // q answers the welcome box, then quits
  EXPECT_TRUE(session.wait_for(" Goodbye ! and Good Golfing ! "));
}

}  // namespace
}  // namespace zelko::testing
