#include "tests/doubles/capture_printer.h"

namespace zelko {

void CapturePrinter::send(std::string_view bytes) {
  if (failures_left_ > 0) {
    --failures_left_;
    ++failed_sends_;
    throw Failure(failing_kind_);
  }
  bytes_ += bytes;
}

}  // namespace zelko
