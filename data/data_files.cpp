#include "data/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

#include "data/file_io.h"
#include "data/file_lock.h"
#include "data/stop_request.h"
#include "data/unique_fd.h"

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

// A read-only medium is not a drive that is not ready: trying again cannot help, so a
// write there is refused with a kind of its own and the action goes back to the menu.
FailureKind file_failure_kind(int error) {
  return error == EROFS ? FailureKind::ReadOnlyDisk : failure_kind_for_errno(error);
}

[[noreturn]] void file_failure(const char* what) {
  const int error = errno;
  throw Failure(file_failure_kind(error), what);
}

off_t record_offset(long n) {
  return static_cast<off_t>(n - 1) * static_cast<off_t>(RoundRecord::kSize);
}

void write_fully(int fd, const void* data, std::size_t size, off_t offset) {
  switch (write_synced(fd, data, size, offset)) {
    case WriteEnd::Synced:
      return;
    case WriteEnd::WriteFailed:
      file_failure("write failed");
    case WriteEnd::NoProgress:
      file_failure("write made no progress");
    case WriteEnd::SyncFailed:
      file_failure("write could not reach the disk");
  }
}

std::size_t read_fully(int fd, void* data, std::size_t size, off_t offset) {
  const std::optional<std::size_t> got = read_up_to(fd, data, size, offset);
  if (!got) file_failure("read failed");
  return *got;
}

// The most bytes keep_copy_of_file keeps of a damaged file.
constexpr off_t kLongestCopy = 1 << 20;

int open_read_write(const std::filesystem::path& path) {
  const int fd = open_file(path, O_RDWR | O_CREAT);
  if (fd < 0) file_failure("file cannot be opened");
  return fd;
}

// Opens for reading and writing, creating the file when missing; on a read-only medium
// opens it for reading only. -1 (with errno ENOENT) for a missing file there.
int open_for_reading_at_least(const std::filesystem::path& path, bool& read_only) {
  read_only = false;
  int fd = open_file(path, O_RDWR | O_CREAT);
  if (fd < 0 && errno == EROFS) {
    read_only = true;
    fd = open_file(path, O_RDONLY);
  }
  return fd;
}

}  // namespace

void ScoreFile::open(const std::filesystem::path& path) {
  close();
  const int fd = open_for_reading_at_least(path, read_only_);
  if (fd < 0) file_failure("file cannot be opened");
  fd_.reset(fd);
  try {
    record_count_ = count_records();
  } catch (...) {
    close();
    throw;
  }
}

void ScoreFile::close() {
  fd_.reset();
  record_count_ = 0;
  read_only_ = false;
}

void ScoreFile::require_open() const {
  if (!fd_.is_open()) throw Failure(FailureKind::OtherFailure, "year data file is not open");
}

void ScoreFile::require_writable() const {
  require_open();
  if (read_only_) throw Failure(FailureKind::ReadOnlyDisk, "year data file is on a read-only disk");
}

long ScoreFile::count_records() const {
  struct stat info {};
  if (::fstat(fd_.get(), &info) != 0) file_failure("file cannot be sized");
  // Records past the largest round number can hold no round: no scan goes beyond it.
  const off_t whole_records = info.st_size / static_cast<off_t>(RoundRecord::kSize);
  return static_cast<long>(std::min<off_t>(whole_records, kLargestRoundNumber));
}

RoundRecord ScoreFile::read(long n) const {
  throw_if_stop_requested();  // a scan of the whole file ends at once on Ctrl-C
  require_open();
  RecordBytes bytes{};
  // The bytes of an incomplete last record are no record: it reads as zeros.
  if (n >= 1 && read_fully(fd_.get(), bytes.data(), bytes.size(), record_offset(n)) < bytes.size())
    bytes.fill(0);
  return decode_record(bytes);
}

void ScoreFile::write_at(long n, const RoundRecord& record) {
  const RecordBytes bytes = encode_record(record);
  write_fully(fd_.get(), bytes.data(), bytes.size(), record_offset(n));
}

void ScoreFile::write(long n, const RoundRecord& record) {
  require_writable();
  if (n < 1 || n > count_records() + 1)
    throw Failure(FailureKind::OtherFailure, "record number out of range");
  write_at(n, record);
  record_count_ = count_records();
}

long ScoreFile::append(RoundRecord& record) {
  require_writable();
  FileLock lock(fd_.get());
  const long n = count_records() + 1;
  if (n > kLargestRoundNumber)
    throw Failure(FailureKind::OtherFailure, "round number beyond the record field");
  record.round_number = static_cast<std::int16_t>(n);
  write_at(n, record);
  record_count_ = n;
  return n;
}

std::string read_year_text(const std::filesystem::path& path) {
  bool read_only = false;
  const UniqueFd file(open_for_reading_at_least(path, read_only));
  if (!file.is_open() && read_only && errno == ENOENT) return {};  // as a new empty one
  if (!file.is_open()) file_failure("file cannot be opened");
  char text[4];
  const std::size_t got = read_fully(file.get(), text, sizeof text, 0);
  return std::string(text, got);
}

bool keep_copy_of_file(const std::filesystem::path& file, const std::filesystem::path& copy) {
  const UniqueFd from(open_file(file, O_RDONLY | O_NONBLOCK));
  struct stat info {};
  // Only a file's own bytes are kept: a device or a FIFO has none to keep.
  if (!from.is_open() || ::fstat(from.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  std::vector<char> bytes(static_cast<std::size_t>(std::min<off_t>(info.st_size, kLongestCopy)));
  bytes.resize(read_fully(from.get(), bytes.data(), bytes.size(), 0));
  if (bytes.empty()) return false;
  const UniqueFd to(open_file(copy, O_WRONLY | O_CREAT | O_TRUNC));
  if (!to.is_open()) file_failure("copy cannot be made");
  write_fully(to.get(), bytes.data(), bytes.size(), 0);
  return true;
}

void write_year_text(const std::filesystem::path& path, std::string_view text) {
  std::string year(text.substr(0, 4));
  year.resize(4, ' ');
  const UniqueFd file(open_read_write(path));
  write_fully(file.get(), year.data(), year.size(), 0);
}

bool is_four_digit_year(std::string_view text) {
  if (text.size() < 4) return false;
  for (std::size_t i = 0; i < 4; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace zelko
