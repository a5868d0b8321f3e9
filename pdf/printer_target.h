#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/config.h"
#include "pdf/pdf_document.h"
#include "screen/clock.h"
#include "screen/printer.h"

namespace zelko {

// The printer a `printer` setting names: "pdf" for a PDF file of each printout in
// printouts/ of the data folder; "command: <shell command>" for each printout's PDF piped
// to that command; anything else is the path of the line printer (a file, device or FIFO;
// relative to the data folder), as LPT1.PRN is by default.
std::unique_ptr<PrinterSink> make_printer(const std::string& target, PaperSize paper,
                                          const std::filesystem::path& data_folder,
                                          const Clock& clock, const std::string& creator);

}  // namespace zelko
