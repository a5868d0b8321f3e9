#pragma once

#include "data/failure.h"
#include "screen/text_screen.h"

namespace zelko {

enum class RecoveryAnswer { Retry, Abandon };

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
    return retry_through(this, std::forward<Op>(op));
  }

 private:
  TextScreen& screen_;
};

}  // namespace zelko
