#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/failure.h"

namespace zelko {

// Where printer bytes go. `send` delivers all of them or throws a Failure of kind
// PrinterOff or PaperOut.
class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  virtual void send(std::string_view bytes) = 0;
};

// The printer sequences sent with lp_escape (the bytes after the escape byte).
namespace escape {
inline constexpr std::string_view kPageLength65 = "CA";  // 27, 67, 65
inline constexpr std::string_view kDoubleStrikeOn = "G";
inline constexpr std::string_view kDoubleStrikeOff = "H";
}  // namespace escape

// The line printer: 80-column lines ended by CR LF. Each operation is sent as one piece;
// when it fails, the failure handler is asked and the whole operation is sent again.
class PrinterPort {
 public:
  static constexpr int kLineWidth = 80;

  explicit PrinterPort(PrinterSink& sink) : sink_(sink) {}
  void set_failure_handler(FailureHandler* handler) { handler_ = handler; }

  void lp_text(std::string_view text);
  void lp_line(std::string_view text = {});
  // `count` empty lines, each sent as an lp_line of its own.
  void lp_empty_lines(int count);
  void lp_number(double value);
  void lp_tab(int col);
  void lp_form_feed();
  void lp_escape(std::string_view sequence);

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

  void send(std::string_view bytes) override;
  const std::filesystem::path& path() const { return path_; }

 private:
  void close();

  std::filesystem::path path_;
  std::chrono::milliseconds reader_wait_;
  int fd_ = -1;
};

}  // namespace zelko
