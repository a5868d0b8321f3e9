#include "tests/doubles/capture_printer.h"

namespace zelko {

void CapturePrinter::send(std::string_view bytes, std::size_t& delivered) {
  if (failures_left_ > 0) {
    --failures_left_;
    ++failed_sends_;
    MemoryPrinter::send(bytes.substr(0, taken_first_), delivered);
    throw Failure(failing_kind_);
  }
  MemoryPrinter::send(bytes, delivered);
}

void CapturePrinter::begin_printout(const PrintoutDescription& description) {
  printouts_.push_back({description, bytes().size(), bytes().size(), false});
}

void CapturePrinter::end_printout() {
  if (printouts_.empty()) return;
  printouts_.back().end = bytes().size();
  printouts_.back().ended = true;
}

}  // namespace zelko
