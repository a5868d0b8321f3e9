/*
 * Keeps an append-only log of changes to rounds as fixed-size records behind a fixed header.
 * Reading and appending both load the whole file and check its header before touching a record, so
 * foreign content is refused, not overwritten. encode_change and decode_change turn a change into
 * its bytes and back through put and get, using the offsets below. append_change takes bytes
 * already encoded, so a repeated append can be recognised by comparing them with the last record.
 */
#include "data/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "base/unique_fd.h"
#include "data/data_file_error.h"
#include "data/durable_file.h"
#include "data/file_io.h"

namespace zelko {
namespace {

constexpr std::size_t kVersionAt = 22;
constexpr std::size_t kRecordSizeAt = 24;
constexpr std::size_t kWhenAt = 0;
constexpr std::size_t kKindAt = 8;
constexpr std::size_t kRoundAt = 10;
constexpr std::size_t kRestoredAt = 12;
constexpr std::size_t kSideLengthAt = 16;
constexpr std::size_t kRecordAt = 24;
constexpr std::size_t kDetailsAt = kRecordAt + RoundRecord::kSize;

// Writes the lowest `size` bytes of the value, lowest first, whatever the machine's own byte
// order: 232 in 2 bytes becomes E8 00. Higher bits are dropped, so a value must fit its field.
void put(unsigned char* bytes, std::uint64_t value, std::size_t size) {
  for (std::size_t at = 0; at < size; ++at)
    bytes[at] = static_cast<unsigned char>((value >> (8 * at)) & 0xFF);
}

std::uint64_t get(const unsigned char* bytes, std::size_t size) {
  std::uint64_t value = 0;
  // The byte is widened before the shift, as an int could not take a shift of up to 56 bits.
  for (std::size_t at = 0; at < size; ++at) value |= std::uint64_t{bytes[at]} << (8 * at);
  return value;
}

std::array<unsigned char, kHistoryHeaderSize> history_header() {
  std::array<unsigned char, kHistoryHeaderSize> header{};
  std::copy(kHistoryMagic.begin(), kHistoryMagic.end(), header.begin());
  put(header.data() + kVersionAt, kHistoryFormatVersion, 2);
  put(header.data() + kRecordSizeAt, kHistoryRecordSize, 2);
  return header;
}

[[noreturn]] void bad_history(const std::filesystem::path& path, const std::string& why) {
  throw_file_fault(path, FileOperation::Read, FileFault::BadContent,
                   path.filename().string() + " " + why + "; it is left as it is");
}

std::vector<unsigned char> whole(int fd, const std::filesystem::path& path) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw_system_error(path, FileOperation::Read, errno);
  if (!S_ISREG(info.st_mode)) bad_history(path, "is not a plain file");
  std::vector<unsigned char> bytes(static_cast<std::size_t>(info.st_size));
  const std::optional<std::size_t> got = read_up_to(fd, bytes.data(), bytes.size(), 0);
  if (!got) throw_system_error(path, FileOperation::Read, errno);
  // The size was taken before the read. If the file shrank in between, fewer bytes came back, and
  // the zeros left at the end must not pass for content.
  bytes.resize(*got);
  return bytes;
}

// The whole records of a history file's bytes, after checking its header.
std::size_t checked_records(const std::vector<unsigned char>& bytes,
                            const std::filesystem::path& path) {
  const auto header = history_header();
  // The length is tested first, as std::equal would otherwise read past the end of a shorter
  // vector. All the header's bytes must match, so another version or record size is refused as
  // well.
  if (bytes.size() < header.size() || !std::equal(header.begin(), header.end(), bytes.begin()))
    bad_history(path, "is not a round history file of format version 1");
  // The division leaves out a last record that was cut short: 596 bytes give (596 - 32) / 232 = 2
  // records, with 100 bytes over.
  return (bytes.size() - header.size()) / kHistoryRecordSize;
}

}  // namespace

const char* change_kind_name(ChangeKind kind) {
  switch (kind) {
    case ChangeKind::Edit:
      return "edit";
    case ChangeKind::Delete:
      return "delete";
    case ChangeKind::Undelete:
      return "undelete";
    case ChangeKind::Restore:
      return "restore";
  }
  return "edit";
}

std::filesystem::path history_path_beside(const std::filesystem::path& year_file) {
  std::filesystem::path path = year_file;
  // replace_extension changes the path in place, hence the copy.
  return path.replace_extension(".GLH");
}

