#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace zelko {

// Files written whole and brought to the disk before anything depends on them.

// Makes the entries of the folder holding `file` (a file made, renamed or removed) last
// through a crash. Throws DataFileError.
void sync_folder_of(const std::filesystem::path& file);

// Writes `size` bytes at `offset` of the open file `fd` (the file at `path`) and syncs them.
// Throws DataFileError naming the write or the sync that failed.
void write_synced_or_fail(int fd, const std::filesystem::path& path, const void* data,
                          std::size_t size, off_t offset);

// Writes `bytes` as the whole file at `path` (made or emptied first), synced. Throws
// DataFileError.
void write_whole_file(const std::filesystem::path& path, std::string_view bytes);

// Puts `bytes` in place of the file at `path` in one step: written beside it as
// `path`.new, synced, renamed over it and the folder synced. A failure before the rename
// leaves the old file as it was (the new one removed). Throws DataFileError.
void replace_whole_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zelko
