#pragma once

#include <new>
#include <stdexcept>
#include <string>

namespace zelko {

// The kinds of run-time failure the score keeper tells the golfer about.
enum class FailureKind {
  PrinterOff,
  OutOfMemory,
  PaperOut,
  FileNotFound,
  DiskFull,
  DriveNotReady,
  ReadOnlyDisk,  // a write to a read-only medium: cannot be put right by trying again
  OtherFailure,
};

const char* failure_kind_name(FailureKind kind);

// Thrown by an operation that failed; carries the kind the error box shows.
class Failure : public std::runtime_error {
 public:
  explicit Failure(FailureKind kind, const std::string& what = {});
  FailureKind kind() const { return kind_; }

 private:
  FailureKind kind_;
};

// Thrown once the golfer has seen a failure that cannot be retried: it unwinds the
// running action back to the main-menu loop. Deliberately not a std::exception so that
// no generic handler swallows it on the way.
struct AbandonAction {};

// Decides what happens after an operation failed. Returning means "carry the operation
// out again"; throwing AbandonAction means "leave the action".
class FailureHandler {
 public:
  virtual ~FailureHandler() = default;
  virtual void handle(FailureKind kind) = 0;
};

// Runs op until it succeeds, giving every failure to the handler. Without a handler a
// failure is passed on to the caller unchanged.
template <class Op>
auto retry_through(FailureHandler* handler, Op&& op) -> decltype(op()) {
  for (;;) {
    FailureKind kind;
    try {
      return op();
    } catch (const Failure& failure) {
      if (handler == nullptr) throw;
      kind = failure.kind();
    } catch (const std::bad_alloc&) {
      if (handler == nullptr) throw;
      kind = FailureKind::OutOfMemory;
    }
    handler->handle(kind);
  }
}

}  // namespace zelko
