/*
 * Brings file contents to the disk in an order a crash cannot undo: bytes are written and synced
 * under a temporary name, renamed over the target, and then the folder entry is synced. Each step
 * that fails ends in an exception carrying the path and the operation.
 */
#include "data/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/unique_fd.h"
#include "data/data_file_error.h"
#include "data/file_io.h"

namespace zelko {

void sync_folder_of(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  // A bare file name has an empty parent path, which cannot be opened; its folder is the current
  // one.
  if (folder.empty()) folder = ".";
  const UniqueFd entries(open_file(folder, O_RDONLY | O_DIRECTORY));
  if (!entries.is_open()) throw_system_error(folder, FileOperation::Sync, errno);
  // A file system that cannot sync a folder keeps its entries as safe as it can.
  if (::fsync(entries.get()) != 0 && errno != EINVAL)
    throw_system_error(folder, FileOperation::Sync, errno);
}

void write_synced_or_fail(int fd, const std::filesystem::path& path, const void* data,
                          std::size_t size, off_t offset) {
  switch (write_synced(fd, data, size, offset)) {
    case WriteEnd::Synced:
      return;
    case WriteEnd::WriteFailed:
    case WriteEnd::NoProgress:
      throw_system_error(path, FileOperation::Write, errno);
    case WriteEnd::SyncFailed:
      throw_system_error(path, FileOperation::Sync, errno);
  }
}

void write_whole_file(const std::filesystem::path& path, std::string_view bytes) {
  const UniqueFd file(open_file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK));
  if (!file.is_open()) throw_system_error(path, FileOperation::Create, errno);
  write_synced_or_fail(file.get(), path, bytes.data(), bytes.size(), 0);
}

void replace_whole_file(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path fresh = path;
  fresh += ".new";
  try {
    write_whole_file(fresh, bytes);
    // The rename comes after the sync, so the name never points at bytes not yet on disk.
    if (std::rename(fresh.c_str(), path.c_str()) != 0)
      throw_system_error(path, FileOperation::Write, errno);
  } catch (...) {
    ::unlink(fresh.c_str());
    throw;
  }
  // Outside the try because the new file is already in place: a throw here means the replacement
  // happened but may not outlast a crash.
  sync_folder_of(path);
}

}  // namespace zelko
