#pragma once

#include <chrono>

namespace zelko {

// The exclusive lock every writer of a year file takes around its write (flock on the file):
// the score keeper around an append, the companion program around each of its writes.
class FileLock {
 public:
  // Waits for as long as another holder keeps the lock.
  explicit FileLock(int fd);
  // Waits at most `limit`; locked() then tells whether the lock was taken.
  FileLock(int fd, std::chrono::milliseconds limit);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool locked() const { return locked_; }

 private:
  int fd_;
  bool locked_ = false;
};

}  // namespace zelko
