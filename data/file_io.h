#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>

namespace zelko {

// The system calls of the year files and YEAR.CFG, tried again when a signal interrupts
// them. A failure leaves errno telling why; each caller raises the failure of its own kind.

// Opens with close-on-exec (a new file with mode 0644); -1 when it cannot.
int open_file(const std::filesystem::path& path, int flags);

// Reads up to `size` bytes at `offset`: fewer only at the end of the file, nothing when a
// read fails.
std::optional<std::size_t> read_up_to(int fd, void* data, std::size_t size, off_t offset);

// How a write of a whole buffer followed by fdatasync ended.
enum class WriteEnd {
  Synced,
  WriteFailed,
  NoProgress,  // a write of no bytes; errno is set to ENOSPC
  SyncFailed,
};
WriteEnd write_synced(int fd, const void* data, std::size_t size, off_t offset);
// The same write without the fdatasync, for a file written a piece at a time and synced
// once whole: false when it failed (errno ENOSPC for a write of no bytes).
bool write_whole(int fd, const void* data, std::size_t size, off_t offset);

}  // namespace zelko
