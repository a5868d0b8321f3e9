/*
 * Replaces one stored round across the year file, its history file and the side file by first
 * writing the whole change into a marker file and then carrying it out from the marker's bytes.
 * edit_round and restore_round decide what becomes of the side file and hand over to change_round,
 * which runs change_locked under the year file's lock. change_locked builds the marker and calls
 * make_change; finish_unfinished_change calls the same make_change with a marker read back from
 * disk. The marker is removed last, so a failure on the way leaves it to be picked up later.
 */
#include "data/round_edit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>

#include "base/unique_fd.h"
#include "data/data_file_error.h"
#include "data/durable_file.h"
#include "data/file_io.h"

namespace zelko {
namespace {

// The marker holds the history record, the new year-file record, one byte of side kind, eight
// bytes of side length, the side record and a checksum over all that comes before. A marker can
// outlive the process that wrote it, so shifting an offset makes those on disk unreadable.
constexpr std::size_t kSideKindAt = kHistoryRecordSize + RoundRecord::kSize;
constexpr std::size_t kSideLengthAt = kSideKindAt + 1;
constexpr std::size_t kSideRecordAt = kSideLengthAt + 8;
constexpr std::size_t kChecksumAt = kSideRecordAt + kDetailsRecordSize;
constexpr std::size_t kMarkerSize = kChecksumAt + 8;

using MarkerBytes = std::array<unsigned char, kMarkerSize>;

// The product wraps modulo 2^64, which is defined for unsigned types. With another formula,
// markers already on disk would count as not whole and be removed without their change being
// finished.
std::uint64_t checksum(const unsigned char* bytes, std::size_t size) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (std::size_t at = 0; at < size; ++at) {
    hash ^= bytes[at];
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

// Lowest byte first whatever the machine's byte order: 0x0102 is stored as 02 01 and six zero
// bytes. A length of -1 becomes eight FF bytes and is -1 again after get64 and the cast.
void put64(unsigned char* bytes, std::uint64_t value) {
  for (std::size_t at = 0; at < 8; ++at)
    bytes[at] = static_cast<unsigned char>((value >> (8 * at)) & 0xFF);
}

std::uint64_t get64(const unsigned char* bytes) {
  std::uint64_t value = 0;
  for (std::size_t at = 0; at < 8; ++at) value |= std::uint64_t{bytes[at]} << (8 * at);
  return value;
}

// Round 1 is at kDetailsHeaderSize, round 3 two records further. Called with n + 1, it gives the
// end of round n's record.
off_t side_record_offset(long n) {
  return static_cast<off_t>(kDetailsHeaderSize +
                            static_cast<std::size_t>(n - 1) * kDetailsRecordSize);
}

// The side file's length, -1 when there is none.
std::int64_t side_length(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return -1;
    throw_system_error(path, FileOperation::Read, errno);
  }
  return static_cast<std::int64_t>(info.st_size);
}

// All zero bytes stand for no details, which is also the result for a missing file and for one
// that ends before or within the record.
DetailsRecordBytes side_record(const std::filesystem::path& path, long n) {
  DetailsRecordBytes bytes{};
  const UniqueFd file(open_file(path, O_RDONLY | O_NONBLOCK));
  if (!file.is_open()) {
    if (errno == ENOENT) return bytes;
    throw_system_error(path, FileOperation::Open, errno);
  }
  const std::optional<std::size_t> got =
      read_up_to(file.get(), bytes.data(), bytes.size(), side_record_offset(n));
  if (!got) throw_system_error(path, FileOperation::Read, errno);
  if (*got < bytes.size()) return {};
  return bytes;
}

// Can be repeated, since a marker may ask for the same step again after a stop: removing, cutting
// to the same length or writing the same record twice ends in the same file.
void apply_side(const std::filesystem::path& path, long n, SideChange::Kind kind,
                std::int64_t length, const DetailsRecordBytes& record) {
  switch (kind) {
    case SideChange::Kind::Keep:
      return;
    case SideChange::Kind::Remove:
      if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw_system_error(path, FileOperation::Write, errno);
      sync_folder_of(path);
      return;
    case SideChange::Kind::CutTo: {
      const UniqueFd file(open_file(path, O_RDWR | O_NONBLOCK));
      if (!file.is_open()) throw_system_error(path, FileOperation::Open, errno);
      if (::ftruncate(file.get(), static_cast<off_t>(length)) != 0 || ::fdatasync(file.get()) != 0)
        throw_system_error(path, FileOperation::Write, errno);
      return;
    }
    case SideChange::Kind::Write: {
      // Looked up before the open, which may create the file and so hide that its folder entry
      // still needs a sync.
      const bool existed = side_length(path) >= 0;
      const UniqueFd file = open_details_for_writing(path);
      // A new side file is given its header with the record.
      if (side_length(path) < static_cast<std::int64_t>(kDetailsHeaderSize)) {
        const DetailsHeaderBytes header = details_header();
        write_synced_or_fail(file.get(), path, header.data(), header.size(), 0);
      }
      // Writing past the end leaves a gap of zeros: first details for round 5 in a new file make
      // rounds 1 to 4 read as having none.
      write_synced_or_fail(file.get(), path, record.data(), record.size(), side_record_offset(n));
      if (!existed) sync_folder_of(path);
      return;
    }
  }
}

// Steps 2 to 4 of a change from its marker's bytes.
void make_change(const std::filesystem::path& year_file, const MarkerBytes& marker,
                 const ChangeStepDone& step_done) {
  HistoryRecordBytes history{};
  std::copy_n(marker.begin(), history.size(), history.begin());
  // The round's number comes from the history record, and decoding precedes the first write, so a
  // marker without a valid change alters nothing.
  const std::optional<RoundChangeRecord> change = decode_change(history);
  if (!change) throw std::invalid_argument("a change marker without its change");
  append_change(history_path_beside(year_file), history);
  if (step_done) step_done(2);
  {
    const UniqueFd file(open_file(year_file, O_RDWR | O_NONBLOCK));
    if (!file.is_open()) throw_system_error(year_file, FileOperation::Open, errno);
    // Records start at the beginning of the year file: round 3 is at twice RoundRecord::kSize.
    write_synced_or_fail(
        file.get(), year_file, marker.data() + kHistoryRecordSize, RoundRecord::kSize,
        static_cast<off_t>(static_cast<std::size_t>(change->round - 1) * RoundRecord::kSize));
  }
  if (step_done) step_done(3);
  DetailsRecordBytes record{};
  std::copy_n(marker.begin() + kSideRecordAt, record.size(), record.begin());
  apply_side(details_path_beside(year_file), change->round,
             static_cast<SideChange::Kind>(marker[kSideKindAt]),
             static_cast<std::int64_t>(get64(marker.data() + kSideLengthAt)), record);
  if (step_done) step_done(4);
}

// The folder sync makes the removal last; a marker that came back after a crash would have its
// change made again.
void remove_marker(const std::filesystem::path& marker) {
  if (::unlink(marker.c_str()) != 0 && errno != ENOENT)
    throw_system_error(marker, FileOperation::Mark, errno);
  sync_folder_of(marker);
}

// For a file of 40 records, 0 and 41 are refused. Offsets are computed from n - 1 as an unsigned
// value, where 0 would wrap to a huge number.
void require_record(const YearFile& file, long n) {
  if (n < 1 || n > file.record_count())
    throw_record_fault(file.path(), FileOperation::Write, FileFault::NoSuchRecord, n,
                       file.name() + " has no record " + std::to_string(n));
}

long change_locked(YearFile& file, long n, ChangeKind kind, const RoundRecord& record,
                   const SideChange& side, long restored_change, const ChangeStepDone& step_done);

}  // namespace

void finish_unfinished_change(const std::filesystem::path& year_file) {
  const std::filesystem::path path = edit_marker_beside(year_file);
  const UniqueFd file(open_file(path, O_RDONLY | O_NONBLOCK));
  if (!file.is_open()) {
    if (errno == ENOENT) return;
    throw_system_error(path, FileOperation::Mark, errno);
  }
  MarkerBytes marker{};
  const std::optional<std::size_t> got = read_up_to(file.get(), marker.data(), marker.size(), 0);
  if (!got) throw_system_error(path, FileOperation::Mark, errno);
  HistoryRecordBytes history{};
  std::copy_n(marker.begin(), history.size(), history.begin());
  // The length is compared first, as bytes not read are zero in the buffer. decode_change is tried
  // here because make_change throws on a record it cannot decode, and the marker would then stay.
  const bool whole = *got == marker.size() &&
                     get64(marker.data() + kChecksumAt) == checksum(marker.data(), kChecksumAt) &&
                     decode_change(history).has_value();
  // A marker that is not whole was being written when its writer stopped: nothing of the
  // change was made yet.
  if (whole) make_change(year_file, marker, {});
  remove_marker(path);
}

long change_round(YearFile& file, long n, ChangeKind kind, const RoundRecord& record,
                  const SideChange& side, long restored_change, const ChangeStepDone& step_done) {
  if (!file.is_open()) throw std::invalid_argument("no year file open to change");
  long number = 0;
  file.with_lock(
      [&] { number = change_locked(file, n, kind, record, side, restored_change, step_done); });
  return number;
}

namespace {

long change_locked(YearFile& file, long n, ChangeKind kind, const RoundRecord& record,
                   const SideChange& side, long restored_change, const ChangeStepDone& step_done) {
  file.upgrade_side_file();  // a side file of version 1 first becomes one of version 2, whole
  require_record(file, n);
  const std::filesystem::path side_path = details_path_beside(file.path());
  const DetailsReader reader(side_path);
  // A side file with a problem is refused before a marker exists, unless the change leaves that
  // file alone.
  if (reader.file_problem() && side.kind != SideChange::Kind::Keep)
    throw_file_fault(
        side_path, FileOperation::Write, FileFault::BadContent,
        side_path.filename().string() + " " + *reader.file_problem() + "; it is left as it is");
  RoundChangeRecord change;
  change.when = std::chrono::duration_cast<std::chrono::seconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
  change.kind = kind;
  change.round = n;
  change.restored_change = restored_change;
  change.side_length_before = side_length(side_path);
  change.record_before = encode_record(file.read(n));
  change.details_before = side_record(side_path, n);
  MarkerBytes marker{};
  const HistoryRecordBytes history = encode_change(change);
  std::copy(history.begin(), history.end(), marker.begin());
  const RecordBytes after = encode_record(record);
  std::copy(after.begin(), after.end(), marker.begin() + kHistoryRecordSize);
  marker[kSideKindAt] = static_cast<unsigned char>(side.kind);
  put64(marker.data() + kSideLengthAt, static_cast<std::uint64_t>(side.length));
  std::copy(side.record.begin(), side.record.end(), marker.begin() + kSideRecordAt);
  put64(marker.data() + kChecksumAt, checksum(marker.data(), kChecksumAt));
  const std::filesystem::path marker_path = edit_marker_beside(file.path());
  write_whole_file(marker_path, {reinterpret_cast<const char*>(marker.data()), marker.size()});
  // Without this a crash could lose the marker's name while later writes survive, leaving a
  // half-made change that nothing can finish.
  sync_folder_of(marker_path);
  if (step_done) step_done(1);
  make_change(file.path(), marker, step_done);
  remove_marker(marker_path);
  // A change's number is its place in the history counted from 1, thus the count after the append.
  return static_cast<long>(read_history(history_path_beside(file.path())).size());
}

}  // namespace

// Details that record something are written; failing that, old ones are overwritten with zeros;
// with neither, the side file is kept as it is and none is created.
long edit_round(YearFile& file, long n, const RoundRecord& record,
                const std::optional<RoundDetails>& details, const ChangeStepDone& step_done) {
  SideChange side;
  const bool had_details = side_record(details_path_beside(file.path()), n) != DetailsRecordBytes{};
  if (details && records_anything(*details)) {
    side.kind = SideChange::Kind::Write;
    side.record = encode_details(*details, round_fingerprint(record));
  } else if (had_details) {
    side.kind = SideChange::Kind::Write;  // cleared: the old details are in the history
  }
  return change_round(file, n, ChangeKind::Edit, record, side, 0, step_done);
}

long restore_round(YearFile& file, long n, long change, const ChangeStepDone& step_done) {
  const std::vector<RoundChangeRecord> history = read_history(history_path_beside(file.path()));
  if (change < 1 || change > static_cast<long>(history.size()))
    throw std::invalid_argument("the history of " + file.name() + " has no change " +
                                std::to_string(change) + " (it has " +
                                std::to_string(history.size()) + ")");
  const RoundChangeRecord& before = history[static_cast<std::size_t>(change - 1)];
  if (before.round != n)
    throw std::invalid_argument("change " + std::to_string(change) + " of " + file.name() +
                                " is of round " + std::to_string(before.round) + ", not round " +
                                std::to_string(n));
  const std::filesystem::path side_path = details_path_beside(file.path());
  const std::int64_t now = side_length(side_path);
  const auto record_end = static_cast<std::int64_t>(side_record_offset(n + 1));
  SideChange side;
  side.kind = SideChange::Kind::Write;
  side.record = before.details_before;
  // Example: the side file held 3 records and an edit of round 5 made it 5 long. Restoring that
  // edit finds it ending at record 5 and cuts it back to 3, or removes it if there was none
  // before. If it has since grown past record 5, the old record is written in place and the later
  // ones stay.
  if (before.side_length_before < record_end && now == record_end) {
    // The change made the side file reach this record: it goes back to its length then.
    side.kind = before.side_length_before < 0 ? SideChange::Kind::Remove : SideChange::Kind::CutTo;
    side.length = before.side_length_before;
  } else if (now < record_end && side.record == DetailsRecordBytes{}) {
    // The file ends before this record does, so the record already reads as zeros; writing it
    // would just lengthen the file.
    side.kind = SideChange::Kind::Keep;
  }
  return change_round(file, n, ChangeKind::Restore, decode_record(before.record_before), side,
                      change, step_done);
}

}  // namespace zelko
