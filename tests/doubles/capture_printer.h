#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "printer/printer_port.h"

namespace zelko {

// Keeps every byte sent and where each printout begins and ends, for tests; can be told to
// fail the next sends, each after taking `taken_first` bytes of them.
class CapturePrinter : public MemoryPrinter {
 public:
  using MemoryPrinter::send;
  void send(std::string_view bytes, std::size_t& delivered) override;
  void fail_next(FailureKind kind, int times = 1, std::size_t taken_first = 0) {
    failing_kind_ = kind;
    failures_left_ = times;
    taken_first_ = taken_first;
  }
  void begin_printout(const PrintoutDescription& description) override;
  void end_printout() override;

  // One printout: its description and where its bytes begin and end in bytes().
  struct Printout {
    PrintoutDescription description;
    std::size_t begin = 0;
    std::size_t end = 0;
    bool ended = false;
  };
  const std::vector<Printout>& printouts() const { return printouts_; }

  int failed_sends() const { return failed_sends_; }

 private:
  std::vector<Printout> printouts_;
  FailureKind failing_kind_ = FailureKind::PrinterOff;
  int failures_left_ = 0;
  std::size_t taken_first_ = 0;
  int failed_sends_ = 0;
};

}  // namespace zelko
