// Any bytes as a printer stream: the pages stay within the sheet and make a PDF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/failure.h"
#include "data/cp437.h"
#include "printer/pdf_document.h"
#include "printer/printer_stream.h"

namespace {

constexpr std::size_t kMostPagesToWrite = 8;  // keeps each input fast

void check_page(const zelko::PrintedPage& page) {
  if (page.length < 1) std::abort();
  for (const zelko::PrintedRun& run : page.runs) {
    if (run.line < 1 || run.column < 1 || run.text.empty()) std::abort();
    if (run.text.front() == ' ' || run.text.back() == ' ') std::abort();
    int characters = 0;
    for (std::string_view text = run.text; !text.empty(); ++characters) {
      char32_t ch = 0;
      const std::size_t used = zelko::utf8_decode(text, ch);
      if (used == 0 || ch < 32 || (ch >= 127 && ch < 160)) std::abort();  // printable only
      text.remove_prefix(used);
    }
    if (run.column + characters - 1 > 80) std::abort();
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
