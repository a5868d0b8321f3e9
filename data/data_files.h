#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/failure.h"
#include "data/round_record.h"

namespace zelko {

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
  // its whole records.
  void open(const std::filesystem::path& path);
  void close();
  bool is_open() const { return fd_ >= 0; }

  long record_count() const { return record_count_; }
  // Record n (from 1); a record beyond the end reads as zeros.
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
  long count_records() const;
  void write_at(long n, const RoundRecord& record);

  int fd_ = -1;
  long record_count_ = 0;
};

// YEAR.CFG: the year in use as 4 characters at offset 0; later bytes are kept.
// Reads the 4 characters (fewer when the file is shorter); creates the file when missing.
std::string read_year_text(const std::filesystem::path& path);
// Writes the first 4 characters of text, blank filled, at offset 0.
void write_year_text(const std::filesystem::path& path, std::string_view text);

// Whether a year text is four digits, so that it names a data file of the folder.
bool is_four_digit_year(std::string_view text);

}  // namespace zelko
