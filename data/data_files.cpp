#include "data/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "base/unique_fd.h"
#include "data/data_file_error.h"
#include "data/file_io.h"

namespace zelko {
namespace {

void write_fully(int fd, const void* data, std::size_t size, const std::filesystem::path& path) {
  const WriteEnd end = write_synced(fd, data, size, 0);
  if (end != WriteEnd::Synced)
    throw_system_error(
        path, end == WriteEnd::SyncFailed ? FileOperation::Sync : FileOperation::Write, errno);
}

std::size_t read_fully(int fd, void* data, std::size_t size, const std::filesystem::path& path) {
  const std::optional<std::size_t> got = read_up_to(fd, data, size, 0);
  if (!got) throw_system_error(path, FileOperation::Read, errno);
  return *got;
}

// The most bytes keep_copy_of_file keeps of a damaged file.
constexpr off_t kLongestCopy = 1 << 20;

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

std::string read_year_text(const std::filesystem::path& path) {
  bool read_only = false;
  const UniqueFd file(open_for_reading_at_least(path, read_only));
  if (!file.is_open() && read_only && errno == ENOENT) return {};  // as a new empty one
  if (!file.is_open()) throw_system_error(path, FileOperation::Create, errno);
  char text[4];
  const std::size_t got = read_fully(file.get(), text, sizeof text, path);
  return std::string(text, got);
}

bool keep_copy_of_file(const std::filesystem::path& file, const std::filesystem::path& copy) {
  const UniqueFd from(open_file(file, O_RDONLY | O_NONBLOCK));
  struct stat info {};
  // Only a file's own bytes are kept: a device or a FIFO has none to keep.
  if (!from.is_open() || ::fstat(from.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  std::vector<char> bytes(static_cast<std::size_t>(std::min<off_t>(info.st_size, kLongestCopy)));
  bytes.resize(read_fully(from.get(), bytes.data(), bytes.size(), file));
  if (bytes.empty()) return false;
  const UniqueFd to(open_file(copy, O_WRONLY | O_CREAT | O_TRUNC));
  if (!to.is_open()) throw_system_error(copy, FileOperation::Create, errno);
  write_fully(to.get(), bytes.data(), bytes.size(), copy);
  return true;
}

void write_year_text(const std::filesystem::path& path, std::string_view text) {
  std::string year(text.substr(0, 4));
  year.resize(4, ' ');
  const UniqueFd file(open_file(path, O_RDWR | O_CREAT));
  if (!file.is_open()) throw_system_error(path, FileOperation::Create, errno);
  write_fully(file.get(), year.data(), year.size(), path);
}

bool is_four_digit_year(std::string_view text) {
  return text.size() == 4 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_keeper_year(std::string_view four_digits) {
  return is_four_digit_year(four_digits) && std::stoi(std::string(four_digits)) >= kFirstYear;
}

}  // namespace zelko
