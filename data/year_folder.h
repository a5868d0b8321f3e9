#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/file_lock.h"
#include "data/round_record.h"
#include "data/unique_fd.h"

namespace zelko {

// The largest round number the 16-bit field of a record can hold, and so the most records a
// year file can have that hold rounds.
constexpr long kMaxRounds = 32767;

// How long a writer waits for the keeper to release a year file before giving up.
constexpr std::chrono::milliseconds kLockLimit{5000};

// Why an operation on the year files of a data folder could not be done.
enum class FolderProblem {
  Missing,       // a folder, YEAR.CFG or a year file that is not there
  BadData,       // content that is not what the file should hold
  Locked,        // another program kept the lock longer than the limit
  CannotCreate,  // a year file that cannot be opened (or created) for writing
  ReadFailed,    // the system refused a read
  WriteFailed,   // the system refused a write or a sync
};

class FolderError : public std::runtime_error {
 public:
  FolderError(FolderProblem problem, const std::string& what)
      : std::runtime_error(what), problem_(problem) {}
  FolderProblem problem() const { return problem_; }

 private:
  FolderProblem problem_;
};

// "1990" gives "1990.GLF".
std::string year_file_name(std::string_view year);
// Whether a file name is that of a year file: four digits and ".GLF".
bool names_a_year_file(const std::string& name);

// Which years a command works on: the ones named, every NNNN.GLF of the folder, or (neither
// given) the year in YEAR.CFG.
struct YearChoice {
  std::vector<std::string> years;
  bool all = false;
};

// The years of the choice in the order given (named) or in ascending order (all), each once.
std::vector<std::string> chosen_years(const std::filesystem::path& folder,
                                      const YearChoice& choice);

// The year in YEAR.CFG of the folder, read without creating or changing the file.
std::string year_in_use(const std::filesystem::path& folder);

// Every year that has a file NNNN.GLF in the folder, ascending.
std::vector<std::string> years_in_folder(const std::filesystem::path& folder);

// A year file as it lies on disk: its whole records (at most kMaxRounds of them) and the
// count of bytes after the last record read.
struct YearFileScan {
  std::string year;
  std::vector<RoundRecord> records;
  std::uintmax_t trailing_bytes = 0;
};

// Reads every record of the year's file in the folder; a missing file is a FolderError.
YearFileScan scan_year_file(const std::filesystem::path& folder, const std::string& year);

// One year file opened for writing, under the keeper's lock for as long as it is open.
// Writes are whole records, each batch in one write and one sync; the file never shrinks.
class LockedYearFile {
 public:
  // Opens (creating when missing) and locks the year's file, waiting at most `limit`.
  LockedYearFile(const std::filesystem::path& folder, const std::string& year,
                 std::chrono::milliseconds limit = kLockLimit);
  LockedYearFile(const LockedYearFile&) = delete;
  LockedYearFile& operator=(const LockedYearFile&) = delete;

  const std::string& file_name() const { return name_; }
  // The file's content now; while the lock is held no other writer changes it.
  YearFileScan scan() const;
  // Appends the records after the last whole record and returns the record number of the
  // first. Each record's round number becomes its record number, except where it is 0: that
  // record is written as a deleted round. Bytes of an incomplete last record are
  // overwritten, as the keeper's append does.
  long append(std::vector<RoundRecord>& records);
  // Writes record n (1 to the record count) in place.
  void rewrite(long n, const RoundRecord& record);

 private:
  std::string year_;
  std::string name_;
  UniqueFd file_;
  FileLock lock_;
};

}  // namespace zelko
