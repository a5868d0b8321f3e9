/*
 * Checks how a failure becomes an error box and what happens after it. A data file error is first
 * mapped to a FailureKind; the kind selects the box text and the answer, which is to retry or to
 * abandon. The printer tests show the retry path, where the failed line is sent again inside the
 * same call, and the menu tests show the other path, where the action is left and main_menu_loop
 * draws the menu again. Keys for the boxes are queued in advance or from the console's hooks.
 */
#include "keeper/menu/error_recovery.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "base/numbers.h"
#include "data/cp437.h"
#include "keeper/menu/main_menu.h"
#include "tests/support/harness.h"

namespace zelko {
namespace {

using testing::Harness;

// The box lines that vary with the kind, on screen rows 13 to 15, each 31 characters wide, and the
// answer that belongs to the kind.
struct BoxCase {
  FailureKind kind;
  const char* line3;
  const char* line4;
  const char* line5;
  RecoveryAnswer answer;
};

const BoxCase kBoxes[] = {
    {FailureKind::PrinterOff, "      ** PRINTER NOT ON **     ", "  Please turn on your printer  ",
     "     Hit any key to continue   ", RecoveryAnswer::Retry},
    {FailureKind::OutOfMemory, "      ** OUT OF MEMORY **      ", "    Please eliminate any TSR   ",
     "    programs and try again !   ", RecoveryAnswer::Abandon},
    {FailureKind::PaperOut, "      ** OUT OF PAPER  **      ", "    Please refill your printer ",
     "  and press any key to continue", RecoveryAnswer::Retry},
    {FailureKind::FileNotFound, "      ** FILE NOT FOUND **     ",
     "  One or more of the required  ", "  data files cannot be found.  ", RecoveryAnswer::Abandon},
    {FailureKind::DiskFull, "      **  DISK IS FULL  **     ", "  The disk you are writing to  ",
     "            is full.           ", RecoveryAnswer::Abandon},
    {FailureKind::DriveNotReady, "   **  DISK IS NOT READY **    ",
     "  The disk you are writing to  ", "        is not available.      ", RecoveryAnswer::Retry},
    {FailureKind::ReadOnlyDisk, "   **  DISK IS READ-ONLY  **   ",
     "  The disk you are writing to  ", "       can only be read.       ", RecoveryAnswer::Abandon},
    {FailureKind::OtherFailure, "   **  UNSPECIFIED ERROR **    ",
     "      Hit any key to return    ", "        to the main menu.      ", RecoveryAnswer::Abandon},
};

TEST(ErrorBoxTest, BlinkingBoxWithSteadyShadowForEveryKind) {
  for (const BoxCase& box : kBoxes) {
    Harness h;
    // Gives the whole screen a known colour first, so that cells the box must not touch can be
    // recognised.
    h.screen.set_colour(15, 1);
    h.screen.clear_screen();
    show_error_box(h.screen, box.kind);
    EXPECT_EQ(h.text(11, 25, 31), std::string(31, ' '));
    EXPECT_EQ(h.text(12, 25, 31), "       *** E R R O R ***       ");
    EXPECT_EQ(h.text(13, 25, 31), box.line3);
    EXPECT_EQ(h.text(14, 25, 31), box.line4);
    EXPECT_EQ(h.text(15, 25, 31), box.line5);
    EXPECT_EQ(h.text(16, 25, 31), std::string(31, ' '));
    for (int row = 11; row <= 16; ++row) EXPECT_TRUE(h.colours(row, 25, 55, 15, 4, true)) << row;
    // The shadow is the box moved one row down and one column right: the box covers rows 11 to 16
    // and columns 25 to 55, so it shows on row 17, columns 26 to 56, and on column 56 from row 12.
    EXPECT_EQ(h.text(17, 26, 31), "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓");
    EXPECT_TRUE(h.colours(17, 26, 56, 15, 4));
    for (int row = 12; row <= 16; ++row) {
      EXPECT_EQ(h.text(row, 56, 1), "▓");
      EXPECT_TRUE(h.colours(row, 56, 56, 15, 4));
    }
    // The two corners that the shadow leaves free: top right stays blank and bottom left keeps the
    // colour set before the box.
    EXPECT_EQ(h.text(11, 56, 1), " ");
    EXPECT_TRUE(h.colours(17, 25, 25, 15, 1));
    EXPECT_EQ(answer_for(box.kind), box.answer);
  }
}

TEST(ReportFailureTest, RingsWaitsForAKeyAndClearsToBlack) {
  Harness h;
  h.keys("x");
  EXPECT_EQ(report_failure(h.screen, FailureKind::DiskFull), RecoveryAnswer::Abandon);
  EXPECT_EQ(h.console.beeps(), 1);
  std::string shown_line;  // the box as shown while the key was awaited
  // shown() is read and not the screen itself, because report_failure has already cleared the
  // screen when it returns; the checks at the end see that cleared state.
  for (int col = 25; col <= 55; ++col)
    shown_line += static_cast<char>(h.console.shown().at(13, col).code);
  EXPECT_EQ(shown_line, "      **  DISK IS FULL  **     ");
  EXPECT_TRUE(h.console.shown().at(13, 25).blink);
  EXPECT_TRUE(h.colours(13, 1, 80, 1, 0));
  EXPECT_EQ(h.text(13, 25, 31), std::string(31, ' '));
}

// Two sends fail and the third succeeds, all within one lp_line call, so the action goes on as if
// nothing had happened and the line is printed once.
TEST(ErrorRecoveryTest, PrinterOffShowsTheBoxAndPrintsTheFailedLineAgain) {
  Harness h;
  h.use_year("1991");
  h.printer_sink.fail_next(FailureKind::PrinterOff, 2);
  int boxes_seen = 0;
  bool black_after_retry = false;
  MenuActions actions;
  actions.enter_scores = [&](Keeper& p) {
    h.console.on_read_key = [&](const ScreenGrid& shown) {
      // The third box line starts at column 25 with six blanks, so its first star stands on column
      // 31. Asking for blink as well tells the box from other text there.
      if (shown.at(13, 31).code == '*' && shown.at(13, 31).blink) ++boxes_seen;
    };
    p.ui.printer.lp_line("HOLE");
    // Stops the counting before the menu reads its own keys.
    h.console.on_read_key = nullptr;
    black_after_retry = h.colours(13, 1, 80, 1, 0);
  };
  h.keys_at_menu_then_quit("e12");  // the choice, then a key for each box
  main_menu_loop(h.keeper, actions);
  EXPECT_EQ(h.printer_sink.bytes(), "HOLE\r\n");
  EXPECT_EQ(h.printer_sink.failed_sends(), 2);
  EXPECT_EQ(h.console.beeps(), 2);
  EXPECT_TRUE(black_after_retry);
  EXPECT_EQ(boxes_seen, 2);
}

TEST(ErrorRecoveryTest, FullDiskAbandonsTheActionForTheMenu) {
  // On Linux a write to /dev/full fails with ENOSPC, so linking the year file to it acts as a full
  // disk. Systems without that device skip the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP();
  Harness h;
  h.use_year("1991");
  std::filesystem::remove(h.folder.path() / "YEAR.CFG");
  std::filesystem::create_symlink("/dev/full", h.folder.path() / "YEAR.CFG");
  bool went_on = false;
  int menus_drawn = 0;
  MenuActions actions;
  actions.enter_scores = [&](Keeper& p) {
    write_year_in_use(p, "1996");
    // Not reached, because the failure leaves the action at the line above.
    went_on = true;
  };
  h.console.on_pause = [&](int pause) {
    if (h.text(1, 2, 3) == "(E)" && h.text(16, 30, 7) == "Welcome") ++menus_drawn;
    // The keys are queued at the first pause: e chooses the action and x answers the box. The
    // second pause is the menu after the failure; it must still name 1991, as the change to 1996
    // was not completed.
    if (pause == 1) h.keys("ex");
    if (pause == 2) {
      EXPECT_EQ(h.text(19, 1, 22), " File in use   : 1991 ");
      h.keys("q");
    }
  };
  main_menu_loop(h.keeper, actions);
  EXPECT_FALSE(went_on);
  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_EQ(menus_drawn, 2);
}

TEST(ErrorRecoveryTest, OverflowInAnActionIsAnUnspecifiedError) {
  Harness h;
  h.use_year("1991");
  std::string line;
  h.console.on_read_key = [&](const ScreenGrid& shown) {
    // The line grows by 31 characters at each call of the hook, so the comparison below holds for
    // exactly one call.
    for (int col = 25; col <= 55; ++col) line += static_cast<char>(shown.at(13, col).code);
  };
  MenuActions actions;
  // 1E39 is beyond the single-precision range, so the conversion itself raises the failure.
  actions.view_scores = [&](Keeper&) { number_value("1E39"); };
  h.keys_at_menu_then_quit("vx");
  main_menu_loop(h.keeper, actions);
  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_EQ(line, "   **  UNSPECIFIED ERROR **    ");
}

// The keeper's one reading of a failure of the data folder's files.
TEST(ErrorRecoveryTest, EachDataFileFailureShowsTheBoxOfItsKind) {
  // The error number matters for FileFault::System; the other faults are decided by the fault
  // alone and pass 0. A spent quota and a file size limit count as a full disk, while a refused
  // permission has no box of its own.
  const struct {
    FileFault fault;
    int error_number;
    FailureKind kind;
  } cases[] = {
      {FileFault::System, ENOSPC, FailureKind::DiskFull},
      {FileFault::System, EDQUOT, FailureKind::DiskFull},
      {FileFault::System, EFBIG, FailureKind::DiskFull},
      {FileFault::System, ENOENT, FailureKind::FileNotFound},
      {FileFault::System, ENOMEDIUM, FailureKind::DriveNotReady},
      {FileFault::System, EIO, FailureKind::DriveNotReady},
      {FileFault::System, EROFS, FailureKind::ReadOnlyDisk},
      {FileFault::System, ENOMEM, FailureKind::OutOfMemory},
      {FileFault::System, EACCES, FailureKind::OtherFailure},
      {FileFault::System, ENAMETOOLONG, FailureKind::OtherFailure},
      {FileFault::Missing, 0, FailureKind::FileNotFound},
      {FileFault::NotRegularFile, 0, FailureKind::OtherFailure},
      {FileFault::RecordLimit, 0, FailureKind::OtherFailure},
      {FileFault::NoSuchRecord, 0, FailureKind::OtherFailure},
  };
  for (const auto& c : cases) {
    const DataFileError error("1990.GLF", FileOperation::Write, c.fault, c.error_number, "x");
    EXPECT_EQ(failure_kind_of(error), c.kind) << c.error_number;
  }
}

// The table from fault to box: one row for every fault, FILE NOT FOUND only for a file missing.
TEST(ErrorRecoveryTest, TheBoxTableHasOneRowForEveryFault) {
  const auto table = fault_kind_table();
  // Must stop the test on a mismatch, as the loop reads kFileFaults at the table's indexes. Rows
  // are also expected in the same order as that list.
  ASSERT_EQ(table.size(), std::size(kFileFaults));
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].fault, kFileFaults[i]) << i;
    const FailureKind expected = kFileFaults[i] == FileFault::Missing ? FailureKind::FileNotFound
                                                                      : FailureKind::OtherFailure;
    EXPECT_EQ(table[i].kind, expected) << i;
    if (kFileFaults[i] == FileFault::System) continue;  // judged by the error number
    const DataFileError error("1990.GLF", FileOperation::Read, kFileFaults[i], 0, "x");
    EXPECT_EQ(failure_kind_of(error), expected) << i;
  }
}

// The sink and the port live outside the inner block and the keeper inside it. Building the keeper
// puts its recovery into the port, and its end must take it out again, or the port would be left
// pointing at a destroyed object.
TEST(ErrorRecoveryTest, APrinterThatOutlivesTheProgramKeepsNoHandlerOfIt) {
  CapturePrinter sink;
  PrinterPort printer(sink);
  {
    ScriptedConsole console;
    TextScreen screen(console);
    FixedClock clock;
    // Declared last, so it is destroyed first, while the screen and clock it was given still
    // exist.
    const Keeper keeper(screen, printer, clock, std::filesystem::temp_directory_path());
    EXPECT_EQ(printer.failure_handler(), &keeper.ui.recovery);
  }
  EXPECT_EQ(printer.failure_handler(), nullptr);
  // With no handler set nobody can answer a box, so a single failure goes straight to the caller.
  sink.fail_next(FailureKind::PrinterOff);
  EXPECT_THROW(printer.lp_line("x"), Failure);  // to the caller, not to a recovery gone
}

}  // namespace
}  // namespace zelko
