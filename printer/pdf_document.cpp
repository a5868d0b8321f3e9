// The one file that speaks libharu.
#include "printer/pdf_document.h"

#include <hpdf.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/failure.h"
#include "data/cp437.h"

namespace zelko {
namespace {

constexpr double kColumnWidth = 72.0 / 10;  // 10 characters an inch
constexpr double kLineHeight = 72.0 / 6;    // 6 lines an inch
constexpr int kColumns = 80;
// Courier's characters are 0.6 of the font size wide, so this size prints 10 an inch.
constexpr double kFontSize = kColumnWidth / 0.6;
// Where the baseline of a line lies, measured up from the bottom of its line.
constexpr double kBaselineRise = 0.25 * kLineHeight;
// Kept free of ink on every side of the sheet: most printers cannot print there.
constexpr double kMargin = 72.0 / 4;
// The tops of tall letters and accents reach above their line by up to this much of it.
constexpr double kInkAbove = 0.25;
// A page tree node holds this many pages, so a document can hold far more pages than one
// PDF array can list (32,767) and a viewer finds a page quickly.
constexpr unsigned kPagesPerNode = 100;

// The characters beyond Latin-1 (box and block characters, Greek, ...) come from this
// monospaced TrueType font, embedded when a document needs it.
constexpr const char* kWideFont = ZELKO_FONT_DIR "/DejaVuSansMono.ttf";
constexpr const char* kWideBoldFont = ZELKO_FONT_DIR "/DejaVuSansMono-Bold.ttf";

// libharu reports errors through this handler; the first one is kept.
void keep_first_error(HPDF_STATUS error, HPDF_STATUS /*detail*/, void* user_data) {
  auto* kept = static_cast<HPDF_STATUS*>(user_data);
  if (*kept == HPDF_OK) *kept = error;
}

struct DocumentDeleter {
  void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};
using Document = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocumentDeleter>;

// Where a printed page stands on the sheet: the page of `length` lines centred, made smaller
// only as far as its lines with ink need to keep the margin above and below, and its
// 80-column line narrowed only as far as it needs to keep the margin left and right.
struct Placement {
  double scale = 1.0;                  // of the line height and the font size
  double column_width = kColumnWidth;  // from one column to the next
  double left = 0;                     // where column 1 begins
  double top = 0;                      // where line 1 begins, up from the bottom of the sheet
};

Placement place(const PrintedPage& printed, PaperSize paper) {
  int first = printed.length, last = 1;  // the lines with ink
  for (const PrintedRun& run : printed.runs) {
    first = std::min(first, run.line);
    last = std::max(last, run.line);
  }
  const double lines = std::max({printed.length, last, 1});
  const double room = paper.height / 2 - kMargin;  // from the middle of the sheet to a margin
  double line_height = kLineHeight;
  const double above_middle = lines / 2 - (first - 1) + kInkAbove;
  if (above_middle > 0) line_height = std::min(line_height, room / above_middle);
  const double below_middle = last - lines / 2;
  if (below_middle > 0) line_height = std::min(line_height, room / below_middle);

  Placement placement;
  placement.scale = line_height / kLineHeight;
  placement.column_width =
      std::min(kColumnWidth * placement.scale, (paper.width - 2 * kMargin) / kColumns);
  placement.left = (paper.width - kColumns * placement.column_width) / 2;
  placement.top = (paper.height + lines * line_height) / 2;
  return placement;
}

class PdfWriter {
 public:
  PdfWriter(PaperSize paper, const PdfInfo& info)
      : doc_(HPDF_New(keep_first_error, &error_)), paper_(paper) {
    if (!doc_) throw Failure(FailureKind::OutOfMemory, "no memory for a PDF document");
    HPDF_SetCompressionMode(doc_.get(), HPDF_COMP_ALL);
    HPDF_SetPagesConfiguration(doc_.get(), kPagesPerNode);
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

    const Placement placement = place(printed, paper_);
    HPDF_Page_BeginText(page);
    font_ = nullptr;
    narrowed_ = 1;
    for (const PrintedRun& run : printed.runs) {
      const double y = placement.top - (run.line * kLineHeight - kBaselineRise) * placement.scale;
      write_run(page, run, placement, y);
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
  // The run's characters at their columns: Latin-1 in Courier, stretches of them at once;
  // any other character on its own in the wide font (whose characters are a little wider
  // than Courier's), or as "?" where that font is not installed.
  void write_run(HPDF_Page page, const PrintedRun& run, const Placement& placement, double y) {
    std::string_view text = run.text;
    std::string latin1;
    int latin1_column = run.column;
    int column = run.column;
    const auto flush_latin1 = [&] {
      if (latin1.empty()) return;
      write_at(page, run.bold ? bold_ : normal_, placement, latin1_column, y, latin1);
      latin1.clear();
    };
    while (!text.empty()) {
      char32_t ch = 0;
      std::size_t used = utf8_decode(text, ch);
      if (used == 0) used = text.size();
      text.remove_prefix(used);
      HPDF_Font wide = ch > 0xFF ? wide_font(run.bold) : nullptr;
      if (ch <= 0xFF || wide == nullptr) {
        if (latin1.empty()) latin1_column = column;
        latin1 += ch <= 0xFF ? static_cast<char>(static_cast<unsigned char>(ch)) : '?';
      } else {
        flush_latin1();
        write_at(page, wide, placement, column, y, utf8_encode(ch));
      }
      ++column;
    }
    flush_latin1();
  }

  // The text from the column on, each character narrowed (or widened) to the column width.
  void write_at(HPDF_Page page, HPDF_Font font, const Placement& placement, int column, double y,
                const std::string& text) {
    if (font != font_) {
      font_ = font;
      HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(kFontSize * placement.scale));
    }
    const double em_per_character = font == normal_ || font == bold_
                                        ? kColumnWidth / kFontSize
                                        : wide_em_per_character(font, text);
    const double narrowed =
        placement.column_width / (kFontSize * placement.scale * em_per_character);
    if (std::abs(narrowed - narrowed_) > 1e-6) {
      narrowed_ = narrowed;
      HPDF_Page_SetHorizontalScalling(page, static_cast<HPDF_REAL>(100 * narrowed));
    }
    const double x = placement.left + (column - 1) * placement.column_width;
    HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y), text.c_str());
  }

