/*
 * Checks the printer output path at two levels. The first tests drive a PrinterPort into a
 * CapturePrinter and compare the exact bytes, the print position and the retries after injected
 * failures. The later ones send through a DevicePrinter to real file system objects in a temporary
 * folder: plain files, FIFOs, links and devices. There a printer problem arrives as a Failure with
 * a kind and a stop request as ProgramInterrupted. Tests that raise a stop request or change
 * signal handling must undo it, since both outlast the test.
 */
#include "printer/printer_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "base/stop_request.h"
#include "tests/doubles/capture_printer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/read_only_mount.h"

namespace zelko {
namespace {

// Answers every failure with a retry, counting them; `on_failure` puts the printer right.
class CountingHandler : public FailureHandler {
 public:
  // Returning normally is what lets the port try again; `on_failure` runs before that, so a cause
  // it removes is gone at the next attempt.
  void handle(FailureKind kind) override {
    ++calls;
    last = kind;
    if (on_failure) on_failure();
  }
  int calls = 0;
  FailureKind last = FailureKind::OtherFailure;
  std::function<void()> on_failure;
};

// `port` refers to `sink`, so `sink` has to be declared first. Each test gets a new fixture and
// starts at print position 1.
class PrinterTest : public ::testing::Test {
 protected:
  CapturePrinter sink;
  PrinterPort port{sink};
};

TEST_F(PrinterTest, LinesEndWithCarriageReturnAndLineFeed) {
  port.lp_text("AB");
  port.lp_line("C");
  port.lp_line();
  EXPECT_EQ(sink.bytes(), "ABC\r\n\r\n");
  EXPECT_EQ(port.position(), 1);
}

// Columns count from 1: a tab to 5 from position 1 sends four blanks, and the "X" then leaves the
// position at 6.
TEST_F(PrinterTest, TabSendsBlanksUpToTheColumn) {
  port.lp_tab(5);
  port.lp_text("X");
  EXPECT_EQ(sink.bytes(), "    X");
  port.lp_tab(6);  // already there: nothing sent
  EXPECT_EQ(sink.bytes(), "    X");
}

TEST_F(PrinterTest, TabPastTheColumnEndsTheLineFirst) {
  port.lp_text(std::string(29, 'x'));  // print position 30
  sink.clear();
  port.lp_tab(22);
  EXPECT_EQ(sink.bytes(), "\r\n" + std::string(21, ' '));
  EXPECT_EQ(port.position(), 22);
  sink.clear();
  port.lp_tab(0);  // no column left of the first: the line is ended, nothing more
  EXPECT_EQ(sink.bytes(), "\r\n");
  EXPECT_EQ(port.position(), 1);
}

// The tab sends 78 blanks, "a" and "b" fill columns 79 and 80, and "c" is the first character that
// needs a new line.
TEST_F(PrinterTest, CharacterBeyondColumnEightyGoesToANewLine) {
  port.lp_tab(79);
  port.lp_text("abcd");
  EXPECT_EQ(sink.bytes(), std::string(78, ' ') + "ab\r\ncd");
  EXPECT_EQ(port.position(), 3);
}

// A number is sent with a blank or a minus sign in front and a blank behind. Each escape and the
// form feed carry their own CR LF; the byte 0x41 after ESC C is the page length, 65.
TEST_F(PrinterTest, NumbersEscapesAndFormFeed) {
  port.lp_number(36);
  port.lp_number(-2);
  port.lp_line();
  port.lp_escape(escape::kPageLength65);
  port.lp_escape(escape::kDoubleStrikeOn);
  port.lp_escape(escape::kDoubleStrikeOff);
  port.lp_form_feed();
  EXPECT_EQ(sink.bytes(), " 36 -2 \r\n\x1b\x43\x41\r\n\x1b\x47\r\n\x1b\x48\r\n\x0c\r\n");
}

// Two failures mean two handler calls and success at the third attempt. The "ab" of the earlier
// operation is not sent again.
TEST_F(PrinterTest, FailedOperationIsSentAgainWhole) {
  CountingHandler handler;
  port.set_failure_handler(&handler);
  port.lp_text("ab");
  sink.fail_next(FailureKind::PrinterOff, 2);
  port.lp_line("HOLE");
  EXPECT_EQ(handler.calls, 2);
  EXPECT_EQ(handler.last, FailureKind::PrinterOff);
  EXPECT_EQ(sink.bytes(), "abHOLE\r\n");
}

// The third argument of fail_next is how many bytes the printer takes before it fails. Of the 72
// underscores 48 are taken, so the retry sends 24 and the CR LF. The bare line end then fails
// twice, taking CR and LF singly, which makes 1 + 2 = 3 handler calls.
TEST_F(PrinterTest, RetryAfterAPartlyTakenLineSendsOnlyTheRest) {
  CountingHandler handler;
  port.set_failure_handler(&handler);
  const std::string rule(72, '_');
  sink.fail_next(FailureKind::PaperOut, 1, 48);
  port.lp_line(rule);
  sink.fail_next(FailureKind::PrinterOff, 2, 1);  // the line end, one byte at a time
  port.lp_line();
  EXPECT_EQ(handler.calls, 3);
  EXPECT_EQ(sink.bytes(), rule + "\r\n\r\n");
}

TEST_F(PrinterTest, WithoutHandlerTheFailureReachesTheCaller) {
  sink.fail_next(FailureKind::PaperOut);
  try {
    port.lp_line("x");
    FAIL();
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::PaperOut);
  }
  // The failed line has not moved the print position.
  EXPECT_EQ(port.position(), 1);
}

class DevicePrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the X's, so this must be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/zelko-printer-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder = pattern;
  }
  // remove_all does not follow links, so the devices that some tests link to are left alone.
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(DevicePrinterTest, PlainFileIsCreatedAndAppendedTo) {
  const auto path = folder / "LPT1.PRN";
  {
    DevicePrinter printer(path);
    printer.send("one\r\n");
  }
  DevicePrinter again(path);
  again.send("two\r\n");
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "one\r\ntwo\r\n");
}

