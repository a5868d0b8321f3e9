#pragma once

#include <span>

#include "base/failure.h"
#include "data/data_file_error.h"
#include "terminal/text_screen.h"

namespace zelko {

enum class RecoveryAnswer { Retry, Abandon };

// The error box a failure of the data folder's files shows: the one place where the keeper
// judges a DataFileError. A file missing is FILE NOT FOUND; a full disk (or a file grown to
// the system's limit) DISK IS FULL; no medium or an I/O error DISK IS NOT READY (tried again);
// a read-only medium DISK IS READ-ONLY; everything else UNSPECIFIED ERROR.
FailureKind failure_kind_of(const DataFileError& error);

// One row of the table from a fault to its box; a System fault is judged by its error number.
struct FaultKindRow {
  FileFault fault;
  FailureKind kind;
};
std::span<const FaultKindRow> fault_kind_table();
FailureKind failure_kind_for_errno(int error_number);

// Runs op with each DataFileError it throws turned into the Failure of its kind.
template <class Op>
auto with_failure_kinds(Op& op) -> decltype(op()) {
  try {
    return op();
  } catch (const DataFileError& error) {
    throw Failure(failure_kind_of(error), error.what());
  }
}

// Whether the golfer can put the failure right and have the operation carried out again.
RecoveryAnswer answer_for(FailureKind kind);

// Draws the blinking error box with its steady shadow for the kind.
void show_error_box(TextScreen& screen, FailureKind kind);

// Shows the box, rings the bell, waits for a key, clears the screen to black and answers.
RecoveryAnswer report_failure(TextScreen& screen, FailureKind kind);

// The one place failures end up: retryable failures return (so the operation runs
// again), all others unwind the action with AbandonAction after the box.
class ErrorRecovery : public FailureHandler {
 public:
  explicit ErrorRecovery(TextScreen& screen) : screen_(screen) {}
  void handle(FailureKind kind) override;

  // Runs op through the recovery: every failure it reports is shown and retried or
  // abandoned.
  template <class Op>
  auto attempt(Op&& op) -> decltype(op()) {
    return retry_through(this, [&]() -> decltype(op()) { return with_failure_kinds(op); });
  }

 private:
  TextScreen& screen_;
};

}  // namespace zelko
