#pragma once

#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/failure.h"
#include "base/unique_fd.h"

namespace zelko {

// What one printout is: the title of its document and the part of a file name that
// tells it apart (letters, digits and dashes), for example "Scorecard, round 12, 1990"
// and "scorecard-round-12".
struct PrintoutDescription {
  std::string title;
  std::string file_part;
};

// Where printer bytes go. `send` delivers all of them or throws a Failure of kind
// PrinterOff or PaperOut; `delivered` grows by every byte that reached the printer, also
// when the send fails after them, so that a retry carries on from the first byte that did
// not.
//
// A printout's bytes come between begin_printout and end_printout. A line printer takes
// them as they come and needs neither; a sink that makes a document of each printout
// delivers it whole at end_printout, which may fail like a send and is then tried again.
class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  virtual void send(std::string_view bytes, std::size_t& delivered) = 0;
  void send(std::string_view bytes) {
    std::size_t delivered = 0;
    send(bytes, delivered);
  }
  virtual void begin_printout(const PrintoutDescription& /*description*/) {}
  virtual void end_printout() {}
};

// The printer sequences sent with lp_escape (the bytes after the escape byte).
namespace escape {
inline constexpr std::string_view kPageLength65 = "CA";  // 27, 67, 65
inline constexpr std::string_view kDoubleStrikeOn = "G";
inline constexpr std::string_view kDoubleStrikeOff = "H";
}  // namespace escape

// The line printer: 80-column lines ended by CR LF. Each operation is sent as one piece;
// when it fails, the failure handler is asked and the part of the operation that did not
// reach the printer is sent again, so every byte is printed once.
class PrinterPort {
 public:
  static constexpr int kLineWidth = 80;

  explicit PrinterPort(PrinterSink& sink) : sink_(sink) {}
  void set_failure_handler(FailureHandler* handler) { handler_ = handler; }
  FailureHandler* failure_handler() const { return handler_; }

  void lp_text(std::string_view text);
  void lp_line(std::string_view text = {});
  // `count` empty lines, each sent as an lp_line of its own.
  void lp_empty_lines(int count);
  void lp_number(double value);
  void lp_tab(int col);
  void lp_form_feed();
  void lp_escape(std::string_view sequence);

  // The bounds of one printout; they send no byte. The end is retried through the failure
  // handler like any operation.
  void begin_printout(const PrintoutDescription& description);
  void end_printout();

  // The column (from 1) where the next character lands.
  int position() const { return position_; }

 private:
  // Appends text to `bytes` as it lands on paper from column `position`, ending a line
  // before a character that would fall beyond column 80.
  static void lay_out(std::string_view text, std::string& bytes, int& position);
  void send(const std::string& bytes, int new_position);

  PrinterSink& sink_;
  FailureHandler* handler_ = nullptr;
  int position_ = 1;
};

// A printer that keeps every byte sent in memory, for the tools that look at or render what
// was printed without a printer.
class MemoryPrinter : public PrinterSink {
 public:
  using PrinterSink::send;
  void send(std::string_view bytes, std::size_t& delivered) override {
    bytes_ += bytes;
    delivered += bytes.size();
  }
  const std::string& bytes() const { return bytes_; }
  void clear() { bytes_.clear(); }

 private:
  std::string bytes_;
};

// The printer file LPT1.PRN: a plain file that every printout is appended to, or, when
// the name is (or links to) a character device or a FIFO, that printer or spooler. It stays
// open from the first line of a printout to its last page, so a spooler gets each
// printout whole.
class DevicePrinter : public PrinterSink {
 public:
  explicit DevicePrinter(std::filesystem::path path,
                         std::chrono::milliseconds reader_wait = std::chrono::seconds(2));
  ~DevicePrinter() override;
  DevicePrinter(const DevicePrinter&) = delete;
  DevicePrinter& operator=(const DevicePrinter&) = delete;

  using PrinterSink::send;
  void send(std::string_view bytes, std::size_t& delivered) override;
  const std::filesystem::path& path() const { return path_; }

 private:
  void close();

  std::filesystem::path path_;
  std::chrono::milliseconds reader_wait_;
  UniqueFd fd_;
  bool page_ended_ = false;  // a form feed was sent: close once the operation is complete
};

// While it lives, a SIGPIPE raised by a write of this thread to a pipe or FIFO whose reader
// has gone is held back and then taken, so the write fails with EPIPE instead of ending
// the program; the program's own handling of the signal stays as it is.
class SigpipeHeldBack {
 public:
  SigpipeHeldBack();
  ~SigpipeHeldBack();
  SigpipeHeldBack(const SigpipeHeldBack&) = delete;
  SigpipeHeldBack& operator=(const SigpipeHeldBack&) = delete;

 private:
  sigset_t previous_mask_{};
  bool was_pending_ = false;
};

}  // namespace zelko
