#pragma once

// The history file NNNN.GLH beside the year file NNNN.GLF: one record for each change made
// to a stored round (an edit, a deletion, an undeletion, a restore), holding the round as it
// was before the change, so that no change loses anything.
//
// All numbers are little-endian. The header, 32 bytes at offset 0:
//
// | Offset | Size | Meaning                                                                |
// |--------|------|------------------------------------------------------------------------|
// |      0 |   21 | "ZELKO round history" and CR LF: what the file is                      |
// |     21 |    1 | zero                                                                   |
// |     22 |    2 | format version: 1                                                      |
// |     24 |    2 | record size: 232                                                       |
// |     26 |    6 | zero                                                                   |
//
// Change c (from 1), 232 bytes at offset 32 + 232 * (c - 1), appended in the order made:
//
// | Offset | Size | Meaning                                                                |
// |--------|------|------------------------------------------------------------------------|
// |      0 |    8 | when the change was made: seconds since 1970-01-01 00:00 UTC, signed   |
// |      8 |    1 | what kind of change: 1 edit, 2 deletion, 3 undeletion, 4 restore       |
// |      9 |    1 | zero                                                                   |
// |     10 |    2 | the round's record number in the year file                             |
// |     12 |    4 | for a restore, the change it went back before; else 0                  |
// |     16 |    8 | the side file's length before the change, signed; -1: no side file     |
// |     24 |   74 | the year file's record before the change, as stored                    |
// |     98 |  128 | the side file's record before the change, as stored (zeros where the   |
// |        |      |   side file did not reach)                                             |
// |    226 |    6 | zero                                                                   |
//
// A change is appended and synced before the round is changed.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/details_file.h"
#include "data/round_record.h"

namespace zelko {

inline constexpr std::string_view kHistoryMagic = "ZELKO round history\r\n";
inline constexpr std::uint16_t kHistoryFormatVersion = 1;
inline constexpr std::size_t kHistoryHeaderSize = 32;
inline constexpr std::size_t kHistoryRecordSize = 232;

using HistoryRecordBytes = std::array<unsigned char, kHistoryRecordSize>;

enum class ChangeKind : std::uint8_t { Edit = 1, Delete = 2, Undelete = 3, Restore = 4 };

// "edit", "delete", "undelete" or "restore".
const char* change_kind_name(ChangeKind kind);

// One change: when and what, and the round as it was before it.
struct RoundChangeRecord {
  std::int64_t when = 0;
  ChangeKind kind = ChangeKind::Edit;
  long round = 0;
  long restored_change = 0;
  std::int64_t side_length_before = -1;
  RecordBytes record_before{};
  DetailsRecordBytes details_before{};

  bool operator==(const RoundChangeRecord&) const = default;
};

// The history file of a year file: 1990.GLF gives 1990.GLH in the same folder.
std::filesystem::path history_path_beside(const std::filesystem::path& year_file);

HistoryRecordBytes encode_change(const RoundChangeRecord& change);
// Nothing for bytes that no change record holds.
std::optional<RoundChangeRecord> decode_change(const HistoryRecordBytes& bytes);

// The changes of the history file at `path` in the order made (none for a missing file).
// Throws DataFileError for a file that is not a history file or cannot be read.
std::vector<RoundChangeRecord> read_history(const std::filesystem::path& path);

// Appends the change to the history file at `path` (made with its header when missing),
// synced, unless it is already its last record (a change being finished again). Returns
// the change's number. Throws DataFileError.
long append_change(const std::filesystem::path& path, const HistoryRecordBytes& change);

}  // namespace zelko