TEST_F(DevicePrinterTest, FifoWithoutReaderIsAPrinterThatIsOff) {
  const auto path = folder / "LPT1.PRN";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  DevicePrinter printer(path, std::chrono::milliseconds(100));
  try {
    printer.send("x");
    FAIL();
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::PrinterOff);
  }
}

// Reads the FIFO from its first writer until the writer closes it, as a spooler does.
std::string read_one_job(const std::filesystem::path& fifo) {
  // Opening blocks until a writer opens the FIFO, and the read ends only when no writer is left,
  // so this needs a thread of its own beside the sender.
  std::ifstream in(fifo, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DevicePrinterTest, SpoolerReadingAFifoGetsEachPrintoutWhole) {
  const auto path = folder / "LPT1.PRN";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  DevicePrinter printer(path, std::chrono::seconds(5));
  for (const char* card : {"first", "second"}) {
    std::string job;
    std::thread spooler([&] { job = read_one_job(path); });
    printer.send(std::string(card) + "\r\n");
    printer.send("\x1bH\r\n");
    printer.send("\x0c\r\n");
    // The join returns only if the printer closes the FIFO after the form feed. Had it closed
    // after an earlier send, `job` would hold just the first part of the printout. The second card
    // shows that the same printer opens the FIFO again.
    spooler.join();
    EXPECT_EQ(job, std::string(card) + "\r\n\x1bH\r\n\x0c\r\n");
  }
}

TEST_F(DevicePrinterTest, LinkToACharacterDeviceSendsThere) {
  const auto path = folder / "LPT1.PRN";
  std::filesystem::create_symlink("/dev/null", path);
  DevicePrinter printer(path);
  EXPECT_NO_THROW(printer.send("x\r\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST_F(DevicePrinterTest, LinkToAnUnpluggedPrinterIsOffAndNothingIsCreated) {
  const auto path = folder / "LPT1.PRN";
  const auto device = folder / "lp0";
  std::filesystem::create_symlink(device, path);
  DevicePrinter printer(path, std::chrono::milliseconds(0));
  try {
    printer.send("x");
    FAIL();
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::PrinterOff);
  }
  // Opening the dangling link with leave to create would make a plain file at its target.
  EXPECT_FALSE(std::filesystem::exists(device));
}

TEST_F(DevicePrinterTest, LineCutShortByAFullFileIsFinishedWithoutRepeatingIt) {
  const auto path = folder / "LPT1.PRN";
  DevicePrinter device(path);
  PrinterPort port(device);
  CountingHandler handler;
  port.set_failure_handler(&handler);
  const std::string rule(72, '_');
  port.lp_line("card");
  {
    testing::FileSizeLimit limit(6 + 48);  // room for "card" CR LF and 48 underscores
    handler.on_failure = [&] { limit.lift(); };
    // The line is 74 bytes with its CR LF. The file takes 48 of them, the handler lifts the limit,
    // and the retry adds the remaining 26.
    port.lp_line(rule);
    handler.on_failure = nullptr;  // the limit goes here
  }
  EXPECT_EQ(handler.calls, 1);
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "card\r\n" + rule + "\r\n");
}

// Every write to /dev/full fails with "no space left on device", which the printer reports as
// PaperOut.
TEST_F(DevicePrinterTest, FullDeviceIsOutOfPaper) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const auto path = folder / "LPT1.PRN";
  std::filesystem::create_symlink("/dev/full", path);
  DevicePrinter printer(path);
  try {
    printer.send("x");
    FAIL();
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::PaperOut);
  }
}

