#include "screen/printer.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "screen/numbers.h"

namespace zelko {

void PrinterPort::lay_out(std::string_view text, std::string& bytes, int& position) {
  for (char c : text) {
    if (position > kLineWidth) {
      bytes += "\r\n";
      position = 1;
    }
    bytes += c;
    ++position;
  }
}

void PrinterPort::send(const std::string& bytes, int new_position) {
  retry_through(handler_, [&] { sink_.send(bytes); });
  position_ = new_position;
}

void PrinterPort::lp_text(std::string_view text) {
  std::string bytes;
  int position = position_;
  lay_out(text, bytes, position);
  send(bytes, position);
}

void PrinterPort::lp_line(std::string_view text) {
  std::string bytes;
  int position = position_;
  lay_out(text, bytes, position);
  bytes += "\r\n";
  send(bytes, 1);
}

void PrinterPort::lp_number(double value) {
  lp_text(number_text(value));
}

void PrinterPort::lp_tab(int col) {
  if (position_ == col) return;
  std::string bytes;
  int position = position_;
  if (position > col) {
    bytes += "\r\n";
    position = 1;
  }
  lay_out(std::string(static_cast<std::size_t>(col - position), ' '), bytes, position);
  send(bytes, position);
}

void PrinterPort::lp_form_feed() {
  send("\x0c\r\n", 1);
}

void PrinterPort::lp_escape(std::string_view sequence) {
  std::string bytes = "\x1b";
  bytes += sequence;
  bytes += "\r\n";
  send(bytes, 1);
}

void CapturePrinter::send(std::string_view bytes) {
  if (failures_left_ > 0) {
    --failures_left_;
    ++failed_sends_;
    throw Failure(failing_kind_);
  }
  bytes_ += bytes;
}

namespace {

// How long a printer may refuse to take bytes before it counts as switched off.
constexpr int kAnswerTimeoutMs = 5000;

[[noreturn]] void printer_failure(FailureKind kind, const char* what) {
  throw Failure(kind, what);
}

FailureKind kind_of_write_error(int error) {
  return error == ENOSPC || error == EDQUOT ? FailureKind::PaperOut : FailureKind::PrinterOff;
}

class OpenPrinter {
 public:
  explicit OpenPrinter(const std::filesystem::path& path)
      : fd_(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                   0644)) {
    if (fd_ < 0) printer_failure(kind_of_write_error(errno), "printer cannot be opened");
  }
  ~OpenPrinter() { ::close(fd_); }
  OpenPrinter(const OpenPrinter&) = delete;
  OpenPrinter& operator=(const OpenPrinter&) = delete;

  // A parallel or USB printer tells whether it is selected and whether it has paper.
  void check_status() const {
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISCHR(info.st_mode)) return;
    int status = 0;
    if (::ioctl(fd_, LPGETSTATUS, &status) != 0) return;  // not a printer port: no status
    if ((status & LP_POUTPA) != 0) printer_failure(FailureKind::PaperOut, "printer out of paper");
    if ((status & LP_PSELECD) == 0)
      printer_failure(FailureKind::PrinterOff, "printer not selected");
  }

  void write_all(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(written));
        continue;
      }
      if (written < 0 && errno == EINTR) continue;
      if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
        printer_failure(kind_of_write_error(errno), "printer write failed");
      wait_until_writable();
    }
  }

 private:
  void wait_until_writable() const {
    pollfd ready{fd_, POLLOUT, 0};
    int answer;
    do {
      answer = ::poll(&ready, 1, kAnswerTimeoutMs);
    } while (answer < 0 && errno == EINTR);
    if (answer <= 0 || (ready.revents & (POLLERR | POLLHUP)) != 0)
      printer_failure(FailureKind::PrinterOff, "printer does not answer");
  }

  int fd_;
};

}  // namespace

DevicePrinter::DevicePrinter(std::filesystem::path path) : path_(std::move(path)) {
  // A spooler that closes its FIFO must give a write error, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
}

void DevicePrinter::send(std::string_view bytes) {
  OpenPrinter printer(path_);
  printer.check_status();
  printer.write_all(bytes);
}

}  // namespace zelko
