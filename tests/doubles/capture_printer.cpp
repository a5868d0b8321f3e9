#include "tests/doubles/capture_printer.h"

namespace zelko {

void CapturePrinter::send(std::string_view bytes, std::size_t& delivered) {
  if (failures_left_ > 0) {
    --failures_left_;
    ++failed_sends_;
    const std::string_view taken = bytes.substr(0, taken_first_);
    bytes_ += taken;
    delivered += taken.size();
    throw Failure(failing_kind_);
  }
  bytes_ += bytes;
  delivered += bytes.size();
}

void CapturePrinter::begin_printout(const PrintoutDescription& description) {
  printouts_.push_back({description, bytes_.size(), bytes_.size(), false});
}

void CapturePrinter::end_printout() {
  if (printouts_.empty()) return;
  printouts_.back().end = bytes_.size();
  printouts_.back().ended = true;
}

}  // namespace zelko
