/*
 * Gives each failure kind a fixed name, which also becomes the what() text of a Failure built with
 * an empty message.
 */
#include "base/failure.h"

namespace zelko {

const char* failure_kind_name(FailureKind kind) {
  switch (kind) {
    case FailureKind::PrinterOff:
      return "PrinterOff";
    case FailureKind::OutOfMemory:
      return "OutOfMemory";
    case FailureKind::PaperOut:
      return "PaperOut";
    case FailureKind::FileNotFound:
      return "FileNotFound";
    case FailureKind::DiskFull:
      return "DiskFull";
    case FailureKind::DriveNotReady:
      return "DriveNotReady";
    case FailureKind::ReadOnlyDisk:
      return "ReadOnlyDisk";
    case FailureKind::OtherFailure:
      return "OtherFailure";
  }
  // Reached only by a value that is no enumerator, such as one cast from an integer.
  return "OtherFailure";
}

Failure::Failure(FailureKind kind, const std::string& what)
    : std::runtime_error(what.empty() ? failure_kind_name(kind) : what), kind_(kind) {}

}  // namespace zelko
