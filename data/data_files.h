#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/failure.h"
#include "data/round_record.h"
#include "data/unique_fd.h"

namespace zelko {

// The largest round number the 16-bit record field holds, and so the most records a year
// data file can have that hold rounds.
inline constexpr long kLargestRoundNumber = 32767;

// The failure kind of a failed file operation, from the system's error number.
FailureKind failure_kind_for_errno(int error);

// The year data file <year>.GLF: 74-byte records, record n at offset 74 * (n - 1). Every
// operation either completes or throws a Failure; every write is on disk before it returns.
class ScoreFile {
 public:
  ScoreFile() = default;
  ~ScoreFile() { close(); }
  ScoreFile(const ScoreFile&) = delete;
  ScoreFile& operator=(const ScoreFile&) = delete;

  // Opens the file for reading and writing, creating it empty when missing, and counts
  // its whole records (at most kLargestRoundNumber). On a read-only medium it is opened
  // for reading only: reads work, writes fail with ReadOnlyDisk.
  void open(const std::filesystem::path& path);
  void close();
  bool is_open() const { return fd_.is_open(); }
  bool is_read_only() const { return read_only_; }

  long record_count() const { return record_count_; }
  // Record n (from 1); a record beyond the end reads as zeros. Throws ProgramInterrupted
  // once a stop was asked for, so a scan of the file ends at once.
  RoundRecord read(long n) const;
  // Writes record n in place, for n from 1 to the record count plus 1.
  void write(long n, const RoundRecord& record);
  // Appends a new round after the last whole record of the file as it is now, even when
  // another program has appended since the file was opened: the file is locked around the
  // size check and the write. The round number is set to the new record number, which is
  // returned.
  long append(RoundRecord& record);

 private:
  void require_open() const;
  void require_writable() const;
  long count_records() const;
  void write_at(long n, const RoundRecord& record);

  UniqueFd fd_;
  long record_count_ = 0;
  bool read_only_ = false;
};

// YEAR.CFG: the year in use as 4 characters at offset 0; later bytes are kept.
// Reads the 4 characters (fewer when the file is shorter); creates the file when missing
// (on a read-only medium a missing file reads as empty).
std::string read_year_text(const std::filesystem::path& path);
// Writes the first 4 characters of text, blank filled, at offset 0.
void write_year_text(const std::filesystem::path& path, std::string_view text);

// Copies the bytes of the plain file `file` (its first MiB) to `copy`, replacing it, on disk
// before it returns; a missing or empty file, or one that is no plain file, makes no copy.
// Returns whether a copy was made.
bool keep_copy_of_file(const std::filesystem::path& file, const std::filesystem::path& copy);

// Whether a year text is four digits, so that it names a data file of the folder.
bool is_four_digit_year(std::string_view text);

}  // namespace zelko
