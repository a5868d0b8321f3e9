#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/clock.h"
#include "data/config.h"
#include "printer/pdf_document.h"
#include "printer/printer_port.h"

namespace zelko {

// The printer a `printer` setting names (see printer_choice).
std::unique_ptr<PrinterSink> make_printer(const std::string& target, PaperSize paper,
                                          const std::filesystem::path& data_folder,
                                          const Clock& clock, const std::string& creator);

}  // namespace zelko
