#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"
#include "tests/printer/poppler.h"

namespace zelko::testing {
namespace {

std::string pdf_text(const std::filesystem::path& pdf) {
  return poppler("pdftotext", {"-layout", pdf.string(), "-"});
}

TEST(PdfTest, RendersTheFoldersPrinterFileWithEveryPrintout) {
  CliFolder folder;
  write_bytes(folder.path() / "LPT1.PRN",
              "ROUND ONE SCORECARD\r\n\x0c"
              "YEAR TO DATE REPORT\r\n\x0c");
  const auto pdf = folder.path() / "out.pdf";
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "pdf", "-o", pdf.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(file_bytes(pdf).substr(0, 5), "%PDF-");
  const std::string text = pdf_text(pdf);
  EXPECT_NE(text.find("ROUND ONE SCORECARD"), std::string::npos) << text;
  EXPECT_NE(text.find("YEAR TO DATE REPORT"), std::string::npos) << text;
}

// One PDF array lists at most 32,767 pages; about forty kept year reports are more.
TEST(PdfTest, MorePagesThanOnePdfListCanHoldAreOneDocument) {
  CliFolder folder;
  std::string stream;
  for (int page = 1; page <= 32768; ++page) stream += "PAGE " + std::to_string(page) + "\r\n\x0c";
  write_bytes(folder.path() / "LPT1.PRN", stream);
  const auto pdf = folder.path() / "out.pdf";
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "pdf", "-o", pdf.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(pdfinfo_field(pdf, "Pages"), "32768");
  EXPECT_EQ(poppler("pdftotext", {"-f", "32768", "-l", "32768", pdf.string(), "-"}),
            "PAGE 32768\n\n\f");
}

TEST(PdfTest, MoreThanAHundredThousandPagesAreRefusedWithTheLimit) {
  CliFolder folder;
  write_bytes(folder.path() / "LPT1.PRN", std::string(100001, '\x0c'));
  const auto pdf = folder.path() / "out.pdf";
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "pdf", "-o", pdf.string()});
  EXPECT_EQ(run.status, 65);
  EXPECT_EQ(run.err, "zelko: " + (folder.path() / "LPT1.PRN").string() +
                         " holds 100,001 pages; one PDF is made of at most 100,000 pages\n");
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(PdfTest, MissingFileFifoAndNoOutputAreRefused) {
  CliFolder folder;
  const auto out = (folder.path() / "out.pdf").string();
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "pdf", "-o", out}).status, 66);
  ASSERT_EQ(::mkfifo((folder.path() / "LPT1.PRN").c_str(), 0600), 0);
  const ZelkoRun fifo = run_zelko({"-C", folder.dir(), "pdf", "-o", out});  // never waits
  EXPECT_EQ(fifo.status, 65);
  EXPECT_NE(fifo.err.find("not a regular file"), std::string::npos);
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "pdf"}).status, 64);
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace zelko::testing
