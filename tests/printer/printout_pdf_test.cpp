// The two printouts rendered to PDF and read back with poppler-utils: pages, sheet size,
// document information, fonts, and every line at its column in its strike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cp437.h"
#include "keeper/entry/printed_scorecard.h"
#include "keeper/ytd/print_report.h"
#include "printer/printer_pdf.h"
#include "tests/keeper/ytd/report_fixtures.h"
#include "tests/printer/poppler.h"
#include "tests/support/harness.h"

namespace zelko::testing {
namespace {

const std::string kRule72(72, '_');
const std::string kRule79(79, '_');

// One expected line: "LL CC B text" as printed_lines reads them.
std::string at(int line, int column, char strike, const std::string& text) {
  char head[16];
  std::snprintf(head, sizeof head, "%02d %02d %c ", line, column, strike);
  return head + text;
}

std::filesystem::path write_pdf(const TempFolder& folder, const std::string& pdf) {
  auto path = folder.path() / "printout.pdf";
  write_bytes(path, pdf);
  return path;
}

const PdfInfo kCardInfo{"Scorecard, round 2, 1991", "zelkoprg", {1991, 6, 15, 10, 30, 0}};

// Round 2, at course 3, as the scorecard printout sends it.
std::string scorecard_stream(Harness& h) {
  h.use_year("1991");
  write_records(h.year_file(),
                {make_round(1, 1, std::vector<int>(18, 4)),
                 make_round(3, 2, {6, 5, 4, 3, -1, 5, 6, 5, 10, 4, 5, 4, 4, 4, 3, 5, 3, 5})});
  reopen_year_file(h.keeper);
  h.keys("x");
  print_scorecard(h.keeper, read_record(h.keeper, 2), 2, 3);
  return h.printer_sink.bytes();
}

// The card's lines with ink, numbered from the top of the page as the card's layout counts
// them (it starts at the top of the sheet).
const std::vector<std::string> kCardLines = {
    at(4, 5, 'B', "ZELKO GOLFER SCORECARD PRINTOUT"),
    at(5, 1, 'B', kRule72),
    at(7, 50, 'B', "for Ann Putter"),
    at(12, 1, 'B', "COURSE PLAYED  : Fox Creek Links"),
    at(14, 1, 'N', "Date played    : 06-14-1991"),
    at(16, 1, 'N', "The FRONT nine is  3004 yards long and has a par of  36 ."),
    at(18, 1, 'N', "The BACK  nine is  3064 yards long and has a par of  36 ."),
    at(20, 1, 'N', "TOTAL YARDS :  6068"),
    at(22, 1, 'N', "TOTAL PAR   :  72"),
    at(24, 1, 'B', kRule72),
    at(26, 12, 'B', "YOUR SCORE was as follows :"),
    at(28, 12, 'N', "The Front nine total was :  43"),
    at(30, 12, 'N', "The Back nine total was  :  37"),
    at(32, 12, 'N', "The Total score was      :  80"),
    at(34, 1, 'B', kRule72),
    at(37, 12, 'B', "HOLE BY HOLE DETAILED SCORECARD"),
    at(40, 1, 'B', "HOLE   1    2    3    4    5    6    7    8    9"),
    at(42, 1, 'N', "YARDS  486  345  347  144  285  325  506  153  413"),
    at(44, 1, 'N', "PAR    5    4    4    3    4    4    5    3    4"),
    at(46, 1, 'B', "SCORE  6    5    4    3   -1    5    6    5    10"),
    at(51, 1, 'B', "HOLE   10   11   12   13   14   15   16   17   18"),
    at(53, 1, 'N', "YARDS  335  491  389  309  371  160  483  143  383"),
    at(55, 1, 'N', "PAR    4    5    4    4    4    3    5    3    4"),
    at(57, 1, 'B', "SCORE  4    5    4    4    4    3    5    3    5"),
    at(60, 50, 'N', "Printed on 06-15-1991"),
};

TEST(PrintoutPdf, ScorecardIsOneLetterPageWithEveryLineAtItsColumnAndStrike) {
  Harness h;
  TempFolder folder;
  const auto pdf =
      write_pdf(folder, printer_stream_pdf(scorecard_stream(h), kLetterPaper, kCardInfo));

  EXPECT_EQ(pdfinfo_field(pdf, "Pages"), "1");
  EXPECT_EQ(pdfinfo_field(pdf, "Page size"), "612 x 792 pts (letter)");
  EXPECT_EQ(pdfinfo_field(pdf, "Title"), "Scorecard, round 2, 1991");
  EXPECT_EQ(pdfinfo_field(pdf, "Creator"), "zelkoprg");
  EXPECT_NE(pdfinfo_field(pdf, "CreationDate").find("Jun 15 10:30:00 1991"), std::string::npos);
  EXPECT_EQ(printed_lines(pdf, 1, kLetterPaper, 65), kCardLines);

  const std::string fonts = poppler("pdffonts", {pdf.string()});
  EXPECT_NE(fonts.find("Courier-Bold "), std::string::npos);
  EXPECT_NE(fonts.find("\nCourier "), std::string::npos);

  const std::string text = poppler("pdftotext", {"-layout", pdf.string(), "-"});
  EXPECT_NE(text.find("ZELKO GOLFER SCORECARD PRINTOUT"), std::string::npos);
  EXPECT_NE(text.find("Fox Creek Links"), std::string::npos);
}

TEST(PrintoutPdf, OnA4ThePageIsCentredOnTheLargerSheet) {
  Harness h;
  TempFolder folder;
  const auto pdf = write_pdf(folder, printer_stream_pdf(scorecard_stream(h), kA4Paper, kCardInfo));
  EXPECT_EQ(pdfinfo_field(pdf, "Page size"), "595.276 x 841.89 pts (A4)");
  EXPECT_EQ(printed_lines(pdf, 1, kA4Paper, 65), kCardLines);
}

std::string padded(std::string text, int columns) {
  text.resize(static_cast<std::size_t>(columns), ' ');
  return text;
}

// A report line: the course name from column 1, the date from 22 and the three totals'
// digits from columns 43, 58 and 74.
std::string round_line(const std::string& course, const std::string& date, int front, int back) {
  return padded(padded(padded(padded(course, 21) + date, 42) + std::to_string(front), 57) +
                    std::to_string(back),
                73) +
         std::to_string(front + back);
}

TEST(PrintoutPdf, YearToDateReportIsAPageOfRoundsAndASummaryPage) {
  Harness h;
  use_records(
      h, {round_of(1, 1, 40, 42, "05-01-1991"), round_of(2, 2, 45, 44, "05-08-1991"),
          deleted(round_of(2, 3, 30, 30, "05-10-1991")), round_of(1, 4, 38, 40, "05-15-1991")});
  h.keys("xR");
  print_report(h.keeper);
  TempFolder folder;
  const auto pdf = write_pdf(
      folder,
      printer_stream_pdf(h.printer_sink.bytes(), kLetterPaper,
                         {"Year-to-date report 1991", "zelkoprg", {1991, 6, 15, 10, 30, 0}}));

  EXPECT_EQ(pdfinfo_field(pdf, "Pages"), "2");
  EXPECT_EQ(pdfinfo_field(pdf, "Title"), "Year-to-date report 1991");
  // The header's title line runs past column 80, so its last blanks take line 4 and the
  // owner line comes on line 6.
  EXPECT_EQ(
      printed_lines(pdf, 1, kLetterPaper, 65),
      (std::vector<std::string>{
          at(3, 25, 'B', "ZELKO GOLFER YTD REPORT                 06-15-1991"),
          at(6, 25, 'B', "FOR : Ann Putter"),
          at(10, 1, 'B',
             "COURSE PLAYED        DATE PLAYED     FRONT SCORE     BACK SCORE     TOTAL SCORE"),
          at(11, 1, 'B', kRule79),
          at(13, 1, 'N', round_line("Maple Hollow", "05-01-1991", 40, 42)),
          at(14, 1, 'N', round_line("Cedar Ridge", "05-08-1991", 45, 44)),
          at(15, 1, 'N', round_line("Maple Hollow", "05-15-1991", 38, 40)),
      }));
  // The line end after the form feed moves the summary down one line of its page.
  const std::string note_gap(6, ' ');
  EXPECT_EQ(printed_lines(pdf, 2, kLetterPaper, 65),
            (std::vector<std::string>{
                at(3, 16, 'B', "ZELKO GOLFER YEAR TO DATE SUMMARY"),
                at(5, 1, 'B', kRule79),
                at(11, 15, 'N', "Total Rounds played this year :  4"),
                at(13, 15, 'N', "Your average score is         :  83.00"),
                at(18, 15, 'B', "Your best score was a  78 ."),
                at(20, 15, 'B', "It was shot on 05-15-1991"),
                at(22, 15, 'B', "at Maple Hollow        ."),
                at(26, 15, 'N', "Your worst score was a  89 ."),
                at(28, 15, 'N', "It was shot on 05-08-1991"),
                at(30, 15, 'N', "at Cedar Ridge         ."),
                at(34, 15, 'B', "COURSE SELECTION SUMMARY"),
                at(35, 1, 'B', kRule79),
                at(38, 6, 'N', "2  Rounds recorded at Maple Hollow        ."),
                at(40, 6, 'N', "1  Rounds recorded at Cedar Ridge         ."),
                at(42, 6, 'N', "0  Rounds recorded at Fox Creek Links     ."),
                at(44, 6, 'N', "0  Rounds recorded at Lakeview Ctry Club  ."),
                at(46, 6, 'N', "0  Rounds recorded at Willow Bend         ."),
                at(49, 5, 'N', "NOTE: Total rounds recorded will not equal Total rounds played"),
                at(50, 11, 'N', "if you have deleted any rounds in the yearly data file."),
            }));
}

// Ink on the first and the last line of a page of 66 and in columns 1 and 80, a character
// beyond Latin-1 among it.
std::string edge_to_edge_stream() {
  return std::string(79, 'T') + "\xDB\r\n" + std::string(64, '\n') + "\xB0" + std::string(79, 'B') +
         "\r\n\x0c";
}

// Most printers cannot print within a quarter inch (18 points) of an edge of the sheet.
TEST(PrintoutPdf, EveryWordKeepsAQuarterInchFromEachEdgeOfBothSheets) {
  Harness card;
  Harness report;
  use_records(report, {round_of(1, 1, 40, 42, "05-01-1991"), round_of(2, 2, 45, 44, "05-08-1991")});
  report.keys("xR");
  print_report(report.keeper);
  const std::vector<std::pair<std::string, std::string>> printouts = {
      {"scorecard", scorecard_stream(card)},
      {"report", report.printer_sink.bytes()},
      {"edge to edge", edge_to_edge_stream()}};
  TempFolder folder;
  for (const PaperSize paper : {kLetterPaper, kA4Paper}) {
    for (const auto& [what, stream] : printouts) {
      const auto pdf = write_pdf(folder, printer_stream_pdf(stream, paper, kCardInfo));
      const std::vector<PdfWord> words = pdf_words(pdf);
      ASSERT_FALSE(words.empty()) << what;
      for (const PdfWord& word : words) {
        EXPECT_GE(word.left, 18 - 0.01) << what << ": " << word.text;
        EXPECT_GE(word.top, 18 - 0.01) << what << ": " << word.text;
        EXPECT_LE(word.right, paper.width - 18 + 0.01) << what << ": " << word.text;
        EXPECT_LE(word.bottom, paper.height - 18 + 0.01) << what << ": " << word.text;
      }
    }
  }
}

// 80 columns fill the room between the margins of A4 exactly: narrowed from 8 inches no more
// than they must be. The letter sheet keeps them at 10 characters an inch.
TEST(PrintoutPdf, TheEightyColumnLineFillsTheRoomBetweenTheMargins) {
  TempFolder folder;
  for (const PaperSize paper : {kLetterPaper, kA4Paper}) {
    const auto pdf = write_pdf(
        folder, printer_stream_pdf("\n\n\n" + std::string(80, 'x') + "\r\n", paper, kCardInfo));
    const std::vector<PdfWord> words = pdf_words(pdf);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_NEAR(words[0].left, 18, 0.01);
    EXPECT_NEAR(words[0].right, paper.width - 18, 0.01);
  }
}

// Box, block and Greek characters of code page 437 print as themselves, in a font embedded
// for them; Latin-1 stays in Courier.
TEST(PrintoutPdf, CodePageCharactersBeyondLatin1PrintAsThemselves) {
  Harness h;
  h.use_config_text("golfer = \"Åle ░▒ µ Σ\"\n");
  TempFolder folder;
  const auto pdf =
      write_pdf(folder, printer_stream_pdf(scorecard_stream(h), kLetterPaper, kCardInfo));
  const std::string text = poppler("pdftotext", {"-layout", pdf.string(), "-"});
  EXPECT_NE(text.find("for Åle ░▒ µ Σ"), std::string::npos) << text;
  const std::string fonts = poppler("pdffonts", {pdf.string()});
  EXPECT_NE(fonts.find("DejaVuSansMono-Bold"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("\nCourier "), std::string::npos) << fonts;

  std::string every_code;
  for (int code = 128; code < 256; ++code) {
    every_code += static_cast<char>(code);
    if (code % 32 == 31) every_code += "\r\n";
  }
  const auto all = write_pdf(folder, printer_stream_pdf(every_code, kA4Paper, kCardInfo));
  std::string expected;
  for (int code = 128; code < 256; ++code) {
    const char32_t ch = cp437_to_unicode(static_cast<std::uint8_t>(code));
    expected += ch == 0xA0 ? std::string() : utf8_encode(ch);  // the no-break space is a blank
  }
  std::string seen;
  for (const PdfWord& word : pdf_words(all)) seen += word.text;
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace zelko::testing
