#include "printer/pdf_printers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/failure.h"
#include "printer/print_command.h"
#include "printer/printer_pdf.h"

namespace zelko {
namespace {

// The number in `count` characters of `text` from `at`, or 0 when they are not digits.
int digits_at(const std::string& text, std::size_t at, std::size_t count) {
  if (text.size() < at + count) return 0;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::string safe_file_part(const std::string& part) {
  std::string safe;
  for (char c : part.substr(0, 64)) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    safe += plain ? c : '-';
  }
  return safe.empty() ? "printout" : safe;
}

[[noreturn]] void writing_failed(int error, const char* what) {
  const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
  throw Failure(full ? FailureKind::PaperOut : FailureKind::PrinterOff, what);
}

// A temporary file beside the printouts, removed unless it was renamed.
class PartFile {
 public:
  explicit PartFile(const std::filesystem::path& folder)
      : path_((folder / ".printout-XXXXXX").string()) {
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ < 0) writing_failed(errno, "no file can be made for the printout");
  }
  ~PartFile() {
    close_file();
    if (!renamed_) ::unlink(path_.c_str());
  }
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;

  void write_whole(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0)
        writing_failed(written < 0 ? errno : ENOSPC, "the printout cannot be written");
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    const mode_t mask = ::umask(0);  // made as any new file of the program would be
    ::umask(mask);
    if (::fchmod(fd_, 0644 & ~mask) != 0 || ::fsync(fd_) != 0)
      writing_failed(errno, "the printout cannot be written");
    if (close_file() != 0) writing_failed(errno, "the printout cannot be written");
  }

  // Gives the file its name unless a file of that name exists; false when one does.
  bool rename_to(const std::filesystem::path& name) {
    if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
      renamed_ = true;
      return true;
    }
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) writing_failed(errno, "the printout cannot be named");
    // A file system that cannot rename without replacing: a link fails as well when the
    // name is taken.
    if (::link(path_.c_str(), name.c_str()) != 0) {
      if (errno == EEXIST) return false;
      writing_failed(errno, "the printout cannot be named");
    }
    return true;  // the part file is removed with this object
  }

 private:
  int close_file() {
    if (fd_ < 0) return 0;
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

  std::string path_;
  int fd_ = -1;
  bool renamed_ = false;
};

}  // namespace

PdfDate pdf_date(const Clock& clock) {
  const std::string date = clock.date_text();  // mm-dd-yyyy
  const std::string time = clock.time_text();  // hh:mm:ss
  return {digits_at(date, 6, 4), digits_at(date, 0, 2), digits_at(date, 3, 2),
          digits_at(time, 0, 2), digits_at(time, 3, 2), digits_at(time, 6, 2)};
}

std::string printout_file_name(const PdfDate& when, const std::string& file_part,
                               const std::string& suffix) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d%02d%02d", when.year, when.month, when.day,
                when.hour, when.minute, when.second);
  return std::string(stamp) + "-" + safe_file_part(file_part) + suffix + ".pdf";
}

PdfPrinter::PdfPrinter(PaperSize paper, const Clock& clock, std::string creator)
    : paper_(paper),
      clock_(clock),
      creator_(std::move(creator)),
      description_{"Printout", "printout"} {}

void PdfPrinter::send(std::string_view bytes, std::size_t& delivered) {
  printout_ += bytes;
  delivered += bytes.size();
}

void PdfPrinter::begin_printout(const PrintoutDescription& description) {
  printout_.clear();  // what an abandoned printout left is never delivered
  description_ = description;
}

void PdfPrinter::end_printout() {
  const PdfDate when = pdf_date(clock_);
  const std::string pdf =
      printer_stream_pdf(printout_, paper_, {description_.title, creator_, when});
  deliver(pdf, description_, when);
  printout_.clear();
}

PdfFolderPrinter::PdfFolderPrinter(std::filesystem::path folder, PaperSize paper,
                                   const Clock& clock, std::string creator)
    : PdfPrinter(paper, clock, std::move(creator)), folder_(std::move(folder)) {}

void PdfFolderPrinter::deliver(const std::string& pdf, const PrintoutDescription& description,
                               const PdfDate& when) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) writing_failed(error.value(), "the printouts folder cannot be made");
  PartFile part(folder_);
  part.write_whole(pdf);
  for (int n = 1;; ++n) {
    const std::string suffix = n == 1 ? "" : "-" + std::to_string(n);
    if (part.rename_to(folder_ / printout_file_name(when, description.file_part, suffix))) return;
  }
}

CommandPrinter::CommandPrinter(std::string command, PaperSize paper, const Clock& clock,
                               std::string creator, std::chrono::milliseconds time_limit)
    : PdfPrinter(paper, clock, std::move(creator)),
      command_(std::move(command)),
      time_limit_(time_limit) {}

void CommandPrinter::deliver(const std::string& pdf, const PrintoutDescription& /*description*/,
                             const PdfDate& /*when*/) {
  run_print_command(command_, pdf, time_limit_);
}

}  // namespace zelko