HistoryRecordBytes encode_change(const RoundChangeRecord& change) {
  HistoryRecordBytes bytes{};
  put(bytes.data() + kWhenAt, static_cast<std::uint64_t>(change.when), 8);
  bytes[kKindAt] = static_cast<unsigned char>(change.kind);
  put(bytes.data() + kRoundAt, static_cast<std::uint64_t>(change.round), 2);
  put(bytes.data() + kRestoredAt, static_cast<std::uint64_t>(change.restored_change), 4);
  // A length of -1 is stored as eight FF bytes, which the signed cast in decode_change turns back
  // into -1.
  put(bytes.data() + kSideLengthAt, static_cast<std::uint64_t>(change.side_length_before), 8);
  std::copy(change.record_before.begin(), change.record_before.end(), bytes.begin() + kRecordAt);
  std::copy(change.details_before.begin(), change.details_before.end(), bytes.begin() + kDetailsAt);
  return bytes;
}

std::optional<RoundChangeRecord> decode_change(const HistoryRecordBytes& bytes) {
  const unsigned char kind = bytes[kKindAt];
  // Tested before the cast below, so that no ChangeKind outside the four is ever made from file
  // bytes.
  if (kind < 1 || kind > 4 || bytes[9] != 0) return std::nullopt;
  RoundChangeRecord change;
  change.when = static_cast<std::int64_t>(get(bytes.data() + kWhenAt, 8));
  change.kind = static_cast<ChangeKind>(kind);
  change.round = static_cast<long>(get(bytes.data() + kRoundAt, 2));
  change.restored_change = static_cast<long>(get(bytes.data() + kRestoredAt, 4));
  change.side_length_before = static_cast<std::int64_t>(get(bytes.data() + kSideLengthAt, 8));
  std::copy_n(bytes.begin() + kRecordAt, RoundRecord::kSize, change.record_before.begin());
  std::copy_n(bytes.begin() + kDetailsAt, kDetailsRecordSize, change.details_before.begin());
  if (change.round < 1) return std::nullopt;
  return change;
}

std::vector<RoundChangeRecord> read_history(const std::filesystem::path& path) {
  // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; whole() then refuses it
  // as not a plain file.
  const UniqueFd file(open_file(path, O_RDONLY | O_NONBLOCK));
  if (!file.is_open()) {
    if (errno == ENOENT) return {};
    throw_system_error(path, FileOperation::Open, errno);
  }
  const std::vector<unsigned char> bytes = whole(file.get(), path);
  const std::size_t records = checked_records(bytes, path);
  std::vector<RoundChangeRecord> changes;
  for (std::size_t at = 0; at < records; ++at) {
    HistoryRecordBytes record{};
    std::copy_n(
        bytes.begin() + static_cast<std::ptrdiff_t>(kHistoryHeaderSize + at * kHistoryRecordSize),
        record.size(), record.begin());
    std::optional<RoundChangeRecord> change = decode_change(record);
    if (!change) bad_history(path, "change " + std::to_string(at + 1) + " holds no change");
    changes.push_back(*change);
  }
  return changes;
}

long append_change(const std::filesystem::path& path, const HistoryRecordBytes& change) {
  // Asked before the open, because O_CREAT makes a missing file and the question would then come
  // too late.
  const bool existed = std::filesystem::exists(std::filesystem::symlink_status(path));
  const UniqueFd file(open_file(path, O_RDWR | O_CREAT | O_NONBLOCK));
  if (!file.is_open()) throw_system_error(path, FileOperation::Create, errno);
  std::vector<unsigned char> bytes = whole(file.get(), path);
  // A new or empty file gets its header in memory here, so that it passes the check below; it
  // reaches the disk together with the first record.
  if (bytes.empty()) {
    const auto header = history_header();
    bytes.assign(header.begin(), header.end());
  }
  const std::size_t records = checked_records(bytes, path);
  const std::size_t end = kHistoryHeaderSize + records * kHistoryRecordSize;
  // The comparison covers the time of the change too, so just an exact repeat of the last record
  // is skipped, and its existing number is returned.
  if (records > 0 &&
      std::equal(change.begin(), change.end(),
                 bytes.begin() + static_cast<std::ptrdiff_t>(end - kHistoryRecordSize)))
    return static_cast<long>(records);
  // A record cut short by a writer that stopped is written over.
  bytes.resize(end);
  bytes.insert(bytes.end(), change.begin(), change.end());
  // The first change writes header and record together, 264 bytes from offset 0; a later one
  // writes just its 232 bytes at `end`. A cut record is shorter than 232 bytes, so the new one
  // covers it entirely and the file needs no truncation.
  const std::size_t from = records == 0 ? 0 : end;
  switch (write_synced(file.get(), bytes.data() + from, bytes.size() - from,
                       static_cast<off_t>(from))) {
    case WriteEnd::Synced:
      break;
    case WriteEnd::WriteFailed:
    case WriteEnd::NoProgress:
      throw_system_error(path, FileOperation::Write, errno);
    case WriteEnd::SyncFailed:
      throw_system_error(path, FileOperation::Sync, errno);
  }
  // The name of a new file is an entry in its folder, which syncing the file's own data need not
  // put on disk.
  if (!existed) sync_folder_of(path);
  return static_cast<long>(records + 1);
}

}  // namespace zelko