  // How wide a character of the text is in a font of size 1, as the font itself has it.
  static double wide_em_per_character(HPDF_Font font, const std::string& text) {
    const HPDF_TextWidth width = HPDF_Font_TextWidth(
        font, reinterpret_cast<const HPDF_BYTE*>(text.data()), static_cast<HPDF_UINT>(text.size()));
    return width.numchars > 0 ? width.width / 1000.0 / width.numchars : kColumnWidth / kFontSize;
  }

  // The wide font in the strike, loaded the first time; nullptr when it is not installed.
  HPDF_Font wide_font(bool bold) {
    WideFont& wide = bold ? wide_bold_ : wide_normal_;
    if (wide.tried) return wide.font;
    wide.tried = true;
    const char* file = bold ? kWideBoldFont : kWideFont;
    if (::access(file, R_OK) != 0) return nullptr;
    if (!utf8_ready_) HPDF_UseUTFEncodings(doc_.get());
    utf8_ready_ = true;
    const char* name = HPDF_LoadTTFontFromFile(doc_.get(), file, HPDF_TRUE);
    check();
    wide.font = HPDF_GetFont(doc_.get(), name, "UTF-8");
    check();
    return wide.font;
  }

  void check() const {
    if (error_ != HPDF_OK) fail(error_);
  }
  [[noreturn]] static void fail(HPDF_STATUS error) {
    if (error == HPDF_FAILD_TO_ALLOC_MEM)
      throw Failure(FailureKind::OutOfMemory, "no memory for the PDF document");
    throw Failure(FailureKind::OtherFailure, "the PDF document cannot be made");
  }

  struct WideFont {
    bool tried = false;
    HPDF_Font font = nullptr;
  };

  HPDF_STATUS error_ = HPDF_OK;
  Document doc_;
  PaperSize paper_;
  HPDF_Font normal_ = nullptr;
  HPDF_Font bold_ = nullptr;
  WideFont wide_normal_;
  WideFont wide_bold_;
  bool utf8_ready_ = false;
  HPDF_Font font_ = nullptr;  // the font in use on the page
  double narrowed_ = 1;       // its horizontal scaling
};

}  // namespace

std::string pdf_document(const std::vector<PrintedPage>& pages, PaperSize paper,
                         const PdfInfo& info) {
  if (pages.size() > kMostPdfPages)
    throw Failure(FailureKind::OtherFailure,
                  "a PDF document holds at most " + std::to_string(kMostPdfPages) + " pages");
  PdfWriter writer(paper, info);
  for (const PrintedPage& page : pages) writer.add_page(page);
  if (pages.empty()) writer.add_page(PrintedPage{});
  return writer.bytes();
}

}  // namespace zelko
