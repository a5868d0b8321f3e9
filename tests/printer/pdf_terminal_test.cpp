// The "pdf" printer in zelkoprg on a real terminal (tmux): a scorecard and a report printed
// from the menus, each found as a PDF of its own in printouts/ and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/printer/poppler.h"
#include "tests/support/files.h"
#include "tests/support/tmux_session.h"

namespace zelko::testing {
namespace {

// Waits until the folder holds `count` files and gives their names, sorted.
std::vector<std::string> wait_for_files(const std::filesystem::path& folder, std::size_t count) {
  std::vector<std::string> names;
  for (int tries = 0; tries < 300; ++tries) {
    names.clear();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      names.push_back(entry.path().filename().string());
    if (names.size() >= count) break;
    std::this_thread::sleep_for(50ms);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PdfTerminal, ScorecardAndReportBecomeReadablePdfFilesInPrintouts) {
  TempFolder folder;
  write_bytes(folder.path() / "YEAR.CFG", "1990");
  write_bytes(folder.path() / "zelko.toml", "printer = \"pdf\"\npaper = \"a4\"\n");
  write_records(folder.path() / "1990.GLF",
                {make_round(1, 1, std::vector<int>(18, 4), "05-01-1990")});

  TmuxSession session(shell_quote(ZELKOPRG_PATH), folder.path());
  ASSERT_TRUE(pass_welcome_screen(session, "1990"));
  session.send_text("v");
  ASSERT_TRUE(session.wait_for_at(9, 18, " Choose ( 1 - 5 ) or (R) "));
  session.send_text("1");
  ASSERT_TRUE(session.wait_for_at(24, 54, "     END OF RECORDS !!     "));
  session.send_text("v");
  ASSERT_TRUE(session.wait_for_at(2, 1, " Enter a round # listed below to view : "));
  session.send_text("1");
  session.send_key("Enter");
  ASSERT_TRUE(session.wait_for(" (V)iew another score"));
  session.send_text("p");
  ASSERT_TRUE(session.wait_for(" Please turn on your printer and hit any key to continue ! "));
  session.send_text("x");
  ASSERT_TRUE(session.wait_for(" (V)iew another score"));

  const std::filesystem::path printouts = folder.path() / "printouts";
  const std::vector<std::string> cards = wait_for_files(printouts, 1);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_TRUE(
      std::regex_match(cards[0], std::regex(R"(\d{4}-\d\d-\d\d_\d{6}-scorecard-round-1\.pdf)")))
      << cards[0];
  const auto card = printouts / cards[0];
  EXPECT_EQ(pdfinfo_field(card, "Title"), "Scorecard, round 1, 1990");
  EXPECT_EQ(pdfinfo_field(card, "Page size"), "595.276 x 841.89 pts (A4)");
  const std::string card_text = poppler("pdftotext", {"-layout", card.string(), "-"});
  EXPECT_NE(card_text.find("ZELKO GOLFER SCORECARD PRINTOUT"), std::string::npos) << card_text;
  EXPECT_NE(card_text.find("Maple Hollow"), std::string::npos);
  EXPECT_NE(card_text.find("05-01-1990"), std::string::npos);

  session.send_text("r");
  ASSERT_TRUE(session.wait_for("File in use   : 1990"));
  session.send_text("p");
  ASSERT_TRUE(session.wait_for_at(2, 28, "Generate report on :"));
  session.send_text("p");
  ASSERT_TRUE(session.wait_for(" Please turn on your printer and hit any key to continue ! "));
  session.send_text("x");
  ASSERT_TRUE(session.wait_for(" (P)rint another copy"));
  const std::vector<std::string> both = wait_for_files(printouts, 2);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_TRUE(
      std::regex_match(both[1], std::regex(R"(\d{4}-\d\d-\d\d_\d{6}-ytd-report-1990\.pdf)")))
      << both[1];
  const auto report = printouts / both[1];
  EXPECT_EQ(pdfinfo_field(report, "Pages"), "2");
  const std::string report_text = poppler("pdftotext", {"-layout", report.string(), "-"});
  EXPECT_NE(report_text.find("ZELKO GOLFER YTD REPORT"), std::string::npos) << report_text;
  EXPECT_NE(report_text.find("ZELKO GOLFER YEAR TO DATE SUMMARY"), std::string::npos);

  session.send_text("r");
  ASSERT_TRUE(session.wait_for("File in use   : 1990"));
  session.send_text("q");
  EXPECT_EQ(session.wait_exit(10s), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "LPT1.PRN"));
}

}  // namespace
}  // namespace zelko::testing
