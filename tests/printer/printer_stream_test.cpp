/*
 * Feeds byte streams to `render_printer_stream` and compares the pages it returns with those a
 * line printer would produce. Each row of `kCases` becomes one test named after it. The expected
 * pages are built with `page`, `normal` and `bold`, and a page matches only if its length and its
 * runs both do.
 */
#include "printer/printer_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelko {
namespace {

using namespace std::string_literals;

struct StreamCase {
  const char* name;
  // Holds bytes as sent to the printer, NUL included, whereas the expected runs are UTF-8: 0x81
  // here is "ü" there.
  std::string bytes;
  std::vector<PrintedPage> pages;
};

// Line and column count from 1. A run keeps the blanks inside it, while leading blanks only move
// its start; a change of strike begins a new run.
PrintedRun normal(int line, int column, std::string text) {
  return {line, column, false, std::move(text)};
}
PrintedRun bold(int line, int column, std::string text) {
  return {line, column, true, std::move(text)};
}
PrintedPage page(std::vector<PrintedRun> runs, int length = 66) {
  return {length, std::move(runs)};
}

// Literals are split after "\x1b" because a following "C" would be read as another hex digit. The
// s suffix keeps bytes after a NUL, which a plain literal would lose on conversion. In the bit
// image case the count comes low byte first: 02 00 skips two bytes, and 01 00 skips the 0x41 that
// would otherwise print as "A".
const std::vector<StreamCase> kCases = {
    {"EmptyStreamPrintsNothing", "", {}},
    {"LinesEndedByCarriageReturnAndLineFeed",
     "AB\r\nCD\r\n",
     {page({normal(1, 1, "AB"), normal(2, 1, "CD")})}},
    {"FormFeedAtTheEndMakesNoEmptyPage", "AB\r\n\x0c\r\n", {page({normal(1, 1, "AB")})}},
    {"LineEndAfterAFormFeedAdvancesTheNextPage",
     "A\r\n\x0c\r\nB\r\n\x0c\r\n",
     {page({normal(1, 1, "A")}), page({normal(2, 1, "B")})}},
    {"FormFeedOnABlankPageEjectsIt", "A\x0c\x0c", {page({normal(1, 1, "A")}), page({})}},
    {"LinePastTheDefaultLengthStartsANewPage",
     "top" + std::string(66, '\n') + "\rnext",
     {page({normal(1, 1, "top")}), page({normal(1, 1, "next")})}},
    {"PageLengthSetByEscapeC",
     "\x1b"
     "C\x03"
     "1\r\n2\r\n3\r\n4",
     {page({normal(1, 1, "1"), normal(2, 1, "2"), normal(3, 1, "3")}, 3),
      page({normal(1, 1, "4")}, 3)}},
    {"PageLengthInInches",
     "\x1b"
     "C\0\x01"
     "x"s,
     {page({normal(1, 1, "x")}, 6)}},
    {"PageLengthSixtyFiveAsThePrintoutsSendIt",
     "\x1b"
     "CA\r\n"
     "x",
     {page({normal(2, 1, "x")}, 65)}},
    {"DoubleStrikeOnAndOff",
     "\x1b"
     "G\r\nAB\x1b"
     "HCD\r\n",
     {page({bold(2, 1, "AB"), normal(2, 3, "CD")})}},
    {"UnknownEscapeSkippedWithItsParameter",
     "\x1b"
     "x\x01"
     "A\x1b!\x20"
     "B\x1b@C",
     {page({normal(1, 1, "ABC")})}},
    {"BitImageSkippedWithItsData",
     "\x1b*\x00\x02\x00\xff\xff"
     "A\x1bK\x01\x00\x41"
     "B"s,
     {page({normal(1, 1, "AB")})}},
    {"EightBitNameInCodePage437",
     "Gr\x81n \x9a\x62\x65r Stra\xe1\x65 \xc9",
     {page({normal(1, 1, "Grün Über Straße ╔")})}},
    {"OtherControlBytesPrintNothing",
     "A\x07\x08\x09\x00\x7f"
     "B"s,
     {page({normal(1, 1, "AB")})}},
    {"CharacterPastColumnEightyWrapsToTheNextLine",
     std::string(80, 'x') + "yz",
     {page({normal(1, 1, std::string(80, 'x')), normal(2, 1, "yz")})}},
    {"BlanksKeepTheColumnsAndEndNoRun", "    A   B    \r\n", {page({normal(1, 5, "A   B")})}},
    {"CarriageReturnAloneStrikesOverTheLine", "AB\rC", {page({normal(1, 1, "CB")})}},
    {"LineFeedAloneKeepsTheColumn", "AB\nC", {page({normal(1, 1, "AB"), normal(2, 3, "C")})}},
    {"EscapeAtTheVeryEnd", "A\x1b", {page({normal(1, 1, "A")})}},
};

class PrinterStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(PrinterStream, PrintsThePagesALinePrinterWould) {
  EXPECT_EQ(render_printer_stream(GetParam().bytes), GetParam().pages);
}

// GoogleTest requires these names to be unique and free of blanks and punctuation, which binds the
// `name` of each new case.
INSTANTIATE_TEST_SUITE_P(Cases, PrinterStream, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace zelko
