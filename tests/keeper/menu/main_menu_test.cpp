/*
 * Runs the welcome box, main menu, marquee, goodbye and start-up against a console scripted by the
 * test. A test queues keys on the Harness or hooks on_pause and on_read_key, calls the keeper
 * function, then reads the screen back with text (row, first column, width) and colours (row,
 * first and last column, foreground, background). Pauses are numbered from 1, and the hook runs
 * before the pause looks for a key, so a key queued there ends that same pause. Hooks must be set
 * before the call, which returns once the scripted keys have led it to its end.
 */
#include "keeper/menu/main_menu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/read_only_mount.h"

namespace zelko {
namespace {

using testing::every_hole;
using testing::file_bytes;
using testing::Harness;
using testing::make_round;
using testing::ReadOnlyMount;
using testing::write_bytes;
using testing::write_records;

TEST(WelcomeBoxTest, GreetsTheOwnerWithTheYearInUse) {
  Harness h;
  h.use_year("1991");
  h.keys("e");
  show_welcome_box(h.keeper);
  EXPECT_EQ(h.text(13, 15, 55), " Hello Ann Putter !  Your program is ready to          ");
  EXPECT_TRUE(h.colours(13, 15, 69, 15, 1));
  EXPECT_EQ(h.text(14, 15, 55), " use for the 1991 golf season .                        ");
  EXPECT_TRUE(h.colours(14, 15, 69, 15, 1));
  EXPECT_EQ(h.text(15, 15, 55), " Use Menu selection (S) to switch to another year .    ");
  // The line has three colour runs: " Use Menu selection " fills columns 15 to 34, "(S)" 35 to 37
  // in its own colour, and the rest runs to column 69.
  EXPECT_TRUE(h.colours(15, 15, 34, 1, 7));
  EXPECT_TRUE(h.colours(15, 35, 37, 6, 7));
  EXPECT_TRUE(h.colours(15, 38, 69, 1, 7));
  EXPECT_EQ(h.text(16, 15, 55), "            Press any key to continue !                ");
  EXPECT_TRUE(h.colours(16, 15, 69, 1, 7));
  EXPECT_TRUE(h.colours(20, 18, 19, 8, 0));
  EXPECT_TRUE(h.colours(21, 15, 16, 8, 0));
  EXPECT_TRUE(h.colours(23, 10, 11, 8, 0));
  EXPECT_TRUE(h.colours(1, 1, 80, 1, 0));
  EXPECT_TRUE(h.colours(25, 1, 80, 1, 0));
  // The box takes the key it waited for out of the queue, so that key cannot reach the menu as a
  // choice.
  EXPECT_FALSE(h.console.has_keys());
}

TEST(WelcomeBoxTest, ConfiguredGolferOfTwentyCharactersStaysInsideTheBox) {
  Harness h;
  h.use_config_text(testing::kThreeCourseToml);
  h.use_year("1991");
  h.keys("e");
  show_welcome_box(h.keeper);
  // 7 + 20 + 28 columns: the blanks after "ready to" give way to the name
  EXPECT_EQ(h.text(13, 15, 56), " Hello Maximilian Okonkwo-B !  Your program is ready to ");
  EXPECT_TRUE(h.colours(13, 15, 69, 15, 1));
  // Column 70 is the first one right of the box; a name written one column too far would change
  // its colours.
  EXPECT_TRUE(h.colours(13, 70, 80, 1, 0));

  draw_main_menu(h.keeper);
  // The label takes 17 columns and the name 20, so 43 blanks fill the row to 80.
  EXPECT_EQ(h.row(20), " Registered to : Maximilian Okonkwo-B" + std::string(43, ' '));
}

TEST(MainMenuTest, DrawsBarsBannerAndStatusRows) {
  Harness h;
  h.use_year("1991");
  draw_main_menu(h.keeper);
  EXPECT_EQ(h.row(1),
            " (E)nter       (V)iew       (P)rint        (S)witch      (D)elete       (Q)uit  ");
  // These are the columns of the opening brackets. A bracketed letter is three wide, so (E) covers
  // columns 2 to 4.
  for (int col : {2, 16, 29, 44, 58, 73}) EXPECT_TRUE(h.colours(1, col, col + 2, 14, 4)) << col;
  EXPECT_TRUE(h.colours(1, 5, 15, 7, 4));
  EXPECT_TRUE(h.colours(1, 80, 80, 1, 4));
  EXPECT_EQ(h.row(2),
            "  Scores        Scores       YTD Report     Years         Scores         to DOS ");
  EXPECT_TRUE(h.colours(2, 1, 80, 14, 3));
  EXPECT_EQ(h.text(11, 47, 31), "█▀▀▀▀█   █▐▐▐█  █      ██████  ");
  EXPECT_EQ(h.text(12, 47, 26), "█        █   █  █      █  ");
  EXPECT_EQ(h.text(13, 47, 28), "█  ▀▀▀▀  █   █  █      █▐▐▐ ");
  EXPECT_EQ(h.text(14, 47, 28), "█▄▄▄▄▌▌  █▐▐▐█  █▐▐▐▐  █    ");
  for (int row = 11; row <= 14; ++row) {
    EXPECT_TRUE(h.colours(row, 1, 80, 15, 1)) << row;
    EXPECT_EQ(h.text(row, 1, 4), "    ");
    EXPECT_EQ(h.text(row, 42, 5), "     ");  // the product word stays in columns 5 to 41
  }
  // Two cells that must not be blank pin the product word to its outer columns, 5 on the top row
  // and 41 on the bottom row, without fixing the shape of its letters.
  EXPECT_NE(h.text(11, 5, 1), " ");
  EXPECT_NE(h.text(14, 41, 1), " ");
  EXPECT_EQ(h.row(18), " Today's date  : 06-15-1991" + std::string(53, ' '));
  EXPECT_TRUE(h.colours(18, 1, 80, 1, 3));
  EXPECT_EQ(h.row(19), " File in use   : 1991 " + std::string(58, ' '));
  EXPECT_TRUE(h.colours(19, 1, 80, 1, 7));
  EXPECT_EQ(h.row(20), " Registered to : Ann Putter" + std::string(53, ' '));
  EXPECT_TRUE(h.colours(20, 1, 80, 1, 3));
  EXPECT_TRUE(h.colours(25, 1, 80, 15, 1));
}

TEST(MarqueeTest, ScrollsThroughFiftySevenWindowsAndStartsAgain) {
  Harness h;
  h.use_year("1991");
  draw_main_menu(h.keeper);
  std::vector<std::string> windows;
  std::string clock_line;
  h.console.on_pause = [&](int pause) {
    windows.push_back(h.text(16, 30, 20));
    clock_line = h.text(18, 30, 32);
    EXPECT_TRUE(h.colours(16, 30, 49, 1, 7));
    // Sixty steps are three more than one round of 57, so the last three windows show the start of
    // the second round.
    if (pause == 60) h.keys("v");
  };
  const Key key = run_marquee(h.keeper.ui);
  EXPECT_TRUE(key.is('V'));
  // Stops the test here on a wrong count, since the checks below index the vector up to 58.
  ASSERT_EQ(windows.size(), 60u);
  EXPECT_EQ(windows[0], "Welcome to Zelko Gol");
  EXPECT_EQ(windows[1], "elcome to Zelko Golf");
  EXPECT_EQ(windows[24], " Press E,V,P,S,D, or");
  EXPECT_EQ(windows[25], "Press E,V,P,S,D, or ");
  // The text repeats after 58 characters, yet a round has 57 windows. Window 56 starts on the two
  // blanks before the next "Welcome" and window 57 already on its W, so the view with a single
  // leading blank is skipped.
  EXPECT_EQ(windows[56], "  Welcome to Zelko G");
  EXPECT_EQ(windows[57], "Welcome to Zelko Gol");
  EXPECT_EQ(windows[58], "elcome to Zelko Golf");
  EXPECT_EQ(clock_line, "The present time is :  10:30:00 ");
  EXPECT_TRUE(h.colours(18, 30, 61, 1, 3));
  // The marquee wipes its own row when a key ends it, while the clock line keeps its colours.
  EXPECT_EQ(h.text(16, 30, 30), std::string(30, ' '));
  EXPECT_TRUE(h.colours(16, 30, 59, 1, 1));
}

TEST(MarqueeTest, SleepsBetweenStepsAtAReadablePace) {
  Harness h;
  h.use_year("1991");
  h.console.on_pause = [&](int pause) {
    if (pause == 8) h.keys("q");
  };
  run_marquee(h.keeper.ui);
  EXPECT_EQ(h.console.pauses(), 8);
  // The key arrives in the eighth pause and cuts it to nothing, so seven full steps are counted
  // although eight pauses were begun.
  EXPECT_EQ(h.console.paused_time().count(), 7 * kMarqueeStep.count());
  EXPECT_GE(kMarqueeStep.count(), 80);
  EXPECT_LE(kMarqueeStep.count(), 200);
}

class MenuKeyTest : public ::testing::TestWithParam<Key> {};

TEST_P(MenuKeyTest, KeyNotOfferedRingsTheBellAndRedrawsTheMenu) {
  Harness h;
  h.use_year("1991");
  std::vector<std::string> windows;
  h.console.on_pause = [&](int pause) {
    windows.push_back(h.text(16, 30, 20));
    // The third window is recorded first, then the key is pressed. The loop should ring, redraw
    // and start a new marquee, whose first window is recorded at pause 4.
    if (pause == 3) h.console.press(GetParam());
    if (pause == 5) h.keys("q");
  };
  main_menu_loop(h.keeper, MenuActions{});
  EXPECT_EQ(h.console.beeps(), 1);
  // A lower bound is enough here, because the hook also records a window at any pause that follows
  // the q.
  ASSERT_GE(windows.size(), 5u);
  EXPECT_EQ(windows[2], "lcome to Zelko Golf ");
  EXPECT_EQ(windows[3], "Welcome to Zelko Gol");  // the marquee starts again from the beginning
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuKeyTest,
                         ::testing::Values(Key::character('x'), Key::character('1'),
                                           Key(Key::kEnter), Key::special(1), Key::special(60)));

TEST(MainMenuTest, LowerCaseKeysDispatchAndEveryActionComesBackToTheMenu) {
  Harness h;
  h.use_year("1991");
  std::string ran;
  MenuActions actions;
  actions.enter_scores = [&](Keeper&) { ran += 'E'; };
  actions.view_scores = [&](Keeper&) { ran += 'V'; };
  actions.report_menu = [&](Keeper&) { ran += 'P'; };
  actions.delete_scores = [&](Keeper&) { ran += 'D'; };
  const std::string keys = "evpdq";
  h.console.on_pause = [&](int pause) {
    // Each return to the menu starts a new marquee, and its first pause takes the next letter:
    // pause 1 gives e, pause 5 gives q. The limit matters because substr throws once its position
    // is past the end of the string, which a seventh pause would cause.
    if (pause <= 5) h.keys(keys.substr(static_cast<std::size_t>(pause - 1), 1));
  };
  main_menu_loop(h.keeper, actions);
  // Capital letters are added by the actions themselves, so this string shows both which actions
  // ran and in what order. Q adds nothing to it.
  EXPECT_EQ(ran, "EVPD");
  EXPECT_EQ(h.console.beeps(), 0);
}

TEST(GoodbyeTest, ThanksThenSaysGoodbyeOnABlackScreen) {
  Harness h;
  h.use_year("1991");
  draw_main_menu(h.keeper);
  bool seen_thanks = false;
  h.console.on_pause = [&](int pause) {
    // The thanks box has to be read during the first pause; by the time say_goodbye returns, the
    // screen has been blackened.
    if (pause != 1) return;
    seen_thanks = true;
    const std::string rule = "══════════════════════════";  // columns 53 to 78
    EXPECT_EQ(h.text(1, 51, 30), " ╔" + rule + "╗ ");
    EXPECT_EQ(h.text(2, 52, 28), "║ Thanks for using ....." + std::string(3, ' ') + "║");
    EXPECT_EQ(h.text(3, 52, 28), "║" + std::string(26, ' ') + "║");
    EXPECT_EQ(h.text(4, 52, 28), "║ ZELKO GOLFER ! " + std::string(10, ' ') + "║");
    EXPECT_EQ(h.text(5, 51, 30), " ╚" + rule + "╝ ");
    EXPECT_TRUE(h.colours(1, 51, 80, 14, 4));
    // The flag is expected on the 23 characters of the text, columns 53 to 75, and the padding up
    // to column 78 is checked without it.
    EXPECT_TRUE(h.colours(2, 53, 75, 14, 4, true));
    EXPECT_TRUE(h.colours(2, 76, 78, 14, 4));
    EXPECT_TRUE(h.colours(4, 53, 68, 14, 4, true));
    // The menu bar is still visible left of the box, so the box is drawn over the menu and not on
    // a cleared screen.
    EXPECT_EQ(h.text(1, 2, 3), "(E)");
  };
  say_goodbye(h.keeper);
  // Without this check the test would pass even if the hook, and the expectations inside it, had
  // never run.
  EXPECT_TRUE(seen_thanks);
  EXPECT_EQ(h.console.pauses(), 2);
  EXPECT_EQ(h.console.paused_time().count(), 5000);
  EXPECT_EQ(h.text(2, 5, 30), " Goodbye ! and Good Golfing ! ");
  EXPECT_TRUE(h.colours(2, 5, 34, 15, 1));
  EXPECT_TRUE(h.colours(1, 1, 80, 0, 0));
  EXPECT_TRUE(h.colours(2, 35, 80, 0, 0));
  EXPECT_FALSE(h.keeper.data.year_file.is_open());
}

TEST(GoodbyeTest, KeyDuringAPauseShortensIt) {
  Harness h;
  h.use_year("1991");
  h.keys("x");
  say_goodbye(h.keeper);
  // One waiting key brings both pauses to zero, since a pause that is cut short leaves the key in
  // the queue.
  EXPECT_EQ(h.console.paused_time().count(), 0);
}

TEST(StartUpTest, FirstStartTakesTheCalendarYearAndTheWelcomeKeyIsNoChoice) {
  Harness h("03-02-2026");
  // Had this q also counted as a menu choice, the marquee would have ended before its second step
  // and the pause count below would be lower than 4.
  h.keys("q");  // answers the welcome box only
  h.console.on_pause = [&](int pause) {
    if (pause == 2) h.keys("Q");
  };
  run_score_keeper(h.keeper, MenuActions{});
  EXPECT_EQ(file_bytes(h.folder.path() / "YEAR.CFG"), "2026");
  EXPECT_TRUE(std::filesystem::exists(h.folder.path() / "2026.GLF"));
  EXPECT_EQ(h.console.pauses(), 4);  // two marquee steps, then the two goodbye pauses
}

TEST(StartUpTest, YearTextThatIsNotFourDigitsIsReplaced) {
  for (const std::string& stored :
       {std::string(), std::string(4, '\0'), std::string("19a5"), std::string("+199")}) {
    Harness h("03-02-2026");
    testing::write_bytes(h.folder.path() / "YEAR.CFG", stored);
    read_year_in_use(h.keeper);
    EXPECT_EQ(h.keeper.data.year_in_use, "2026") << stored;
  }
}

TEST(StartUpTest, WelcomeBoxShowsTheStoredYearAndTheMenuItsFile) {
  Harness h("03-02-2026");
  // The stored year differs from the calendar year 2026, so the test can tell which of the two the
  // menu and the data file follow.
  testing::write_bytes(h.folder.path() / "YEAR.CFG", "1995");
  h.keys(" ");
  std::string file_line;
  h.console.on_pause = [&](int pause) {
    if (pause != 1) return;
    file_line = h.text(19, 1, 22);
    h.keys("q");
  };
  run_score_keeper(h.keeper, MenuActions{});
  EXPECT_EQ(file_line, " File in use   : 1995 ");
  EXPECT_TRUE(std::filesystem::exists(h.folder.path() / "1995.GLF"));
}

// The box line 3 and the File in use line as shown at each key read and marquee step.
struct SeenScreens {
  std::vector<std::string> boxes;
  std::vector<std::string> file_lines;
};

TEST(StartUpTest, CalendarYearThatCannotBeStoredIsStillTheYearInUse) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP();
  Harness h("03-02-2026");
  // On Linux, /dev/full can be opened but fails each write as if the disk had no space left, which
  // lets the test reach the failure without filling a real disk.
  std::filesystem::create_symlink("/dev/full", h.folder.path() / "YEAR.CFG");
  SeenScreens seen;
  h.console.on_read_key = [&](const ScreenGrid&) { seen.boxes.push_back(h.error_box_message()); };
  h.keys("x");  // answers the box
  h.console.on_pause = [&](int pause) {
    seen.file_lines.push_back(h.text(19, 1, 22));
    if (pause == 1) h.keys("q");
  };
  run_score_keeper(h.keeper, MenuActions{});
  // The hook runs when a box waits for a key and not for the marquee's own key checks. A welcome
  // box would therefore have added a second entry.
  ASSERT_EQ(seen.boxes.size(), 1u);  // the welcome box was left out after the failure
  EXPECT_EQ(seen.boxes[0], "      **  DISK IS FULL  **     ");
  ASSERT_FALSE(seen.file_lines.empty());
  EXPECT_EQ(seen.file_lines[0], " File in use   : 2026 ");
}

TEST(StartUpTest, UnreadableYearConfigNamesNoDataFile) {
  Harness h("03-02-2026");
  // A directory in place of the file makes the name exist while its content cannot be read as a
  // file.
  std::filesystem::create_directory(h.folder.path() / "YEAR.CFG");
  SeenScreens seen;
  h.console.on_read_key = [&](const ScreenGrid&) { seen.boxes.push_back(h.error_box_message()); };
  MenuActions actions;
  actions.view_scores = [](Keeper& p) { reopen_year_file(p); };
  h.keys("x");  // answers the first box
  // At the menu, v runs the view action, whose reopening fails and shows a box; x answers that
  // box.
  h.keys_at_menu_then_quit("vx");
  run_score_keeper(h.keeper, actions);
  ASSERT_EQ(seen.boxes.size(), 2u);
  EXPECT_EQ(seen.boxes[0], "   **  UNSPECIFIED ERROR **    ");
  EXPECT_EQ(seen.boxes[1], "      ** FILE NOT FOUND **     ");
  // The data file is named after the year, so an empty year would leave the bare extension as the
  // name. No such file may be created.
  EXPECT_FALSE(std::filesystem::exists(h.folder.path() / ".GLF"));
}

TEST(StartUpTest, AYearFileThatIsAFifoIsRefusedWithTheBoxInsteadOfAWait) {
  Harness h("03-02-2026");
  write_bytes(h.folder.path() / "YEAR.CFG", "1990");
  // Opening a FIFO for reading normally blocks until a writer appears, so a plain open would hang
  // this test instead of failing it.
  ASSERT_EQ(::mkfifo((h.folder.path() / "1990.GLF").c_str(), 0644), 0);
  std::vector<std::string> boxes;
  h.console.on_read_key = [&](const ScreenGrid&) { boxes.push_back(h.error_box_message()); };
  MenuActions actions;
  actions.view_scores = [](Keeper& p) { reopen_year_file(p); };
  h.keys("xx");  // the welcome box, then the box of the failed opening
  h.keys_at_menu_then_quit("vx");
  run_score_keeper(h.keeper, actions);
  // The failure shows up twice, at start-up and again when v reopens the file. Counting is used
  // because the hook also records an entry while the welcome box waits.
  EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "   **  UNSPECIFIED ERROR **    "), 2);
  EXPECT_FALSE(h.keeper.data.year_file.is_open());
}

