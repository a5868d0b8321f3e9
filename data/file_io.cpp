#include "data/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zelko {

int open_file(const std::filesystem::path& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

std::optional<std::size_t> read_up_to(int fd, void* data, std::size_t size, off_t offset) {
  auto* bytes = static_cast<char*>(data);
  std::size_t total = 0;
  while (total < size) {
    const ssize_t got =
        ::pread(fd, bytes + total, size - total, offset + static_cast<off_t>(total));
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
  }
  return total;
}

namespace {

// How writing the whole buffer failed; nothing when it was written.
std::optional<WriteEnd> write_failure(int fd, const void* data, std::size_t size, off_t offset) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::pwrite(fd, bytes, size, offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      return WriteEnd::WriteFailed;
    }
    if (written == 0) {
      errno = ENOSPC;
      return WriteEnd::NoProgress;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
    offset += written;
  }
  return std::nullopt;
}

}  // namespace

bool write_whole(int fd, const void* data, std::size_t size, off_t offset) {
  return !write_failure(fd, data, size, offset);
}

WriteEnd write_synced(int fd, const void* data, std::size_t size, off_t offset) {
  if (const std::optional<WriteEnd> failed = write_failure(fd, data, size, offset)) return *failed;
  return ::fdatasync(fd) == 0 ? WriteEnd::Synced : WriteEnd::SyncFailed;
}

}  // namespace zelko
