#include "data/year_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "data/data_files.h"
#include "data/file_io.h"

namespace zelko {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void system_failure(FolderProblem problem, const std::string& what) {
  throw FolderError(problem, what + ": " + std::strerror(errno));
}

UniqueFd open_for_writing(const fs::path& path) {
  UniqueFd file(open_file(path, O_RDWR | O_CREAT));
  if (!file.is_open())
    system_failure(FolderProblem::CannotCreate,
                   path.filename().string() + " cannot be opened for writing");
  return file;
}

// Reads up to `size` bytes at `offset`; fewer only at the end of the file.
std::size_t read_at(int fd, char* bytes, std::size_t size, off_t offset, const std::string& name) {
  const std::optional<std::size_t> got = read_up_to(fd, bytes, size, offset);
  if (!got) system_failure(FolderProblem::ReadFailed, name + " cannot be read");
  return *got;
}

void write_at(int fd, const char* bytes, std::size_t size, off_t offset, const std::string& name) {
  const WriteEnd end = write_synced(fd, bytes, size, offset);
  if (end == WriteEnd::SyncFailed)
    system_failure(FolderProblem::WriteFailed, name + " cannot be synced");
  if (end != WriteEnd::Synced)
    system_failure(FolderProblem::WriteFailed, name + " cannot be written");
}

std::uintmax_t file_size(int fd, const std::string& name) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) system_failure(FolderProblem::ReadFailed, name + " cannot be sized");
  if (!S_ISREG(info.st_mode)) {
    throw FolderError(FolderProblem::BadData, name + " is not a regular file");
  }
  return static_cast<std::uintmax_t>(info.st_size);
}

long whole_records(std::uintmax_t size) {
  return static_cast<long>(size / RoundRecord::kSize);
}

YearFileScan scan_descriptor(int fd, const std::string& year, const std::string& name) {
  YearFileScan scan;
  scan.year = year;
  const std::uintmax_t size = file_size(fd, name);
  const long count = std::min(whole_records(size), kMaxRounds);
  std::string bytes(static_cast<std::size_t>(count) * RoundRecord::kSize, '\0');
  const std::size_t got = read_at(fd, bytes.data(), bytes.size(), 0, name);
  const std::size_t records = got / RoundRecord::kSize;  // the file may have shrunk meanwhile
  scan.records.reserve(records);
  RecordBytes record{};
  for (std::size_t i = 0; i < records; ++i) {
    std::memcpy(record.data(), bytes.data() + i * RoundRecord::kSize, RoundRecord::kSize);
    scan.records.push_back(decode_record(record));
  }
  scan.trailing_bytes = size - records * RoundRecord::kSize;
  return scan;
}

}  // namespace

bool names_a_year_file(const std::string& name) {
  return name.size() == 8 && is_four_digit_year(name) && name.compare(4, 4, ".GLF") == 0;
}

std::string year_file_name(std::string_view year) {
  return std::string(year) + ".GLF";
}

std::string year_in_use(const fs::path& folder) {
  const UniqueFd file(open_file(folder / "YEAR.CFG", O_RDONLY));
  if (!file.is_open()) {
    if (errno == ENOENT)
      throw FolderError(FolderProblem::Missing, "no YEAR.CFG in " + folder.string() +
                                                    ": name a year with --year or use --all");
    system_failure(FolderProblem::ReadFailed, "YEAR.CFG cannot be read");
  }
  char text[4];
  const std::size_t got = read_at(file.get(), text, sizeof text, 0, "YEAR.CFG");
  std::string year(text, got);
  if (!is_four_digit_year(year))
    throw FolderError(FolderProblem::BadData,
                      "YEAR.CFG holds \"" + year + "\", not a year of four digits");
  return year;
}

std::vector<std::string> years_in_folder(const fs::path& folder) {
  std::vector<std::string> years;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (names_a_year_file(name) && it->is_regular_file(error)) years.push_back(name.substr(0, 4));
  }
  if (error)
    throw FolderError(FolderProblem::ReadFailed,
                      folder.string() + " cannot be listed: " + error.message());
  std::sort(years.begin(), years.end());
  return years;
}

std::vector<std::string> chosen_years(const fs::path& folder, const YearChoice& choice) {
  if (choice.all) {
    std::vector<std::string> years = years_in_folder(folder);
    if (years.empty())
      throw FolderError(FolderProblem::Missing, "no year files (NNNN.GLF) in " + folder.string());
    return years;
  }
  if (choice.years.empty()) return {year_in_use(folder)};
  std::vector<std::string> years;
  for (const std::string& year : choice.years)
    if (std::find(years.begin(), years.end(), year) == years.end()) years.push_back(year);
  return years;
}

YearFileScan scan_year_file(const fs::path& folder, const std::string& year) {
  const std::string name = year_file_name(year);
  const UniqueFd file(open_file(folder / name, O_RDONLY));
  if (!file.is_open()) {
    if (errno == ENOENT)
      throw FolderError(FolderProblem::Missing, name + " not found in " + folder.string());
    system_failure(FolderProblem::ReadFailed, name + " cannot be opened");
  }
  return scan_descriptor(file.get(), year, name);
}

LockedYearFile::LockedYearFile(const fs::path& folder, const std::string& year,
                               std::chrono::milliseconds limit)
    : year_(year),
      name_(year_file_name(year)),
      file_(open_for_writing(folder / name_)),
      lock_(file_.get(), limit) {
  if (!lock_.locked())
    throw FolderError(FolderProblem::Locked,
                      name_ + " is locked by another program (a running zelkoprg?) for more than " +
                          std::to_string(limit.count() / 1000) + " s");
}

YearFileScan LockedYearFile::scan() const {
  return scan_descriptor(file_.get(), year_, name_);
}

long LockedYearFile::append(std::vector<RoundRecord>& records) {
  const long first = whole_records(file_size(file_.get(), name_)) + 1;
  const long last = first + static_cast<long>(records.size()) - 1;
  if (last > kMaxRounds)
    throw FolderError(FolderProblem::BadData, name_ + " would pass " + std::to_string(kMaxRounds) +
                                                  " records with " +
                                                  std::to_string(records.size()) + " more");
  std::string bytes;
  bytes.reserve(records.size() * RoundRecord::kSize);
  long n = first;
  for (RoundRecord& record : records) {
    if (record.round_number != 0) record.round_number = static_cast<std::int16_t>(n);
    const RecordBytes encoded = encode_record(record);
    bytes.append(encoded.begin(), encoded.end());
    ++n;
  }
  if (!bytes.empty())
    write_at(file_.get(), bytes.data(), bytes.size(),
             static_cast<off_t>(first - 1) * static_cast<off_t>(RoundRecord::kSize), name_);
  return first;
}

void LockedYearFile::rewrite(long n, const RoundRecord& record) {
  if (n < 1 || n > whole_records(file_size(file_.get(), name_)))
    throw FolderError(FolderProblem::BadData, name_ + " has no record " + std::to_string(n));
  const RecordBytes encoded = encode_record(record);
  write_at(file_.get(), reinterpret_cast<const char*>(encoded.data()), encoded.size(),
           static_cast<off_t>(n - 1) * static_cast<off_t>(RoundRecord::kSize), name_);
}

}  // namespace zelko