// The kind of stop a send ended with: the signal number of a stop request, or -1 for a
// printer failure.
int how_send_ends(DevicePrinter& printer, const std::string& bytes) {
  try {
    printer.send(bytes);
  } catch (const ProgramInterrupted& interrupted) {
    return interrupted.signal_number;
  } catch (const Failure&) {
    return -1;
  }
  // The whole text was sent; 0 is neither a signal number nor the -1 of a failure.
  return 0;
}

TEST_F(DevicePrinterTest, AStopRequestEndsTheWaitForAFifoReader) {
  const auto path = folder / "LPT1.PRN";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  DevicePrinter printer(path, std::chrono::seconds(30));
  std::thread stopper([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    request_stop(SIGINT);
  });
  EXPECT_EQ(how_send_ends(printer, "x"), SIGINT);  // not PRINTER NOT ON after the wait
  // Joining first makes sure the request has been made before it is cleared; left standing, it
  // could stop a send in a later test.
  stopper.join();
  clear_stop_request();
}

TEST_F(DevicePrinterTest, AStopRequestEndsTheWaitForAPrinterThatTakesNoMore) {
  const auto path = folder / "LPT1.PRN";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  // A spooler that opened the FIFO and stopped reading: the pipe fills and stays full.
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  DevicePrinter printer(path);
  std::thread stopper([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    request_stop(SIGTERM);
  });
  // A megabyte is far more than the 64 KiB a Linux pipe holds by default, so the send must wait
  // for room.
  EXPECT_EQ(how_send_ends(printer, std::string(1 << 20, 'x')), SIGTERM);
  stopper.join();
  clear_stop_request();
  ::close(reader);
}

TEST_F(DevicePrinterTest, ASpoolerThatGoesAwayIsAPrinterThatIsOffAndSigpipeStaysAsItWas) {
  struct sigaction before {};
  struct sigaction as_default {};
  // The default action of SIGPIPE ends the process, so a signal let through by the printer would
  // kill the test run instead of passing unnoticed where it is ignored.
  as_default.sa_handler = SIG_DFL;
  ASSERT_EQ(::sigaction(SIGPIPE, &as_default, &before), 0);
  const auto path = folder / "LPT1.PRN";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  DevicePrinter printer(path);
  printer.send("first line\r\n");
  ::close(reader);  // the spooler ends: the next write meets a pipe without a reader
  EXPECT_EQ(how_send_ends(printer, "second line\r\n"), -1);  // and the test lives on
  struct sigaction now {};
  ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
  // A SIGPIPE that was blocked during the write and never consumed would still be pending here.
  sigset_t pending;
  ASSERT_EQ(::sigpending(&pending), 0);
  EXPECT_EQ(::sigismember(&pending, SIGPIPE), 0);
  ::sigaction(SIGPIPE, &before, nullptr);
}

TEST_F(DevicePrinterTest, ThePrinterFileOnAReadOnlyMediumIsNoPrinterThatIsOff) {
  const testing::ReadOnlyMount read_only(folder);
  if (!read_only.mounted()) GTEST_SKIP() << "no right to mount a read-only folder";
  DevicePrinter printer(folder / "LPT1.PRN");
  try {
    printer.send("x\r\n");
    ADD_FAILURE() << "the printer file was written";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::ReadOnlyDisk);  // to the menu, not retried forever
  }
}

}  // namespace
}  // namespace zelko
