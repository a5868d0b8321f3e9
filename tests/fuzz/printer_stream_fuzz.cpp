// Any bytes as a printer stream: the pages stay within the sheet and make a PDF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/failure.h"
#include "pdf/pdf_document.h"
#include "pdf/printer_stream.h"

namespace {

constexpr std::size_t kMostPagesToWrite = 8;  // keeps each input fast

void check_page(const zelko::PrintedPage& page) {
  if (page.length < 1) std::abort();
  for (const zelko::PrintedRun& run : page.runs) {
    if (run.line < 1 || run.column < 1 || run.text.empty()) std::abort();
    if (run.column + static_cast<int>(run.text.size()) - 1 > 80) std::abort();
    if (run.text.front() == ' ' || run.text.back() == ' ') std::abort();
    for (char c : run.text) {
      const auto code = static_cast<unsigned char>(c);
      if (code < 32 || (code >= 127 && code < 160)) std::abort();  // only what Latin-1 prints
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<zelko::PrintedPage> pages = zelko::render_printer_stream(bytes);
  for (const zelko::PrintedPage& page : pages) check_page(page);
  if (pages.size() <= kMostPagesToWrite) {
    const std::string pdf =
        zelko::pdf_document(pages, zelko::kA4Paper, {"fuzz", "fuzz", {1990, 4, 1, 10, 15, 0}});
    if (pdf.compare(0, 5, "%PDF-") != 0) std::abort();
  }
  return 0;
}
