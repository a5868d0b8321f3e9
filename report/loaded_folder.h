#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config.h"
#include "data/details_file.h"
#include "data/round_details.h"
#include "data/round_record.h"

// The data folder as the reports read it: the configuration, the year files and their side
// files of hole details, each read at most once and only when a report asks for it, and
// what every file looked like when it was opened.
namespace zelko::report {

// A file as the loader found it just before reading it, so that what was read is never
// newer than what is recorded of it.
struct FileSeen {
  std::filesystem::path path;
  bool present = false;
  std::uintmax_t size = 0;
  std::uintmax_t inode = 0;
  long long modified_seconds = 0;
  long long modified_nanoseconds = 0;
};

// The file as it is now.
FileSeen file_seen(const std::filesystem::path& file);

// One year file's records with the hole details its side file holds for them.
struct LoadedYear {
  std::string year;
  std::vector<RoundRecord> records;  // in file order
  // Why the side file cannot be used; nullopt for a usable or a missing one.
  std::optional<std::string> side_file_problem;
  std::string side_file_name;  // "1990.GLX"

  // The details of record i + 1 (its fingerprint checked), when the side file holds them.
  const RoundDetails* details_of(std::size_t i) const;
  bool any_details() const { return !details_.empty(); }

 private:
  friend class LoadedFolder;
  std::vector<std::pair<std::size_t, RoundDetails>> details_;  // by record index, ascending
};

// One record of a year file, read alone, with what its side file says of it.
struct LoadedRecord {
  long count = 0;  // the records of the file
  RoundRecord record;
  DetailsLookup details;
};

// Whether the years read stay in memory: the dashboard builds a page from several reports
// of one load; the command line reads each year once and lets it go, so that many seasons
// are never held at once.
enum class YearsKept : std::uint8_t { All, None };

// Given each record of a year with its details (fingerprint checked) when the side file
// holds them; the details are only valid during the call.
using RecordVisit =
    std::function<void(const LoadedYear& year, std::size_t i, const RoundDetails* details)>;

class LoadedFolder {
 public:
  // The folder with the configuration of its zelko.toml (a ConfigError when it cannot be
  // used), or with one already loaded.
  explicit LoadedFolder(std::filesystem::path folder, YearsKept kept = YearsKept::All);
  LoadedFolder(std::filesystem::path folder, Config config);

  const std::filesystem::path& path() const { return folder_; }
  const Config& config() const { return config_; }
  // Every year with a file NNNN.GLF in the folder, ascending; listed once.
  const std::vector<std::string>& years() const;
  // The year's records and details, read once and kept; a missing year file is a Missing
  // fault.
  const LoadedYear& year(const std::string& year) const;
  // Every record of the years in year and file order: from the years kept, or with
  // YearsKept::None read one year at a time, its details decoded one record at a time, and
  // let go after it (a year already kept is taken as it is).
  void each_record(const std::vector<std::string>& years, const RecordVisit& visit) const;
  // Record n (from 1) of the year's file and its details record, without reading the rest.
  // A record beyond the file's is a DataFileError of the fault NoSuchRecord.
  LoadedRecord record(const std::string& year, long n) const;

  // The files opened so far (or looked for and missing), each once, in the order first seen:
  // zelko.toml, YEAR.CFG and the folder itself, then the year files and side files read.
  const std::vector<FileSeen>& opened() const { return opened_; }

 private:
  void see(const std::filesystem::path& file) const;
  // The year's records, its files seen; the side file's problem and name set.
  std::unique_ptr<LoadedYear> read_records(const std::string& year) const;

  std::filesystem::path folder_;
  YearsKept kept_ = YearsKept::All;
  mutable std::vector<FileSeen> opened_;  // first, so the configuration is seen before it is read
  Config config_;
  mutable std::optional<std::vector<std::string>> years_;
  mutable std::map<std::string, std::unique_ptr<LoadedYear>> loaded_;
};

inline LoadedFolder load_folder(const std::filesystem::path& folder,
                                YearsKept kept = YearsKept::All) {
  return LoadedFolder(folder, kept);
}

}  // namespace zelko::report
