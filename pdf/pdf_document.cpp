// The one file that speaks libharu.
#include "pdf/pdf_document.h"

#include <hpdf.h>

#include <algorithm>
#include <memory>

#include "data/failure.h"

namespace zelko {
namespace {

constexpr double kColumnWidth = 72.0 / 10;  // 10 characters an inch
constexpr double kLineHeight = 72.0 / 6;    // 6 lines an inch
constexpr int kColumns = 80;
// Courier's characters are 0.6 of the font size wide, so this size prints 10 an inch.
constexpr double kFontSize = kColumnWidth / 0.6;
// Where the baseline of a line lies, measured up from the bottom of its line.
constexpr double kBaselineRise = 0.25 * kLineHeight;

// libharu reports errors through this handler; the first one is kept.
void keep_first_error(HPDF_STATUS error, HPDF_STATUS /*detail*/, void* user_data) {
  auto* kept = static_cast<HPDF_STATUS*>(user_data);
  if (*kept == HPDF_OK) *kept = error;
}

struct DocumentDeleter {
  void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};
using Document = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocumentDeleter>;

class PdfWriter {
 public:
  PdfWriter(PaperSize paper, const PdfInfo& info)
      : doc_(HPDF_New(keep_first_error, &error_)), paper_(paper) {
    if (!doc_) throw Failure(FailureKind::OutOfMemory, "no memory for a PDF document");
    HPDF_SetCompressionMode(doc_.get(), HPDF_COMP_ALL);
    HPDF_SetInfoAttr(doc_.get(), HPDF_INFO_TITLE, info.title.c_str());
    HPDF_SetInfoAttr(doc_.get(), HPDF_INFO_CREATOR, info.creator.c_str());
    HPDF_Date created{info.created.year,
                      info.created.month,
                      info.created.day,
                      info.created.hour,
                      info.created.minute,
                      info.created.second,
                      ' ',
                      0,
                      0};  // local time, zone unknown
    HPDF_SetInfoDateAttr(doc_.get(), HPDF_INFO_CREATION_DATE, created);
    normal_ = HPDF_GetFont(doc_.get(), "Courier", "WinAnsiEncoding");
    bold_ = HPDF_GetFont(doc_.get(), "Courier-Bold", "WinAnsiEncoding");
    check();
  }

  void add_page(const PrintedPage& printed) {
    HPDF_Page page = HPDF_AddPage(doc_.get());
    check();
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(paper_.width));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(paper_.height));
    if (printed.runs.empty()) return;

    const int lines = std::max(printed.length, 1);
    const double scale = std::min(
        {1.0, paper_.width / (kColumns * kColumnWidth), paper_.height / (lines * kLineHeight)});
    const double left = (paper_.width - kColumns * kColumnWidth * scale) / 2;
    const double top = (paper_.height + lines * kLineHeight * scale) / 2;

    HPDF_Page_BeginText(page);
    HPDF_Font font = nullptr;
    for (const PrintedRun& run : printed.runs) {
      HPDF_Font wanted = run.bold ? bold_ : normal_;
      if (wanted != font) {
        font = wanted;
        HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(kFontSize * scale));
      }
      const double x = left + (run.column - 1) * kColumnWidth * scale;
      const double y = top - (run.line * kLineHeight - kBaselineRise) * scale;
      HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y),
                        run.text.c_str());
    }
    HPDF_Page_EndText(page);
    check();
  }

  std::string bytes() {
    HPDF_SaveToStream(doc_.get());
    check();
    std::string out(HPDF_GetStreamSize(doc_.get()), '\0');
    HPDF_UINT32 size = static_cast<HPDF_UINT32>(out.size());
    const HPDF_STATUS read =
        HPDF_ReadFromStream(doc_.get(), reinterpret_cast<HPDF_BYTE*>(out.data()), &size);
    if (read != HPDF_OK && read != HPDF_STREAM_EOF) fail(read);
    out.resize(size);
    return out;
  }

 private:
  void check() const {
    if (error_ != HPDF_OK) fail(error_);
  }
  [[noreturn]] static void fail(HPDF_STATUS error) {
    if (error == HPDF_FAILD_TO_ALLOC_MEM)
      throw Failure(FailureKind::OutOfMemory, "no memory for the PDF document");
    throw Failure(FailureKind::OtherFailure, "the PDF document cannot be made");
  }

  HPDF_STATUS error_ = HPDF_OK;
  Document doc_;
  PaperSize paper_;
  HPDF_Font normal_ = nullptr;
  HPDF_Font bold_ = nullptr;
};

}  // namespace

std::string pdf_document(const std::vector<PrintedPage>& pages, PaperSize paper,
                         const PdfInfo& info) {
  PdfWriter writer(paper, info);
  for (const PrintedPage& page : pages) writer.add_page(page);
  if (pages.empty()) writer.add_page(PrintedPage{});
  return writer.bytes();
}

}  // namespace zelko
