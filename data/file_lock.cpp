#include "data/file_lock.h"

#include <sys/file.h>

#include <cerrno>
#include <thread>

#include "data/data_files.h"
#include "data/failure.h"
#include "data/stop_request.h"

namespace zelko {
namespace {

[[noreturn]] void lock_failure() {
  throw Failure(failure_kind_for_errno(errno), "file cannot be locked");
}

}  // namespace

FileLock::FileLock(int fd) : fd_(fd) {
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno != EINTR) lock_failure();
    throw_if_stop_requested();  // Ctrl-C while another program holds the lock
  }
  locked_ = true;
}

FileLock::FileLock(int fd, std::chrono::milliseconds limit) : fd_(fd) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + limit;
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      locked_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) lock_failure();
    if (Clock::now() >= deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

FileLock::~FileLock() {
  if (locked_) ::flock(fd_, LOCK_UN);
}

}  // namespace zelko
