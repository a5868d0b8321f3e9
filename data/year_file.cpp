#include "data/year_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "base/stop_request.h"
#include "data/details_file.h"
#include "data/file_io.h"
#include "data/round_edit.h"

namespace zelko {
namespace fs = std::filesystem;
namespace {

constexpr off_t kRecordBytes = static_cast<off_t>(RoundRecord::kSize);
// The records read at a time by a scan of the whole file.
constexpr std::size_t kRecordsPerScanRead = 1024;

off_t record_offset(long n) {
  return static_cast<off_t>(n - 1) * kRecordBytes;
}

long whole_records(off_t size) {
  return static_cast<long>(size / kRecordBytes);
}

fs::path folder_of(const fs::path& file) {
  return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

// ---- The marker of an append that has not finished ----
//
// A small text file beside the year file, written and synced before the first record of a
// batch: its title, the length the year file had, and the bytes of an incomplete last record
// that the batch writes over (in hexadecimal, "-" for none):
//   ZELKO GOLFER append in progress
//   length 2220
//   tail -

constexpr std::string_view kMarkerSuffix = ".append";
constexpr std::string_view kMarkerTitle = "ZELKO GOLFER append in progress";
constexpr std::size_t kLongestMarker = 512;

struct Marker {
  off_t length = 0;
  std::string tail;
};

enum class MarkerState { None, Pending, Damaged };

constexpr char kHexDigits[] = "0123456789abcdef";

std::string hex_of(std::string_view bytes) {
  std::string hex;
  for (const char ch : bytes) {
    const auto code = static_cast<unsigned char>(ch);
    hex += kHexDigits[code >> 4];
    hex += kHexDigits[code & 0xF];
  }
  return hex;
}

int hex_value(char digit) {
  const char* at = std::find(std::begin(kHexDigits), std::end(kHexDigits) - 1, digit);
  return at == std::end(kHexDigits) - 1 ? -1 : static_cast<int>(at - kHexDigits);
}

std::optional<std::string> bytes_of_hex(std::string_view hex) {
  if (hex == "-") return std::string{};
  if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = hex_value(hex[i]);
    const int low = hex_value(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

std::string marker_text(const Marker& marker) {
  return std::string(kMarkerTitle) + "\nlength " + std::to_string(marker.length) + "\ntail " +
         (marker.tail.empty() ? std::string("-") : hex_of(marker.tail)) + "\n";
}

// The text after `key ` up to the line end at `at`, which moves past the line.
std::optional<std::string_view> line_value(std::string_view text, std::size_t& at,
                                           std::string_view key) {
  const std::size_t end = text.find('\n', at);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(at, end - at);
  at = end + 1;
  if (key.empty()) return line;
  if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ')
    return std::nullopt;
  return line.substr(key.size() + 1);
}

std::optional<Marker> parse_marker(std::string_view text) {
  std::size_t at = 0;
  if (line_value(text, at, {}) != kMarkerTitle) return std::nullopt;
  const std::optional<std::string_view> length = line_value(text, at, "length");
  const std::optional<std::string_view> tail = line_value(text, at, "tail");
  if (!length || !tail || at != text.size() || length->empty() || length->size() > 15)
    return std::nullopt;
  Marker marker;
  for (const char digit : *length) {
    if (digit < '0' || digit > '9') return std::nullopt;
    marker.length = marker.length * 10 + (digit - '0');
  }
  std::optional<std::string> bytes = bytes_of_hex(*tail);
  if (!bytes || bytes->size() >= RoundRecord::kSize ||
      static_cast<off_t>(bytes->size()) > marker.length)
    return std::nullopt;
  marker.tail = std::move(*bytes);
  return marker;
}

// A marker that cannot be read as one was never finished by its writer, which writes no
// record before its marker is on disk: it stands for no append.
MarkerState read_marker(const fs::path& path, Marker& marker) {
  const UniqueFd file(open_file(path, O_RDONLY | O_NONBLOCK));
  if (!file.is_open()) {
    if (errno == ENOENT) return MarkerState::None;
    throw_system_error(path, FileOperation::Mark, errno);
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) throw_system_error(path, FileOperation::Mark, errno);
  if (!S_ISREG(info.st_mode)) return MarkerState::Damaged;
  std::string bytes(kLongestMarker, '\0');
  const std::optional<std::size_t> got = read_up_to(file.get(), bytes.data(), bytes.size(), 0);
  if (!got) throw_system_error(path, FileOperation::Mark, errno);
  bytes.resize(*got);
  std::optional<Marker> parsed = parse_marker(bytes);
  if (!parsed) return MarkerState::Damaged;
  marker = std::move(*parsed);
  return MarkerState::Pending;
}

void write_marker(const fs::path& path, const Marker& marker) {
  const UniqueFd file(open_file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK));
  if (!file.is_open()) throw_system_error(path, FileOperation::Mark, errno);
  const std::string text = marker_text(marker);
  if (write_synced(file.get(), text.data(), text.size(), 0) != WriteEnd::Synced)
    throw_system_error(path, FileOperation::Mark, errno);
}

void remove_marker(const fs::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    throw_system_error(path, FileOperation::Mark, errno);
}

// Makes the folder's entries (a marker made or removed) last through a crash.
void sync_folder(const fs::path& folder) {
  const UniqueFd entries(open_file(folder, O_RDONLY | O_DIRECTORY));
  if (!entries.is_open()) throw_system_error(folder, FileOperation::Sync, errno);
  // A file system that cannot sync a folder keeps its entries as safe as it can.
  if (::fsync(entries.get()) != 0 && errno != EINVAL)
    throw_system_error(folder, FileOperation::Sync, errno);
}

[[noreturn]] void throw_missing(const fs::path& path) {
  throw_file_fault(path, FileOperation::Open, FileFault::Missing,
                   path.filename().string() + " not found in " + folder_of(path).string());
}

void write_or_throw(int fd, const std::string& bytes, off_t offset, const fs::path& path) {
  const WriteEnd end = write_synced(fd, bytes.data(), bytes.size(), offset);
  if (end == WriteEnd::Synced) return;
  throw_system_error(path, end == WriteEnd::SyncFailed ? FileOperation::Sync : FileOperation::Write,
                     errno);
}

// Cuts the file back to `length`, putting back the incomplete record the append wrote over.
void cut_back(int fd, const Marker& marker, const fs::path& path) {
  const off_t start = marker.length - static_cast<off_t>(marker.tail.size());
  int result;
  do {
    result = ::ftruncate(fd, start);
  } while (result != 0 && errno == EINTR);
  if (result != 0) throw_system_error(path, FileOperation::RollBack, errno);
  if (!marker.tail.empty()) {
    if (write_synced(fd, marker.tail.data(), marker.tail.size(), start) != WriteEnd::Synced)
      throw_system_error(path, FileOperation::RollBack, errno);
  } else if (::fdatasync(fd) != 0) {
    throw_system_error(path, FileOperation::RollBack, errno);
  }
}

}  // namespace

// Holds the keeper's lock for one write, unless the file's object holds it already.
class YearFile::LockScope {
 public:
  explicit LockScope(YearFile& file) : file_(file), took_(!file.locked_) {
    if (took_) file_.take_lock(nullptr);
  }
  ~LockScope() {
    if (took_) file_.release_lock();
  }
  LockScope(const LockScope&) = delete;
  LockScope& operator=(const LockScope&) = delete;

 private:
  YearFile& file_;
  bool took_;
};

YearFile::~YearFile() {
  close();
}

YearFile::YearFile(YearFile&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::move(other.fd_)),
      creation_(other.creation_),
      read_only_(other.read_only_),
      locked_(std::exchange(other.locked_, false)),
      remove_if_unused_(std::exchange(other.remove_if_unused_, false)),
      record_count_(std::exchange(other.record_count_, 0)),
      resolve_tees_(std::move(other.resolve_tees_)) {}

YearFile& YearFile::operator=(YearFile&& other) noexcept {
  if (this != &other) {
    close();
    path_ = std::move(other.path_);
    fd_ = std::move(other.fd_);
    creation_ = other.creation_;
    read_only_ = other.read_only_;
    locked_ = std::exchange(other.locked_, false);
    remove_if_unused_ = std::exchange(other.remove_if_unused_, false);
    record_count_ = std::exchange(other.record_count_, 0);
    resolve_tees_ = std::move(other.resolve_tees_);
  }
  return *this;
}

YearFile YearFile::open_to_read(const fs::path& path) {
  YearFile file;
  file.path_ = path;
  file.read_only_ = true;
  file.open_descriptor(false);
  file.record_count_ = file.count_records();
  return file;
}

YearFile YearFile::open_to_write(const fs::path& path) {
  YearFile file;
  file.path_ = path;
  file.creation_ = Creation::WhenMissing;
  try {
    file.open_descriptor(false);
  } catch (const DataFileError& error) {
    if (error.fault() != FileFault::System || error.error_number() != EROFS) throw;
    // A read-only medium: the rounds can still be looked at.
    file.read_only_ = true;
    file.open_descriptor(false);
  }
  Marker marker;
  if (!file.read_only_ && read_marker(file.marker_path(), marker) != MarkerState::None) {
    const LockScope lock(file);  // taking the lock cuts the unfinished append back
  }
  file.record_count_ = file.count_records();
  return file;
}

namespace {
std::atomic<std::chrono::milliseconds::rep> g_lock_limit{kLockLimit.count()};
}  // namespace

std::chrono::milliseconds lock_limit() {
  return std::chrono::milliseconds(g_lock_limit.load());
}

void set_lock_limit(std::chrono::milliseconds limit) {
  g_lock_limit = limit.count();
}

YearFile YearFile::open_locked(const fs::path& path, Creation creation,
                               std::chrono::milliseconds limit) {
  YearFile file;
  file.path_ = path;
  file.creation_ = creation;
  file.open_descriptor(true);
  file.take_lock(&limit);
  file.record_count_ = file.count_records();
  return file;
}

void YearFile::close() {
  remove_if_unused();
  release_lock();
  fd_.reset();
  remove_if_unused_ = false;
  record_count_ = 0;
}

fs::path append_marker_beside(const fs::path& year_file) {
  fs::path marker = year_file;
  marker += kMarkerSuffix;
  return marker;
}

fs::path YearFile::marker_path() const {
  return append_marker_beside(path_);
}

// Opens path_ as the object's mode says; a file this call makes is one to take back when
// it stays unused, if `take_back_made_file`.
void YearFile::open_descriptor(bool take_back_made_file) {
  int fd = -1;
  bool made = false;
  if (read_only_) {
    fd = open_file(path_, O_RDONLY | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) throw_missing(path_);
    if (fd < 0) throw_system_error(path_, FileOperation::Open, errno);
  } else {
    for (;;) {
      fd = open_file(path_, O_RDWR | O_NONBLOCK);
      if (fd >= 0 || errno != ENOENT) break;
      if (creation_ == Creation::Never) throw_missing(path_);
      fd = open_file(path_, O_RDWR | O_CREAT | O_EXCL | O_NONBLOCK);
      made = fd >= 0;
      if (fd >= 0 || errno != EEXIST) break;  // made by another program meanwhile: open that
    }
    if (fd < 0) throw_system_error(path_, FileOperation::Create, errno);
  }
  fd_.reset(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw_system_error(path_, FileOperation::Read, errno);
  // A FIFO or a device would make every read wait or mean something else.
  if (!S_ISREG(info.st_mode)) {
    fd_.reset();
    throw_file_fault(path_, FileOperation::Open, FileFault::NotRegularFile,
                     name() + " is not a regular file");
  }
  remove_if_unused_ = made && take_back_made_file;
}

void YearFile::require_writable() const {
  if (!fd_.is_open()) throw_system_error(path_, FileOperation::Write, EBADF);
  if (read_only_) throw_system_error(path_, FileOperation::Write, EROFS);
}

void YearFile::take_lock(const std::chrono::milliseconds* limit) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + (limit ? *limit : std::chrono::milliseconds(0));
  for (;;) {
    if (limit) {
      while (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
          throw_system_error(path_, FileOperation::Lock, errno);
        if (Clock::now() >= deadline)
          throw_file_fault(
              path_, FileOperation::Lock, FileFault::Locked,
              name() + " is locked by another program (a running zelkoprg?) for more than " +
                  std::to_string(limit->count() / 1000) + " s");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    } else {
      while (::flock(fd_.get(), LOCK_EX) != 0) {
        if (errno != EINTR) throw_system_error(path_, FileOperation::Lock, errno);
        throw_if_stop_requested();  // Ctrl-C while another program holds the lock
      }
    }
    locked_ = true;
    struct stat info {};
    if (::fstat(fd_.get(), &info) != 0) throw_system_error(path_, FileOperation::Read, errno);
    if (info.st_nlink > 0) break;
    // A writer took back a file it had made and not used while this one waited: the name
    // may now belong to another file, which is the one to write.
    release_lock();
    open_descriptor(false);
  }
  if (!read_only_) {
    finish_unfinished_append();
    finish_unfinished_change(path_);
  }
}

void YearFile::release_lock() noexcept {
  if (locked_ && fd_.is_open()) ::flock(fd_.get(), LOCK_UN);
  locked_ = false;
}

// Under the lock: a marker found now was left by a writer that stopped before its append
// was whole, so that append is cut back.
void YearFile::finish_unfinished_append() {
  Marker marker;
  const MarkerState state = read_marker(marker_path(), marker);
  if (state == MarkerState::None) return;
  if (state == MarkerState::Pending && marker.length < file_size())
    cut_back(fd_.get(), marker, path_);
  remove_marker(marker_path());
  sync_folder(folder_of(path_));
}

off_t YearFile::file_size() const {
  struct stat info {};
  if (::fstat(fd_.get(), &info) != 0) throw_system_error(path_, FileOperation::Read, errno);
  return info.st_size;
}

off_t YearFile::visible_size() const {
  const off_t size = file_size();
  if (locked_) return size;  // any marker has been dealt with
  Marker marker;
  if (read_marker(marker_path(), marker) == MarkerState::Pending && marker.length < size)
    return marker.length;
  return size;
}

long YearFile::count_records() const {
  return std::min(whole_records(visible_size()), kMaxRounds);
}

void YearFile::remove_if_unused() noexcept {
  if (!remove_if_unused_ || !locked_ || !fd_.is_open()) return;
  try {
    struct stat mine {};
    struct stat named {};
    if (::fstat(fd_.get(), &mine) != 0 || mine.st_size != 0 || mine.st_nlink == 0) return;
    if (::stat(path_.c_str(), &named) != 0 || named.st_ino != mine.st_ino ||
        named.st_dev != mine.st_dev)
      return;
    if (::unlink(path_.c_str()) == 0) sync_folder(folder_of(path_));
  } catch (...) {  // NOLINT(bugprone-empty-catch): a file left empty is no harm
  }
}

RoundRecord YearFile::read(long n) const {
  throw_if_stop_requested();  // a scan of the whole file ends at once on Ctrl-C
  if (!fd_.is_open()) throw_system_error(path_, FileOperation::Read, EBADF);
  RecordBytes bytes{};
  if (n >= 1 && n <= record_count_) {
    const std::optional<std::size_t> got =
        read_up_to(fd_.get(), bytes.data(), bytes.size(), record_offset(n));
    if (!got) throw_system_error(path_, FileOperation::Read, errno);
    if (*got < bytes.size()) bytes.fill(0);  // the file has shrunk meanwhile
  }
  return decode_record(bytes);
}

YearFileScan YearFile::scan() const {
  YearFileScan scan;
  scan_into(scan);
  return scan;
}

void YearFile::scan_into(YearFileScan& scan) const {
  if (!fd_.is_open()) throw_system_error(path_, FileOperation::Read, EBADF);
  scan.records.clear();
  const off_t size = file_size();
  const off_t visible = std::min(size, visible_size());
  const auto count = static_cast<std::size_t>(std::min(whole_records(visible), kMaxRounds));
  scan.records.reserve(count);
  // Read a piece at a time into one small buffer: a buffer for the whole file would be
  // taken from the system and handed back again for every year read.
  std::vector<unsigned char> chunk(kRecordsPerScanRead * RoundRecord::kSize);
  RecordBytes record{};
  while (scan.records.size() < count) {
    const std::size_t wanted =
        std::min(chunk.size(), (count - scan.records.size()) * RoundRecord::kSize);
    const auto offset = static_cast<off_t>(scan.records.size() * RoundRecord::kSize);
    const std::optional<std::size_t> got = read_up_to(fd_.get(), chunk.data(), wanted, offset);
    if (!got) throw_system_error(path_, FileOperation::Read, errno);
    for (std::size_t at = 0; at + RoundRecord::kSize <= *got; at += RoundRecord::kSize) {
      std::copy_n(chunk.begin() + static_cast<std::ptrdiff_t>(at), RoundRecord::kSize,
                  record.begin());
      scan.records.push_back(decode_record(record));
    }
    if (*got < wanted) break;  // the file has shrunk meanwhile
  }
  const std::size_t records = scan.records.size();
  scan.trailing_bytes = static_cast<std::uintmax_t>(visible) - records * RoundRecord::kSize;
  scan.unfinished_bytes = static_cast<std::uintmax_t>(size - visible);
}

long YearFile::append(std::span<RoundRecord> records,
                      const std::vector<std::optional<RoundDetails>>& details) {
  YearFileAppend batch{this, {records.begin(), records.end()}, 0, details};
  append_whole({&batch, 1});
  std::copy(batch.records.begin(), batch.records.end(), records.begin());
  return batch.first;
}

void YearFile::rewrite(long n, const RoundRecord& record) {
  require_writable();
  const LockScope lock(*this);
  const long count = count_records();
  if (n < 1 || n > count)
    throw_file_fault(path_, FileOperation::Write, FileFault::NoSuchRecord,
                     name() + " has no record " + std::to_string(n));
  upgrade_side_file_locked();
  const RecordBytes encoded = encode_record(record);
  write_or_throw(fd_.get(), std::string(encoded.begin(), encoded.end()), record_offset(n), path_);
  record_count_ = count;
  remove_if_unused_ = false;
}

void YearFile::with_lock(const std::function<void()>& work) {
  require_writable();
  const LockScope lock(*this);
  record_count_ = count_records();
  work();
}

bool YearFile::upgrade_side_file() {
  require_writable();
  const LockScope lock(*this);
  return upgrade_side_file_locked();
}

bool YearFile::upgrade_side_file_locked() {
  // The year file is read only for a side file that needs upgrading: every other write of
  // the year costs one look at the side file's header.
  const fs::path side_file = details_path_beside(path_);
  const DetailsReader reader(side_file);
  if (!reader.exists() || reader.file_problem() || reader.version() != kDetailsV1FormatVersion)
    return false;
  return upgrade_details_file(side_file, scan().records, resolve_tees_);
}

namespace {

// One file's part of an append: where its records go and what undoes them.
struct AppendPlan {
  YearFileAppend* append = nullptr;
  Marker before;  // the length the file had and the incomplete record at its end
  off_t start = 0;
  std::string bytes;
  bool marked = false;
  bool written = false;          // a write was tried
  bool details_written = false;  // a write of the side file was tried
  bool side_file_made = false;   // the side file did not exist before
};

bool has_details(const YearFileAppend& append) {
  return std::any_of(
      append.details.begin(), append.details.end(),
      [](const std::optional<RoundDetails>& details) { return details.has_value(); });
}

// Whether the side file needs writing: the batch has details, or a usable side file holds
// records where the batch's rounds go.
bool side_file_needed(const YearFileAppend& append, const fs::path& side_file) {
  if (has_details(append)) return true;
  const DetailsReader reader(side_file);
  return reader.exists() && !reader.file_problem() && reader.record_count() >= append.first;
}

void write_side_file(AppendPlan& plan, const std::vector<std::optional<RoundDetails>>& details) {
  const fs::path path = details_path_beside(plan.append->file->path());
  const bool existed = fs::exists(fs::symlink_status(path));
  const UniqueFd file = open_details_for_writing(path);
  plan.side_file_made = plan.side_file_made || !existed;
  plan.details_written = true;
  write_details(file.get(), path, plan.append->first, plan.append->records, details);
  if (!existed) sync_folder(folder_of(path));
}

void write_append_details(AppendPlan& plan) {
  const YearFileAppend& append = *plan.append;
  if (!side_file_needed(append, details_path_beside(append.file->path()))) return;
  std::vector<std::optional<RoundDetails>> details = append.details;
  details.resize(append.records.size());
  write_side_file(plan, details);
}

// Takes back the details written for rounds that are cut back: a side file made for them is
// removed, else their records are cleared to zeros.
void clear_append_details(AppendPlan& plan) {
  if (!plan.details_written) return;
  const fs::path path = details_path_beside(plan.append->file->path());
  if (plan.side_file_made) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
      throw_system_error(path, FileOperation::RollBack, errno);
    return;
  }
  write_side_file(plan, std::vector<std::optional<RoundDetails>>(plan.append->records.size()));
}

}  // namespace

void append_whole(std::span<YearFileAppend> appends) {
  std::vector<std::unique_ptr<YearFile::LockScope>> locks;
  std::vector<AppendPlan> plans;
  std::set<fs::path> folders;
  std::size_t records = 0;
  for (YearFileAppend& append : appends) {
    YearFile& file = *append.file;
    file.require_writable();
    locks.push_back(std::make_unique<YearFile::LockScope>(file));
    file.upgrade_side_file_locked();
    const off_t size = file.file_size();
    const long whole = whole_records(size);
    const long count = static_cast<long>(append.records.size());
    if (!append.details.empty() && append.details.size() != append.records.size())
      throw std::invalid_argument("each round appended needs its details or none");
    for (const std::optional<RoundDetails>& details : append.details)
      if (details && details_problem(*details))
        throw std::invalid_argument("details that cannot be stored: " + *details_problem(*details));
    append.first = whole + 1;
    if (count == 0) continue;
    if (whole + count > kMaxRounds)
      throw_file_fault(file.path_, FileOperation::Write, FileFault::RecordLimit,
                       file.name() + " would pass " + std::to_string(kMaxRounds) +
                           " records with " + std::to_string(count) + " more");
    AppendPlan plan;
    plan.append = &append;
    plan.start = record_offset(append.first);
    plan.before.length = size;
    plan.before.tail.resize(static_cast<std::size_t>(size - plan.start));
    if (!plan.before.tail.empty() &&
        read_up_to(file.fd_.get(), plan.before.tail.data(), plan.before.tail.size(), plan.start) !=
            plan.before.tail.size())
      throw_system_error(file.path_, FileOperation::Read, errno);
    long n = append.first;
    for (RoundRecord& record : append.records) {
      if (record.round_number != 0) record.round_number = static_cast<std::int16_t>(n);
      const RecordBytes encoded = encode_record(record);
      plan.bytes.append(encoded.begin(), encoded.end());
      ++n;
    }
    records += append.records.size();
    folders.insert(folder_of(file.path_));
    plans.push_back(std::move(plan));
  }
  if (plans.empty()) return;
  // One record needs no marker: a record written in part is no whole record, never counted.
  const bool marked = plans.size() > 1 || records > 1;
  try {
    if (marked) {
      for (AppendPlan& plan : plans) {
        write_marker(plan.append->file->marker_path(), plan.before);
        plan.marked = true;
      }
      for (const fs::path& folder : folders) sync_folder(folder);
    }
    for (AppendPlan& plan : plans) {
      plan.written = true;
      write_or_throw(plan.append->file->fd_.get(), plan.bytes, plan.start,
                     plan.append->file->path_);
    }
    if (marked) {
      for (AppendPlan& plan : plans) {
        remove_marker(plan.append->file->marker_path());
        plan.marked = false;
      }
      for (const fs::path& folder : folders) sync_folder(folder);
    }
    for (AppendPlan& plan : plans) write_append_details(plan);
  } catch (...) {
    // Every file back to what it held, each marker removed once its file is; what cannot be
    // undone now is left to the marker and the next writer. Details go before their rounds.
    for (AppendPlan& plan : plans) {
      try {
        clear_append_details(plan);
      } catch (...) {  // NOLINT(bugprone-empty-catch): no round matches them once cut back
      }
    }
    for (AppendPlan& plan : plans) {
      try {
        YearFile& file = *plan.append->file;
        if (plan.written) cut_back(file.fd_.get(), plan.before, file.path_);
        if (plan.marked) remove_marker(file.marker_path());
      } catch (...) {  // NOLINT(bugprone-empty-catch): the marker stays for the next writer
      }
    }
    for (const fs::path& folder : folders) {
      try {
        sync_folder(folder);
      } catch (...) {  // NOLINT(bugprone-empty-catch): as safe as the file system allows
      }
    }
    throw;
  }
  for (AppendPlan& plan : plans) {
    YearFile& file = *plan.append->file;
    file.record_count_ = std::min(
        plan.append->first - 1 + static_cast<long>(plan.append->records.size()), kMaxRounds);
    file.remove_if_unused_ = false;
  }
}

}  // namespace zelko