TEST(StartUpTest, DamagedYearConfigIsKeptAsYearCfgBadBeforeTheCalendarYearIsWritten) {
  for (const std::string& stored :
       {std::string("19a5\n"), std::string(4, '\0'), std::string("+1995 and more")}) {
    Harness h("03-02-2026");
    write_bytes(h.folder.path() / "YEAR.CFG", stored);
    read_year_in_use(h.keeper);
    // The copy has to match byte for byte, including what follows the first four characters, as in
    // "+1995 and more".
    EXPECT_EQ(file_bytes(h.folder.path() / "YEAR.CFG.bad"), stored);
    EXPECT_EQ(file_bytes(h.folder.path() / "YEAR.CFG").substr(0, 4), "2026");
  }
  // A missing file and an empty one are handled alike: the calendar year is written and no .bad
  // file appears.
  for (const bool present : {false, true}) {  // a first start: nothing to keep
    Harness h("03-02-2026");
    if (present) write_bytes(h.folder.path() / "YEAR.CFG", "");
    read_year_in_use(h.keeper);
    EXPECT_FALSE(std::filesystem::exists(h.folder.path() / "YEAR.CFG.bad"));
    EXPECT_EQ(file_bytes(h.folder.path() / "YEAR.CFG"), "2026");
  }
}

