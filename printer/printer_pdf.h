#pragma once

#include <string>
#include <string_view>

#include "printer/pdf_document.h"

namespace zelko {

// The PDF of a printer stream: every page of every printout in the bytes, as the line
// printer would print them (see render_printer_stream and pdf_document).
std::string printer_stream_pdf(std::string_view bytes, PaperSize paper, const PdfInfo& info);

}  // namespace zelko
