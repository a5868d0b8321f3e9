#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/config.h"
#include "pdf/pdf_document.h"
#include "screen/clock.h"
#include "screen/printer.h"

namespace zelko {

// The printer a `printer` setting names (see printer_choice).
std::unique_ptr<PrinterSink> make_printer(const std::string& target, PaperSize paper,
                                          const std::filesystem::path& data_folder,
                                          const Clock& clock, const std::string& creator);

}  // namespace zelko