TEST(StartUpTest, ReadOnlyFolderReachesTheMenuAndAWriteGoesBackToIt) {
  Harness h("03-02-2026");
  write_bytes(h.folder.path() / "YEAR.CFG", "1990");
  write_records(h.folder.path() / "1990.GLF", {make_round(1, 1, every_hole(4))});
  // The files must be written before this mount. Being declared after the harness, the mount is
  // also destroyed before it and its folder.
  const ReadOnlyMount read_only(h.folder.path());
  if (!read_only.mounted()) GTEST_SKIP() << "no right to mount a read-only folder";

  std::vector<std::string> boxes;
  h.console.on_read_key = [&](const ScreenGrid&) { boxes.push_back(h.error_box_message()); };
  // Starts at a value no stored round has here, so an action that never ran cannot look like a
  // successful read.
  int round_seen = -1;
  MenuActions actions;
  actions.view_scores = [&](Keeper& p) {
    reopen_year_file(p);
    round_seen = read_record(p, 1).round_number;
  };
  h.keys("x");  // the welcome box
  h.console.on_pause = [&](int pause) {
    // The view comes first to show that reading still works; the switch at the next pause is what
    // needs to write.
    if (pause == 1) h.keys("v");
    if (pause == 2) h.keys("s1995\rx");  // a year switch writes YEAR.CFG; x answers the box
    if (pause == 4) h.keys("q");
  };
  run_score_keeper(h.keeper, actions);
  EXPECT_EQ(round_seen, 1);
  EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "   **  DISK IS READ-ONLY  **   "), 1);
  EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "   **  DISK IS NOT READY **    "), 0);
  // A year that could not be stored is not taken into use either, so memory and YEAR.CFG both stay
  // at 1990.
  EXPECT_EQ(h.keeper.data.year_in_use, "1990");
  EXPECT_EQ(file_bytes(h.folder.path() / "YEAR.CFG"), "1990");
}

}  // namespace
}  // namespace zelko
