#include "data/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "data/file_lock.h"

namespace zelko {

FailureKind failure_kind_for_errno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return FailureKind::DiskFull;
    case ENOENT:
      return FailureKind::FileNotFound;
    case ENOMEDIUM:
    case EIO:
    case EROFS:
      return FailureKind::DriveNotReady;
    case ENOMEM:
      return FailureKind::OutOfMemory;
    default:
      return FailureKind::OtherFailure;
  }
}

namespace {

[[noreturn]] void file_failure(const char* what) {
  const int error = errno;
  throw Failure(failure_kind_for_errno(error), what);
}

off_t record_offset(long n) {
  return static_cast<off_t>(n - 1) * RoundRecord::kSize;
}

void write_fully(int fd, const void* data, std::size_t size, off_t offset) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::pwrite(fd, bytes, size, offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      file_failure("write failed");
    }
    if (written == 0) {
      errno = ENOSPC;
      file_failure("write made no progress");
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
    offset += written;
  }
  if (::fdatasync(fd) != 0) file_failure("write could not reach the disk");
}

std::size_t read_fully(int fd, void* data, std::size_t size, off_t offset) {
  auto* bytes = static_cast<char*>(data);
  std::size_t total = 0;
  while (total < size) {
    const ssize_t got =
        ::pread(fd, bytes + total, size - total, offset + static_cast<off_t>(total));
    if (got < 0) {
      if (errno == EINTR) continue;
      file_failure("read failed");
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
  }
  return total;
}

int open_read_write(const std::filesystem::path& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) file_failure("file cannot be opened");
  return fd;
}

class OpenFile {
 public:
  explicit OpenFile(const std::filesystem::path& path) : fd_(open_read_write(path)) {}
  ~OpenFile() { ::close(fd_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

void ScoreFile::open(const std::filesystem::path& path) {
  close();
  const int fd = open_read_write(path);
  fd_ = fd;
  try {
    record_count_ = count_records();
  } catch (...) {
    close();
    throw;
  }
}

void ScoreFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  record_count_ = 0;
}

void ScoreFile::require_open() const {
  if (fd_ < 0) throw Failure(FailureKind::OtherFailure, "year data file is not open");
}

long ScoreFile::count_records() const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) file_failure("file cannot be sized");
  return static_cast<long>(info.st_size / static_cast<off_t>(RoundRecord::kSize));
}

RoundRecord ScoreFile::read(long n) const {
  require_open();
  RecordBytes bytes{};
  // The bytes of an incomplete last record are no record: it reads as zeros.
  if (n >= 1 && read_fully(fd_, bytes.data(), bytes.size(), record_offset(n)) < bytes.size())
    bytes.fill(0);
  return decode_record(bytes);
}

void ScoreFile::write_at(long n, const RoundRecord& record) {
  const RecordBytes bytes = encode_record(record);
  write_fully(fd_, bytes.data(), bytes.size(), record_offset(n));
}

void ScoreFile::write(long n, const RoundRecord& record) {
  require_open();
  if (n < 1 || n > count_records() + 1)
    throw Failure(FailureKind::OtherFailure, "record number out of range");
  write_at(n, record);
  record_count_ = count_records();
}

long ScoreFile::append(RoundRecord& record) {
  require_open();
  FileLock lock(fd_);
  const long n = count_records() + 1;
  if (n > 32767) throw Failure(FailureKind::OtherFailure, "round number beyond the record field");
  record.round_number = static_cast<std::int16_t>(n);
  write_at(n, record);
  record_count_ = n;
  return n;
}

std::string read_year_text(const std::filesystem::path& path) {
  OpenFile file(path);
  char text[4];
  const std::size_t got = read_fully(file.fd(), text, sizeof text, 0);
  return std::string(text, got);
}

void write_year_text(const std::filesystem::path& path, std::string_view text) {
  std::string year(text.substr(0, 4));
  year.resize(4, ' ');
  OpenFile file(path);
  write_fully(file.fd(), year.data(), year.size(), 0);
}

bool is_four_digit_year(std::string_view text) {
  if (text.size() < 4) return false;
  for (std::size_t i = 0; i < 4; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace zelko
