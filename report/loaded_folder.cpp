/*
 * Loads a data folder's year files on demand and notes the state of each file before reading it.
 * year keeps what it reads in a map, each_record draws on that map or reads and drops one year at
 * a time, and record fetches a single one without touching the map. The methods are const yet fill
 * mutable members without a lock, so threads sharing a loader must take turns.
 */
#include "report/loaded_folder.h"

#include <sys/stat.h>

#include <algorithm>

#include "data/data_file_error.h"
#include "data/year_file.h"
#include "data/year_folder.h"

namespace zelko::report {
namespace {

namespace fs = std::filesystem;

// zelko.toml, YEAR.CFG (which chooses the year) and the folder (whose list of year files
// the years are): what every report is made from.
std::vector<FileSeen> folder_files_seen(const fs::path& folder) {
  return {file_seen(config_path(folder)), file_seen(year_config_path(folder)), file_seen(folder)};
}

}  // namespace

FileSeen file_seen(const fs::path& file) {
  FileSeen seen;
  seen.path = file;
  struct stat info {};
  // Any failure of stat, not just a missing file, leaves present false and the numbers zero.
  if (::stat(file.c_str(), &info) != 0) return seen;
  seen.present = true;
  seen.size = static_cast<std::uintmax_t>(info.st_size);
  seen.inode = static_cast<std::uintmax_t>(info.st_ino);
  seen.modified_seconds = static_cast<long long>(info.st_mtim.tv_sec);
  seen.modified_nanoseconds = static_cast<long long>(info.st_mtim.tv_nsec);
  return seen;
}

const RoundDetails* LoadedYear::details_of(std::size_t i) const {
  // Needs details_ sorted by index. With entries for 0 and 4, asking for 2 lands on 4, which does
  // not match, so the answer is null.
  const auto found = std::lower_bound(details_.begin(), details_.end(), i,
                                      [](const std::pair<std::size_t, RoundDetails>& entry,
                                         std::size_t at) { return entry.first < at; });
  return found != details_.end() && found->first == i ? &found->second : nullptr;
}

LoadedFolder::LoadedFolder(fs::path folder, YearsKept kept)
    : folder_(std::move(folder)),
      kept_(kept),
      opened_(folder_files_seen(folder_)),
      config_(load_config(folder_)) {}

LoadedFolder::LoadedFolder(fs::path folder, Config config)
    : folder_(std::move(folder)), opened_(folder_files_seen(folder_)), config_(std::move(config)) {}

void LoadedFolder::see(const fs::path& file) const {
  // The first sighting stays: a file read again later keeps its earlier state, so a change in
  // between still shows against the current one.
  for (const FileSeen& seen : opened_)
    if (seen.path == file) return;
  opened_.push_back(file_seen(file));
}

const std::vector<std::string>& LoadedFolder::years() const {
  if (!years_) years_ = years_in_folder(folder_);
  return *years_;
}

// side_file_problem stays unset here; both callers fill it from their own DetailsReader.
std::unique_ptr<LoadedYear> LoadedFolder::read_records(const std::string& year) const {
  const fs::path year_file = year_file_path(folder_, year);
  const fs::path side_file = details_path_beside(year_file);
  see(year_file);
  see(side_file);
  auto loaded = std::make_unique<LoadedYear>();
  loaded->year = year;
  loaded->records = YearFile::open_to_read(year_file).scan().records;
  loaded->side_file_name = side_file.filename().string();
  return loaded;
}

const LoadedYear& LoadedFolder::year(const std::string& year) const {
  const auto found = loaded_.find(year);
  if (found != loaded_.end()) return *found->second;
  std::unique_ptr<LoadedYear> loaded = read_records(year);
  const DetailsReader reader(details_path_beside(year_file_path(folder_, year)));
  loaded->side_file_problem = reader.file_problem();
  if (reader.exists())
    reader.each_details(loaded->records, [&](std::size_t at, const RoundDetails* details) {
      // Only records with details get an entry, so details_ can be shorter than records and
      // details_of has to search.
      if (details) loaded->details_.emplace_back(at, *details);
    });
  // Stored only once complete, so an exception on the way leaves no partial year behind. The map
  // holds pointers and entries are not removed, so the reference stays good as later years are
  // added.
  return *loaded_.emplace(year, std::move(loaded)).first->second;
}

void LoadedFolder::each_record(const std::vector<std::string>& years,
                               const RecordVisit& visit) const {
  for (const std::string& name : years) {
    if (kept_ == YearsKept::All || loaded_.count(name) != 0) {
      const LoadedYear& kept = year(name);
      for (std::size_t i = 0; i < kept.records.size(); ++i) visit(kept, i, kept.details_of(i));
      continue;
    }
    // Freed at the end of this turn of the loop, so a visitor must not keep pointers into the year
    // or its records.
    const std::unique_ptr<LoadedYear> loaded = read_records(name);
    const DetailsReader reader(details_path_beside(year_file_path(folder_, name)));
    loaded->side_file_problem = reader.file_problem();
    if (!reader.exists()) {
      for (std::size_t i = 0; i < loaded->records.size(); ++i) visit(*loaded, i, nullptr);
      continue;
    }
    reader.each_details(loaded->records, [&](std::size_t at, const RoundDetails* details) {
      visit(*loaded, at, details);
    });
  }
}

LoadedRecord LoadedFolder::record(const std::string& year, long n) const {
  const fs::path year_file = year_file_path(folder_, year);
  const fs::path side_file = details_path_beside(year_file);
  see(year_file);
  see(side_file);
  const YearFile file = YearFile::open_to_read(year_file);
  LoadedRecord loaded;
  loaded.count = file.record_count();
  // Checked before either read below, so both get a number the file holds; an empty file refuses
  // every n.
  if (n < 1 || n > loaded.count)
    throw_record_fault(year_file, FileOperation::Read, FileFault::NoSuchRecord, n,
                       year_file_name(year) + " has no record " + std::to_string(n) + " (it has " +
                           std::to_string(loaded.count) + ")");
  loaded.record = file.read(n);
  loaded.details = read_round_details(side_file, n, loaded.record);
  return loaded;
}

}  // namespace zelko::report
