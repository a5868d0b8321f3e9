#include "printer/printer_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "base/numbers.h"
#include "base/stop_request.h"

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
  std::size_t delivered = 0;
  retry_through(handler_,
                [&] { sink_.send(std::string_view(bytes).substr(delivered), delivered); });
  position_ = new_position;
}

void PrinterPort::begin_printout(const PrintoutDescription& description) {
  sink_.begin_printout(description);
}

void PrinterPort::end_printout() {
  retry_through(handler_, [&] { sink_.end_printout(); });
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

void PrinterPort::lp_empty_lines(int count) {
  for (int i = 0; i < count; ++i) lp_line();
}

void PrinterPort::lp_number(double value) {
  lp_text(number_text(value));
}

void PrinterPort::lp_tab(int col) {
  col = std::max(col, 1);  // a column left of the first would ask for a negative count of blanks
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

namespace {

// How long a printer may refuse to take bytes before it counts as switched off.
constexpr std::chrono::milliseconds kAnswerTimeout{5000};

[[noreturn]] void printer_failure(FailureKind kind, const char* what) {
  throw Failure(kind, what);
}

FailureKind kind_of_write_error(int error) {
  // The printer file in a folder on a read-only medium: no retry can make it writable.
  if (error == EROFS) return FailureKind::ReadOnlyDisk;
  return error == ENOSPC || error == EDQUOT ? FailureKind::PaperOut : FailureKind::PrinterOff;
}

// The printer file is created when missing; a link is followed but its target never
// created, so a link to a printer that is unplugged counts as a printer that is off.
int open_flags(const std::filesystem::path& path) {
  const int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  std::error_code ignored;
  return std::filesystem::is_symlink(path, ignored) ? flags : flags | O_CREAT;
}

int open_printer(const std::filesystem::path& path, std::chrono::milliseconds reader_wait) {
  const auto give_up = std::chrono::steady_clock::now() + reader_wait;
  for (;;) {
    throw_if_stop_requested();
    const int fd = ::open(path.c_str(), open_flags(path), 0644);
    if (fd >= 0) return fd;
    const int error = errno;
    if (error == EINTR) continue;
    // A FIFO without a reader (or an absent device): the spooler may be starting again
    // after the last printout, so it gets a moment before the printer counts as off.
    if (error == ENXIO && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    printer_failure(kind_of_write_error(error), "printer cannot be opened");
  }
}

// A parallel or USB printer tells whether it is selected and whether it has paper.
void check_status(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISCHR(info.st_mode)) return;
  int status = 0;
  if (::ioctl(fd, LPGETSTATUS, &status) != 0) return;  // not a printer port: no status
  if ((status & LP_POUTPA) != 0) printer_failure(FailureKind::PaperOut, "printer out of paper");
  if ((status & LP_PSELECD) == 0) printer_failure(FailureKind::PrinterOff, "printer not selected");
}

// Waits in short slices, so that a stop asked for meanwhile ends the wait at once.
void wait_until_writable(int fd) {
  const auto give_up = std::chrono::steady_clock::now() + kAnswerTimeout;
  pollfd ready{fd, POLLOUT, 0};
  int answer = 0;
  for (;;) {
    throw_if_stop_requested();
    answer = ::poll(&ready, 1, static_cast<int>(kStopCheckInterval.count()));
    if (answer < 0 && errno == EINTR) continue;
    if (answer != 0 || std::chrono::steady_clock::now() >= give_up) break;
  }
  if (answer <= 0 || (ready.revents & (POLLERR | POLLHUP)) != 0)
    printer_failure(FailureKind::PrinterOff, "printer does not answer");
}

void write_all(int fd, std::string_view bytes, std::size_t& delivered) {
  // A spooler that closes its FIFO gives a write error, not the end of the program.
  const SigpipeHeldBack held_back;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      delivered += static_cast<std::size_t>(written);
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
      printer_failure(kind_of_write_error(errno), "printer write failed");
    wait_until_writable(fd);
  }
}

}  // namespace

SigpipeHeldBack::SigpipeHeldBack() {
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  sigset_t pending;
  was_pending_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous_mask_);
}

SigpipeHeldBack::~SigpipeHeldBack() {
  if (!was_pending_) {  // one raised by our writes: take it before it is let through
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    const timespec no_wait{};
    while (sigtimedwait(&pipe_signal, nullptr, &no_wait) == SIGPIPE) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
}

DevicePrinter::DevicePrinter(std::filesystem::path path, std::chrono::milliseconds reader_wait)
    : path_(std::move(path)), reader_wait_(reader_wait) {}

DevicePrinter::~DevicePrinter() {
  close();
}

void DevicePrinter::close() {
  fd_.reset();
}

void DevicePrinter::send(std::string_view bytes, std::size_t& delivered) {
  if (bytes.find('\x0c') != std::string_view::npos) page_ended_ = true;
  try {
    if (!fd_.is_open()) fd_.reset(open_printer(path_, reader_wait_));
    check_status(fd_.get());
    write_all(fd_.get(), bytes, delivered);
  } catch (...) {
    close();  // the rest of the operation is sent on a fresh open
    throw;
  }
  // A page ends the printout's use of the printer, so a spooler reading a FIFO sees the
  // end of its job; the next printout opens it again.
  if (page_ended_) close();
  page_ended_ = false;
}

}  // namespace zelko
