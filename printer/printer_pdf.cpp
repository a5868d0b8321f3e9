/*
 * Renders the printer bytes to pages, then sets those pages as one PDF.
 */
#include "printer/printer_pdf.h"

namespace zelko {

std::string printer_stream_pdf(std::string_view bytes, PaperSize paper, const PdfInfo& info) {
  return pdf_document(render_printer_stream(bytes), paper, info);
}

}  // namespace zelko
