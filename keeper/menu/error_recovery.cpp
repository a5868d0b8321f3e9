/*
 * Turns a failure into a kind, shows that kind's box and decides whether the operation runs again.
 * A DataFileError is mapped through one of two tables: by error number when the system reported
 * it, by fault otherwise. The kind then selects both the wording of the box and the answer. The
 * handler returns for a retry and throws AbandonAction for the rest, so its caller reads a normal
 * return as permission to repeat the operation.
 */
#include "keeper/menu/error_recovery.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include "data/cp437.h"

namespace zelko {
namespace {

// Each text is padded to 31 characters, the full width of the box. A shorter one would leave old
// screen content showing at the right edge.
struct BoxLines {
  const char* line3;
  const char* line4;
  const char* line5;
};

BoxLines lines_for(FailureKind kind) {
  switch (kind) {
    case FailureKind::PrinterOff:
      return {"      ** PRINTER NOT ON **     ", "  Please turn on your printer  ",
              "     Hit any key to continue   "};
    case FailureKind::OutOfMemory:
      return {"      ** OUT OF MEMORY **      ", "    Please eliminate any TSR   ",
              "    programs and try again !   "};
    case FailureKind::PaperOut:
      return {"      ** OUT OF PAPER  **      ", "    Please refill your printer ",
              "  and press any key to continue"};
    case FailureKind::FileNotFound:
      return {"      ** FILE NOT FOUND **     ", "  One or more of the required  ",
              "  data files cannot be found.  "};
    case FailureKind::DiskFull:
      return {"      **  DISK IS FULL  **     ", "  The disk you are writing to  ",
              "            is full.           "};
    case FailureKind::DriveNotReady:
      return {"   **  DISK IS NOT READY **    ", "  The disk you are writing to  ",
              "        is not available.      "};
    case FailureKind::ReadOnlyDisk:
      return {"   **  DISK IS READ-ONLY  **   ", "  The disk you are writing to  ",
              "       can only be read.       "};
    // Leaves the switch for the general text below. With no default label, a compiler can warn
    // when a new kind has no text of its own.
    case FailureKind::OtherFailure:
      break;
  }
  return {"   **  UNSPECIFIED ERROR **    ", "      Hit any key to return    ",
          "        to the main menu.      "};
}

// The box of a failure the system reported, by its error number; any other is UNSPECIFIED.
struct ErrnoKindRow {
  int error_number;
  FailureKind kind;
};

constexpr std::array<ErrnoKindRow, 8> kErrnoKinds = {{
    {ENOSPC, FailureKind::DiskFull},
    {EDQUOT, FailureKind::DiskFull},
    {EFBIG, FailureKind::DiskFull},
    {ENOENT, FailureKind::FileNotFound},
    {ENOMEDIUM, FailureKind::DriveNotReady},
    {EIO, FailureKind::DriveNotReady},
    // A read-only medium is not a drive that is not ready: trying again cannot help, so a
    // write there is refused with a kind of its own and the action goes back to the menu.
    {EROFS, FailureKind::ReadOnlyDisk},
    {ENOMEM, FailureKind::OutOfMemory},
}};

// The box of every other fault: the system's is judged by its error number above.
constexpr std::array<FaultKindRow, 7> kFaultKinds = {{
    {FileFault::System, FailureKind::OtherFailure},  // not used: see kErrnoKinds
    {FileFault::Missing, FailureKind::FileNotFound},
    {FileFault::NotRegularFile, FailureKind::OtherFailure},
    {FileFault::BadContent, FailureKind::OtherFailure},
    {FileFault::Locked, FailureKind::OtherFailure},
    {FileFault::RecordLimit, FailureKind::OtherFailure},
    {FileFault::NoSuchRecord, FailureKind::OtherFailure},
}};

}  // namespace

FailureKind failure_kind_for_errno(int error_number) {
  const auto row = std::find_if(
      kErrnoKinds.begin(), kErrnoKinds.end(),
      [error_number](const ErrnoKindRow& it) { return it.error_number == error_number; });
  return row != kErrnoKinds.end() ? row->kind : FailureKind::OtherFailure;
}

// The span points at a table with static storage, so it stays valid for the whole run.
std::span<const FaultKindRow> fault_kind_table() {
  return kFaultKinds;
}

FailureKind failure_kind_of(const DataFileError& error) {
  // This test has to come before the table search: the table's System row says OtherFailure, so a
  // full disk would otherwise lose its own box.
  if (error.fault() == FileFault::System) return failure_kind_for_errno(error.error_number());
  const auto row =
      std::find_if(kFaultKinds.begin(), kFaultKinds.end(),
                   [&error](const FaultKindRow& it) { return it.fault == error.fault(); });
  return row != kFaultKinds.end() ? row->kind : FailureKind::OtherFailure;
}

RecoveryAnswer answer_for(FailureKind kind) {
  switch (kind) {
    case FailureKind::PrinterOff:
    case FailureKind::PaperOut:
    case FailureKind::DriveNotReady:
      return RecoveryAnswer::Retry;
    // A kind added later is abandoned until it is listed above.
    default:
      return RecoveryAnswer::Abandon;
  }
}

void show_error_box(TextScreen& screen, FailureKind kind) {
  const std::string shade = cp437("▓");
  // The shadow lies one column right of and one row below the box, which fills rows 11 to 16 and
  // columns 25 to 55. That gives row 17 from column 26 to 56, and column 56 from row 12 to 16.
  screen.set_colour(15, 4);
  for (int col = 26; col <= 56; ++col) {
    screen.move_to(17, col);
    screen.put_line(shade);
  }
  for (int row = 12; row <= 16; ++row) {
    screen.move_to(row, 56);
    screen.put_line(shade);
  }
  const BoxLines lines = lines_for(kind);
  const std::string blanks(31, ' ');
  // The array holds bare pointers, so blanks must stay alive and unchanged until the last row is
  // drawn.
  const std::array<const char*, 6> box = {blanks.c_str(), "       *** E R R O R ***       ",
                                          lines.line3,    lines.line4,
                                          lines.line5,    blanks.c_str()};
  // 31 is the shadow's 15 with 16 added, which makes the box blink while the shadow stays steady.
  screen.set_colour(31, 4);
  for (int i = 0; i < 6; ++i) {
    screen.move_to(11 + i, 25);
    screen.put_line(box[static_cast<std::size_t>(i)]);
  }
}

RecoveryAnswer report_failure(TextScreen& screen, FailureKind kind) {
  screen.beep();
  show_error_box(screen, kind);
  screen.wait_key();
  // The screen is cleared for both answers, so an operation that is retried goes on with an empty
  // black screen and has to redraw whatever it needs.
  screen.set_colour(1, 0);
  screen.clear_screen();
  return answer_for(kind);
}

void ErrorRecovery::handle(FailureKind kind) {
  if (report_failure(screen_, kind) == RecoveryAnswer::Abandon) throw AbandonAction{};
}

}  // namespace zelko
