#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "base/clock.h"
#include "printer/pdf_document.h"
#include "printer/printer_port.h"

namespace zelko {

// A printer that makes a PDF of each printout: the bytes of a printout are kept until it
// ends, then rendered as the line printer would print them and delivered whole. A
// delivery that fails keeps the printout, so that the retry delivers all of it again.
class PdfPrinter : public PrinterSink {
 public:
  PdfPrinter(PaperSize paper, const Clock& clock, std::string creator);

  using PrinterSink::send;
  void send(std::string_view bytes, std::size_t& delivered) override;
  void begin_printout(const PrintoutDescription& description) override;
  void end_printout() override;

 protected:
  // Delivers the PDF of one printout, taken at `when`, or throws a Failure.
  virtual void deliver(const std::string& pdf, const PrintoutDescription& description,
                       const PdfDate& when) = 0;

 private:
  PaperSize paper_;
  const Clock& clock_;
  std::string creator_;
  PrintoutDescription description_;
  std::string printout_;
};

// Printer "pdf": each printout is a file of its own in `folder` (made when missing), named
// by its date, time and file-name part, e.g. 1990-04-01_101500-scorecard-round-12.pdf,
// with -2, -3, ... before ".pdf" when that name is taken. The file is written under a
// temporary name and renamed when whole. A full disk is PaperOut, any other trouble
// writing PrinterOff.
class PdfFolderPrinter : public PdfPrinter {
 public:
  PdfFolderPrinter(std::filesystem::path folder, PaperSize paper, const Clock& clock,
                   std::string creator);
  const std::filesystem::path& folder() const { return folder_; }

 protected:
  void deliver(const std::string& pdf, const PrintoutDescription& description,
               const PdfDate& when) override;

 private:
  std::filesystem::path folder_;
};

// Printer "command: ...": each printout's PDF is the standard input of the shell command
// (for example "lp -d office"). A command that cannot start, exits with a status other
// than 0, or has not taken the whole PDF and ended within `time_limit` is PrinterOff.
class CommandPrinter : public PdfPrinter {
 public:
  static constexpr std::chrono::milliseconds kTimeLimit{10000};

  CommandPrinter(std::string command, PaperSize paper, const Clock& clock, std::string creator,
                 std::chrono::milliseconds time_limit = kTimeLimit);
  const std::string& command() const { return command_; }

 protected:
  void deliver(const std::string& pdf, const PrintoutDescription& description,
               const PdfDate& when) override;

 private:
  std::string command_;
  std::chrono::milliseconds time_limit_;
};

// The date and time of a clock as a PDF date.
PdfDate pdf_date(const Clock& clock);

// The file name of a printout: "yyyy-mm-dd_hhmmss-<part>" plus `suffix` and ".pdf"; the part
// keeps only letters, digits and dashes.
std::string printout_file_name(const PdfDate& when, const std::string& file_part,
                               const std::string& suffix = {});

}  // namespace zelko
