#pragma once

#include <string>
#include <vector>

#include "data/config.h"
#include "pdf/printer_stream.h"

namespace zelko {

// A sheet of paper, in points (1/72 inch).
struct PaperSize {
  double width;
  double height;
};
inline constexpr PaperSize kLetterPaper{612.0, 792.0};
inline constexpr PaperSize kA4Paper{595.276, 841.890};

// The sheet that a `paper` setting names.
inline PaperSize paper_size(Paper paper) {
  return paper == Paper::A4 ? kA4Paper : kLetterPaper;
}

struct PdfDate {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// What the document says about itself.
struct PdfInfo {
  std::string title;
  std::string creator;  // the program that printed
  PdfDate created;
};

// The PDF of printed pages: each page on a sheet of `paper`, 80 columns at 10 characters
// an inch and 6 lines an inch, centred (made smaller only when a page is longer than the
// sheet), in Courier, double strike in Courier-Bold. No pages give one blank sheet.
// Throws a Failure when the document cannot be made (out of memory: OutOfMemory).
std::string pdf_document(const std::vector<PrintedPage>& pages, PaperSize paper,
                         const PdfInfo& info);

}  // namespace zelko
