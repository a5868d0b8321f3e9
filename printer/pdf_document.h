#pragma once

#include <string>
#include <vector>

#include "data/config.h"
#include "printer/printer_stream.h"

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

// The most pages one PDF document is made with (rendering takes about 11 KB of memory a
// page).
inline constexpr std::size_t kMostPdfPages = 100'000;

// The PDF of printed pages: each page on a sheet of `paper`, 80 columns at 10 characters
// an inch and 6 lines an inch, centred, with a quarter inch free of ink on every side: a
// line of 80 columns wider than that room (on A4) is narrowed to fit, and a page whose
// lines with ink would come closer to the top or bottom is made smaller. Courier prints
// the Latin-1 characters, Courier-Bold double strike; the other characters of code page 437
// come from DejaVu Sans Mono, embedded when used ("?" where the font is not installed).
// No pages give one blank sheet. Throws a Failure when the document cannot be made (out of
// memory: OutOfMemory; more than kMostPdfPages pages).
std::string pdf_document(const std::vector<PrintedPage>& pages, PaperSize paper,
                         const PdfInfo& info);

}  // namespace zelko
