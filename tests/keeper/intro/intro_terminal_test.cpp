// zelkoinf on a real terminal (tmux): the pages, then the score keeper in its place.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/files.h"
#include "tests/support/tmux_session.h"

namespace zelko::testing {
namespace {

namespace fs = std::filesystem;

// A text of each page that only that page shows, in page order.
const char* const kPageMarks[] = {
    "I HOPE YOU ENJOY ZELKO GOLFER !",
    "The ZELKO GOLFER program is easy to use.",
    "The MAIN MENU Display will give you (6) options.",
    "When you have entered all (18) holes you will have (2) options.",
    "( Hit any key to START ZELKO GOLFER ! )",
};

const char* const kWelcome = "Your program is ready to";

void make_runnable(const fs::path& file) {
  fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add);
}

bool wait_for_file(const fs::path& file) {
  for (int i = 0; i < 100; ++i) {
    if (fs::exists(file)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

class IntroTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(bin);
    fs::create_directories(data);
    write_bytes(data / "YEAR.CFG", "1991");
    fs::copy_file(ZELKOINF_PATH, bin / "zelkoinf");
  }

  // zelkoinf from the program folder, run in the data folder with this search path.
  std::string command(const std::string& search_path) const {
    return "PATH=" + shell_quote(search_path) + " exec " + shell_quote((bin / "zelkoinf").string());
  }

  // Presses one key on each page, once the page shows.
  static bool page_through(TmuxSession& session) {
    for (const char* mark : kPageMarks) {
      if (!session.wait_for(mark)) return false;
      session.send_text("x");
    }
    return true;
  }

  TempFolder temp;
  const fs::path bin = temp.path() / "bin";
  const fs::path data = temp.path() / "data";
};

TEST_F(IntroTerminalTest, FiveKeysLeadToTheWelcomeBoxOfTheScoreKeeper) {
  fs::copy_file(ZELKOPRG_PATH, bin / "zelkoprg");
  TmuxSession session(command("/usr/bin:/bin"), data);

  ASSERT_TRUE(session.wait_for(kPageMarks[0]));
  EXPECT_EQ(session.line(1), std::string(80, ' '));
  EXPECT_EQ(session.text_at(2, 1, 4), " ╔══");
  EXPECT_EQ(session.text_at(2, 77, 4), "═╗  ");
  EXPECT_EQ(session.text_at(24, 1, 3), " ╚═");
  EXPECT_EQ(session.line(25), std::string(80, ' '));

  ASSERT_TRUE(page_through(session));
  ASSERT_TRUE(session.wait_for(kWelcome));
  EXPECT_TRUE(session.wait_until_gone(kPageMarks[4]));
  // The score keeper took the introduction program's place: no zelkoinf is left.
  EXPECT_TRUE(some_process_runs(bin / "zelkoprg"));
  EXPECT_FALSE(some_process_runs(bin / "zelkoinf"));
  EXPECT_TRUE(session.is_running());
}

// A stand-in score keeper that draws nothing: page 5 stays on the screen, and the terminal
// has its ordinary line modes back, as a program started from the shell finds it.
TEST_F(IntroTerminalTest, PageFiveStaysUntilTheScoreKeeperDraws) {
  const fs::path modes = data / "modes.txt";
  write_bytes(bin / "zelkoprg",
              "#!/bin/sh\nstty -a > modes.tmp 2>&1\nmv modes.tmp modes.txt\nsleep 30\n");
  make_runnable(bin / "zelkoprg");
  TmuxSession session(command("/usr/bin:/bin"), data);

  ASSERT_TRUE(page_through(session));
  ASSERT_TRUE(wait_for_file(modes));
  EXPECT_EQ(session.text_at(23, 39, 39), "( Hit any key to START ZELKO GOLFER ! )")
      << session.dump();
  EXPECT_EQ(session.text_at(24, 1, 4), " ╚══");

  std::istringstream words(file_bytes(modes));
  std::string word;
  bool canonical = false;
  bool echo = false;
  while (words >> word) {
    if (!word.empty() && word.back() == ';') word.pop_back();
    if (word == "icanon") canonical = true;
    if (word == "echo") echo = true;
  }
  EXPECT_TRUE(canonical) << file_bytes(modes);
  EXPECT_TRUE(echo) << file_bytes(modes);
}

// zelkoinf alone: the score keeper is neither beside it nor on the search path. A program
// of that name in the data folder is never run, even with "." on the search path.
TEST_F(IntroTerminalTest, MissingScoreKeeperEndsWithOneErrorLine) {
  write_bytes(data / "zelkoprg", "#!/bin/sh\necho ran > decoy.txt\n");
  make_runnable(data / "zelkoprg");
  TmuxSession session(command("/usr/bin:/bin:.:"), data);

  ASSERT_TRUE(page_through(session));
  ASSERT_TRUE(session.wait_for("zelkoinf: cannot start zelkoprg: No such file or directory"));
  const std::optional<int> status = session.wait_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(*status, 0);
  EXPECT_FALSE(session.alternate_screen_on());
  EXPECT_FALSE(fs::exists(data / "decoy.txt"));
}

}  // namespace
}  // namespace zelko::testing
