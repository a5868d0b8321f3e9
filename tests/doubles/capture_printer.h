#pragma once

#include <string>
#include <string_view>

#include "screen/printer.h"

namespace zelko {

// Keeps every byte sent, for tests; can be told to fail the next sends.
class CapturePrinter : public PrinterSink {
 public:
  void send(std::string_view bytes) override;
  void fail_next(FailureKind kind, int times = 1) {
    failing_kind_ = kind;
    failures_left_ = times;
  }
  const std::string& bytes() const { return bytes_; }
  void clear() { bytes_.clear(); }
  int failed_sends() const { return failed_sends_; }

 private:
  std::string bytes_;
  FailureKind failing_kind_ = FailureKind::PrinterOff;
  int failures_left_ = 0;
  int failed_sends_ = 0;
};

}  // namespace zelko
