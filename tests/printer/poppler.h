#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "printer/pdf_document.h"

namespace zelko::testing {

// The standard output of a poppler-utils tool, e.g. poppler("pdfinfo", {path}); throws
// when the tool fails.
std::string poppler(const std::string& tool, const std::vector<std::string>& arguments);

// The value of a field of pdfinfo ("Pages", "Title", "Page size"), blanks trimmed.
std::string pdfinfo_field(const std::filesystem::path& pdf, const std::string& field);

// A word that pdftotext -bbox finds, in points from the top left corner of its sheet.
struct PdfWord {
  double left, top, right, bottom;
  std::string text;
};

// Every word of every page of the document.
std::vector<PdfWord> pdf_words(const std::filesystem::path& pdf);

// What a page shows, line by line as the printer's page counts them, read back with
// pdftohtml -xml: for each line with ink, "LL CC B text" or "LL CC N text" (line and column
// from 1, two digits; B bold, N normal; the text from its first character to its last at
// their columns, blanks between). A line printed partly bold reads "LL CC ? text".
// `paper` and `page_length` give where the printed page lies on the sheet.
std::vector<std::string> printed_lines(const std::filesystem::path& pdf, int page, PaperSize paper,
                                       int page_length);

}  // namespace zelko::testing
