#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/unique_fd.h"
#include "data/data_file_error.h"
#include "data/details_file.h"
#include "data/round_details.h"
#include "data/round_record.h"

namespace zelko {

// The largest round number the 16-bit field of a record holds, and so the most records a
// year file can have that hold rounds: no count, scan or append goes beyond it.
inline constexpr long kMaxRounds = 32767;

// How long zelko waits for the keeper's lock on a year file before it gives up, unless the
// program chose another wait for all its files with set_lock_limit.
inline constexpr std::chrono::milliseconds kLockLimit{5000};
std::chrono::milliseconds lock_limit();
void set_lock_limit(std::chrono::milliseconds limit);

// A year file as it lies on disk: its whole records (at most kMaxRounds of them) and the
// count of bytes after the last record read.
struct YearFileScan {
  std::string year;
  std::vector<RoundRecord> records;
  std::uintmax_t trailing_bytes = 0;
  // Bytes of an append whose writer stopped before it finished (its marker is still beside
  // the file): not part of the file's records, and cut off by the next writer.
  std::uintmax_t unfinished_bytes = 0;
};

struct YearFileAppend;

// The marker of an unfinished append beside a year file: 1990.GLF gives 1990.GLF.append.
std::filesystem::path append_marker_beside(const std::filesystem::path& year_file);

// The year data file <year>.GLF of both programs: 74-byte records, record n at offset
// 74 * (n - 1), no header. Every failure is a DataFileError; every write is on disk before
// it returns, and none cuts a record that was there before.
//
// Writers take the keeper's lock (flock on the file) around every write. An append is whole
// or nothing: a batch of more than one record first leaves a marker beside the file
// (<year>.GLF.append, holding the length the file had), synced before the records are
// written and removed once they are on disk. A failed append is cut back at once; a writer
// killed on the way leaves its marker, and whoever next takes the lock (the keeper or zelko)
// cuts that append back. Readers that do not hold the lock take the file as ending where a
// marker says it did.
class YearFile {
 public:
  enum class Creation { Never, WhenMissing };

  YearFile() = default;  // no file open
  ~YearFile();
  YearFile(YearFile&& other) noexcept;
  YearFile& operator=(YearFile&& other) noexcept;
  YearFile(const YearFile&) = delete;
  YearFile& operator=(const YearFile&) = delete;

  // For reading only; a missing file is a Missing fault. Never waits on the file: a FIFO or
  // a device is refused as NotRegularFile.
  static YearFile open_to_read(const std::filesystem::path& path);
  // The keeper's way: for reading and writing, created empty when missing; on a read-only
  // medium for reading only, and every write then fails with EROFS. Takes the lock only to
  // cut back an append that a killed writer left.
  static YearFile open_to_write(const std::filesystem::path& path);
  // zelko's way of writing: for reading and writing under the lock for as long as it is
  // open, waiting at most `limit` for it (a Locked fault). A file it had to create and has
  // not written is removed again when it closes, so a refused command leaves no file.
  static YearFile open_locked(const std::filesystem::path& path, Creation creation,
                              std::chrono::milliseconds limit = lock_limit());

  void close();
  bool is_open() const { return fd_.is_open(); }
  bool is_read_only() const { return read_only_; }
  const std::filesystem::path& path() const { return path_; }
  // "1990.GLF"
  std::string name() const { return path_.filename().string(); }

  // The whole records, as counted at opening and after each write of this object.
  long record_count() const { return record_count_; }
  // Record n (from 1); a record beyond the record count reads as zeros, so it holds no round.
  // Throws ProgramInterrupted once a stop was asked for, so a scan of the file ends at once.
  RoundRecord read(long n) const;
  // Every record of the file as it is now.
  YearFileScan scan() const;
  // The same into `scan`, whose records' room is kept: a reader of many years reuses it.
  void scan_into(YearFileScan& scan) const;
  // Appends the records after the last whole record of the file as it is now (bytes of an
  // incomplete last record are overwritten), whole or nothing, in one write and one sync.
  // Each record's round number becomes its record number, except where it is 0: that record
  // is written as a deleted round. Returns the record number of the first. `details`, when
  // given, are the hole details of each record, written to the side file as append_whole
  // says.
  long append(std::span<RoundRecord> records,
              const std::vector<std::optional<RoundDetails>>& details = {});
  // Writes record n (1 to the record count) in place.
  void rewrite(long n, const RoundRecord& record);

  // How a version 1 side file beside this file turns its tee numbers into tees when a write
  // of this object upgrades it (by tee_resolver of the folder's courses); without one the
  // numbers are kept as they are.
  void resolve_tees_by(TeeResolver resolve) { resolve_tees_ = std::move(resolve); }
  // Upgrades a version 1 side file beside this file to version 2 (see upgrade_details_file),
  // under the lock; nothing for a side file of version 2 or none. Every write of this object
  // that writes the side file does it first. Returns whether it upgraded.
  bool upgrade_side_file();
  // Runs `work` holding the keeper's lock (taken for it unless this object holds it), so that
  // a change of several files is made by one writer at a time.
  void with_lock(const std::function<void()>& work);

 private:
  friend void append_whole(std::span<YearFileAppend> appends);
  class LockScope;

  std::filesystem::path marker_path() const;
  void open_descriptor(bool take_back_made_file);
  void require_writable() const;
  bool upgrade_side_file_locked();
  void take_lock(const std::chrono::milliseconds* limit);
  void release_lock() noexcept;
  void finish_unfinished_append();
  off_t file_size() const;
  off_t visible_size() const;
  long count_records() const;
  void remove_if_unused() noexcept;

  std::filesystem::path path_;
  UniqueFd fd_;
  Creation creation_ = Creation::Never;
  bool read_only_ = false;
  bool locked_ = false;  // the lock is held now (by open_locked for as long as it is open)
  bool remove_if_unused_ = false;
  long record_count_ = 0;
  TeeResolver resolve_tees_;
};

// One batch for append_whole: the records go to the end of `file`; `first` is set to the
// record number of the first of them. `details`, when not empty, holds the hole details of
// each record (none for a round without), for the side file beside the year file.
struct YearFileAppend {
  YearFile* file = nullptr;
  std::vector<RoundRecord> records;
  long first = 0;
  std::vector<std::optional<RoundDetails>> details;
};

// Appends every batch to its file, all or none: each file is locked (unless its object holds
// the lock), each is marked before the first record is written, and on any failure every
// file is cut back to what it held before the error is thrown. A writer killed on the way
// leaves its markers, and each file is cut back by the next writer that takes its lock.
//
// The hole details go to each side file once the rounds of every file are whole, still under
// the locks, so that a writer killed between the two leaves rounds without details, never
// details without their round. A side file is written when the batch has details, and when
// it holds records where the new rounds go (left by rounds cut back), which are cleared so
// that they never pass for the new rounds' details. When a side file cannot be written, the
// details already written are cleared and every year file is cut back, as for any failure.
void append_whole(std::span<YearFileAppend> appends);

}  // namespace zelko
