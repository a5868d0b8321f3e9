#include "printer/pdf_printers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "base/clock.h"
#include "base/stop_request.h"
#include "printer/print_command.h"
#include "printer/printer_pdf.h"
#include "printer/printer_target.h"
#include "tests/printer/poppler.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/files.h"
#include "tests/support/tmux_session.h"

namespace zelko::testing {
namespace {

// Answers every failure with a retry, after `on_failure` has put the printer right.
class RetryHandler : public FailureHandler {
 public:
  void handle(FailureKind kind) override {
    kinds.push_back(kind);
    if (on_failure) on_failure();
  }
  std::vector<FailureKind> kinds;
  std::function<void()> on_failure;
};

const PrintoutDescription kCard{"Scorecard, round 12, 1990", "scorecard-round-12"};
const std::string kCardBytes =
    "\x1b"
    "CA\r\n\x1bG\r\nROUND 12\r\n\x1bH\r\n\x0c\r\n";

void print_card(PrinterPort& port) {
  port.begin_printout(kCard);
  port.lp_escape(escape::kPageLength65);
  port.lp_escape(escape::kDoubleStrikeOn);
  port.lp_line("ROUND 12");
  port.lp_escape(escape::kDoubleStrikeOff);
  port.lp_form_feed();
  port.end_printout();
}

std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class PdfFolderPrinterTest : public ::testing::Test {
 protected:
  TempFolder data;
  FixedClock clock{"04-01-1990", "10:15:00"};
  std::filesystem::path printouts = data.path() / "printouts";
  PdfFolderPrinter printer{printouts, kLetterPaper, clock, "zelkoprg"};
  PrinterPort port{printer};
  RetryHandler handler;
  void SetUp() override { port.set_failure_handler(&handler); }
};

TEST_F(PdfFolderPrinterTest, EachPrintoutIsAFileNamedByItsTimeAndWhatItIs) {
  print_card(port);
  ASSERT_EQ(names_in(printouts),
            std::vector<std::string>{"1990-04-01_101500-scorecard-round-12.pdf"});
  const auto file = printouts / "1990-04-01_101500-scorecard-round-12.pdf";
  EXPECT_EQ(file_bytes(file),
            printer_stream_pdf(kCardBytes, kLetterPaper,
                               {kCard.title, "zelkoprg", {1990, 4, 1, 10, 15, 0}}));
  EXPECT_EQ(pdfinfo_field(file, "Title"), "Scorecard, round 12, 1990");
  EXPECT_EQ(pdfinfo_field(file, "Pages"), "1");
}

TEST_F(PdfFolderPrinterTest, APrintoutInTheSameSecondGetsASuffix) {
  print_card(port);
  print_card(port);
  port.begin_printout({"Year-to-date report 1990", "ytd-report-1990"});
  port.lp_line("REPORT");
  port.end_printout();
  EXPECT_EQ(names_in(printouts),
            (std::vector<std::string>{"1990-04-01_101500-scorecard-round-12-2.pdf",
                                      "1990-04-01_101500-scorecard-round-12.pdf",
                                      "1990-04-01_101500-ytd-report-1990.pdf"}));
}

TEST_F(PdfFolderPrinterTest, FullDiskIsOutOfPaperAndThenTheWholePrintoutIsWrittenOnce) {
  std::filesystem::create_directories(printouts);
  {
    FileSizeLimit limit(100);  // a PDF is larger
    handler.on_failure = [&] {
      EXPECT_EQ(names_in(printouts), std::vector<std::string>{});  // nothing half written
      limit.lift();
    };
    print_card(port);
  }
  EXPECT_EQ(handler.kinds, std::vector<FailureKind>{FailureKind::PaperOut});
  ASSERT_EQ(names_in(printouts),
            std::vector<std::string>{"1990-04-01_101500-scorecard-round-12.pdf"});
  EXPECT_EQ(pdfinfo_field(printouts / "1990-04-01_101500-scorecard-round-12.pdf", "Pages"), "1");
}

TEST_F(PdfFolderPrinterTest, AnAbandonedPrintoutIsNeverWritten) {
  port.begin_printout({"Year-to-date report 1990", "ytd-report-1990"});
  port.lp_line("HALF A REPORT");
  print_card(port);
  ASSERT_EQ(names_in(printouts),
            std::vector<std::string>{"1990-04-01_101500-scorecard-round-12.pdf"});
  const std::string text = poppler(
      "pdftotext", {(printouts / "1990-04-01_101500-scorecard-round-12.pdf").string(), "-"});
  EXPECT_EQ(text.find("HALF"), std::string::npos);
}

TEST(PrintoutFileName, KeepsOnlyLettersDigitsAndDashesOfThePart) {
  EXPECT_EQ(printout_file_name({1990, 4, 1, 9, 5, 7}, "../x y/z"),
            "1990-04-01_090507----x-y-z.pdf");
  EXPECT_EQ(printout_file_name({2026, 12, 24, 2, 15, 0}, "", "-3"),
            "2026-12-24_021500-printout-3.pdf");
}

class CommandPrinterTest : public ::testing::Test {
 protected:
  CommandPrinterTest() { port.set_failure_handler(&handler); }
  TempFolder folder;
  FixedClock clock{"04-01-1990", "10:15:00"};
  std::string command = "test -e " + shell_quote((folder.path() / "on").string()) + " && cat > " +
                        shell_quote((folder.path() / "spooled.pdf").string());
  CommandPrinter printer{command, kA4Paper, clock, "zelkoprg", std::chrono::milliseconds(500)};
  PrinterPort port{printer};
  RetryHandler handler;
};

TEST_F(CommandPrinterTest, FailingCommandIsAPrinterThatIsOffThenTheWholePrintoutGoesAgain) {
  handler.on_failure = [&] { write_bytes(folder.path() / "on", ""); };
  print_card(port);
  EXPECT_EQ(handler.kinds, std::vector<FailureKind>{FailureKind::PrinterOff});
  EXPECT_EQ(
      file_bytes(folder.path() / "spooled.pdf"),
      printer_stream_pdf(kCardBytes, kA4Paper, {kCard.title, "zelkoprg", {1990, 4, 1, 10, 15, 0}}));
}

TEST(CommandPrinter, CommandThatDoesNotEndInTimeIsStoppedAndIsAPrinterThatIsOff) {
  FixedClock clock;
  CommandPrinter printer("sleep 30", kLetterPaper, clock, "zelkoprg",
                         std::chrono::milliseconds(300));
  PrinterPort port(printer);
  const auto start = std::chrono::steady_clock::now();
  try {
    print_card(port);
    FAIL() << "the command was taken as a printer";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::PrinterOff);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(CommandPrinter, CommandThatEndsWithoutTakingTheWholePdfIsAPrinterThatIsOff) {
  FixedClock clock;
  for (const char* command : {"true", "head -c 10 > /dev/null", ""}) {
    CommandPrinter printer(command, kLetterPaper, clock, "zelkoprg");
    PrinterPort port(printer);
    try {
      print_card(port);
      ADD_FAILURE() << "\"" << command << "\" was taken as a printer";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::PrinterOff) << command;
    }
  }
}

TEST(CommandPrinter, StopRequestWhileTheCommandRunsEndsTheWaitAtOnce) {
  FixedClock clock;
  CommandPrinter printer("sleep 30", kLetterPaper, clock, "zelkoprg");
  PrinterPort port(printer);
  const auto start = std::chrono::steady_clock::now();
  std::thread ctrl_c([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    request_stop(SIGINT);
  });
  EXPECT_THROW(print_card(port), ProgramInterrupted);
  ctrl_c.join();
  clear_stop_request();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// Whether the process is gone (or a zombie), asked for up to a second.
bool process_ends(pid_t pid) {
  for (int tries = 0; tries < 100; ++tries) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pid_text, name, state;
    if (!(stat >> pid_text >> name >> state) || state == "Z") return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Each command leaves a child behind that would deliver the printout five seconds later; on
// every kind of failure the child is killed with the command.
TEST(PrintCommand, AFailedCommandLeavesNothingRunningThatCouldPrintLater) {
  TempFolder folder;
  const std::string child = shell_quote((folder.path() / "child").string());
  const std::string late = shell_quote((folder.path() / "late.pdf").string());
  const struct {
    const char* what;
    std::string command;
    std::chrono::milliseconds time_limit;
  } cases[] = {
      {"ends well without taking the input",
       "exec 3<&0; (sleep 5; cat <&3 > " + late + ") & echo $! > " + child + "; exit 0",
       std::chrono::milliseconds(5000)},
      {"ends with status 3",
       "cat > /dev/null; (sleep 5; touch " + late + ") & echo $! > " + child + "; exit 3",
       std::chrono::milliseconds(5000)},
      {"does not end in time",
       "(sleep 5; touch " + late + ") & echo $! > " + child + "; cat > /dev/null; sleep 30",
       std::chrono::milliseconds(300)},
  };
  for (const auto& c : cases) {
    try {
      run_print_command(c.command, std::string(1000, 'x'), c.time_limit);
      ADD_FAILURE() << c.what << ": taken as printed";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::PrinterOff) << c.what;
    }
    const pid_t left_behind = std::stoi(file_bytes(folder.path() / "child"));
    EXPECT_TRUE(process_ends(left_behind)) << c.what;
    if (!process_ends(left_behind)) ::kill(left_behind, SIGKILL);
  }
}

// Fields 6 and 7 of /proc/PID/stat: the session and the controlling terminal (0: none).
TEST(PrintCommand, TheCommandRunsInASessionOfItsOwnWithoutATerminal) {
  run_print_command(
      "set -- $(cat /proc/$$/stat); test \"$6\" = $$ && test \"$7\" = 0 && cat > /dev/null",
      "%PDF-", std::chrono::milliseconds(5000));
}

TEST(PrinterTarget, PaperSettingNamesTheSheet) {
  EXPECT_EQ(paper_size(Paper::Letter).width, 612.0);
  EXPECT_EQ(paper_size(Paper::A4).height, 841.890);
}

TEST(PrinterTarget, TheSettingChoosesThePrinter) {
  FixedClock clock;
  const std::filesystem::path data = "/golf";
  auto pdf = make_printer("pdf", kLetterPaper, data, clock, "zelkoprg");
  ASSERT_NE(dynamic_cast<PdfFolderPrinter*>(pdf.get()), nullptr);
  EXPECT_EQ(dynamic_cast<PdfFolderPrinter*>(pdf.get())->folder(), "/golf/printouts");

  auto command = make_printer("command:  lp -d office ", kLetterPaper, data, clock, "zelkoprg");
  ASSERT_NE(dynamic_cast<CommandPrinter*>(command.get()), nullptr);
  EXPECT_EQ(dynamic_cast<CommandPrinter*>(command.get())->command(), "lp -d office");

  for (const auto& [target, path] : std::vector<std::pair<std::string, std::string>>{
           {"LPT1.PRN", "/golf/LPT1.PRN"}, {"/dev/usb/lp0", "/dev/usb/lp0"}}) {
    auto device = make_printer(target, kLetterPaper, data, clock, "zelkoprg");
    ASSERT_NE(dynamic_cast<DevicePrinter*>(device.get()), nullptr) << target;
    EXPECT_EQ(dynamic_cast<DevicePrinter*>(device.get())->path(), path);
  }
}

}  // namespace
}  // namespace zelko::testing
