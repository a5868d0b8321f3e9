#include "data/year_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "base/unique_fd.h"
#include "data/data_files.h"
#include "data/details_file.h"
#include "data/file_io.h"
#include "data/history_file.h"

namespace zelko {
namespace {

namespace fs = std::filesystem;

// Whether something stands at the path, through links: a dangling link names nothing.
bool something_at(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 || errno != ENOENT;
}

}  // namespace

bool names_a_year_file(const std::string& name) {
  return name.size() == 8 && is_four_digit_year(name.substr(0, 4)) &&
         name.compare(4, 4, ".GLF") == 0;
}

bool names_a_data_file(const std::string& name) {
  if (name == kYearConfigName) return true;
  if (name.size() < 4 || !is_four_digit_year(name.substr(0, 4))) return false;
  const fs::path year_file = year_file_name(name.substr(0, 4));
  const fs::path side_file = details_path_beside(year_file);
  return name == year_file.string() || name == side_file.string() ||
         name == v1_copy_beside(side_file).string() ||
         name == history_path_beside(year_file).string() ||
         name == append_marker_beside(year_file).string();
}

std::string year_in_use(const fs::path& folder) {
  const fs::path path = year_config_path(folder);
  const UniqueFd file(open_file(path, O_RDONLY | O_NONBLOCK));
  if (!file.is_open()) {
    if (errno == ENOENT)
      throw_file_fault(path, FileOperation::Open, FileFault::Missing,
                       "no YEAR.CFG in " + folder.string());
    throw_system_error(path, FileOperation::Open, errno);
  }
  char text[4];
  const std::optional<std::size_t> got = read_up_to(file.get(), text, sizeof text, 0);
  if (!got) throw_system_error(path, FileOperation::Read, errno);
  std::string year(text, *got);
  if (!is_four_digit_year(year))
    throw_file_fault(path, FileOperation::Read, FileFault::BadContent,
                     "YEAR.CFG holds \"" + year + "\", not a year of four digits");
  return year;
}

std::vector<std::string> years_in_folder(const fs::path& folder) {
  std::vector<std::string> years;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Whatever kind of file it is: one that is not a regular file is refused when it is
    // opened, by every reader alike, and not passed over here.
    if (names_a_year_file(name) && something_at(it->path())) years.push_back(name.substr(0, 4));
  }
  if (error) throw_system_error(folder, FileOperation::List, error.value());
  std::sort(years.begin(), years.end());
  return years;
}

std::vector<std::string> chosen_years(const fs::path& folder, const YearChoice& choice) {
  if (choice.all) {
    std::vector<std::string> years = years_in_folder(folder);
    if (years.empty())
      throw_file_fault(folder, FileOperation::List, FileFault::Missing,
                       "no year files (NNNN.GLF) in " + folder.string());
    return years;
  }
  if (choice.years.empty()) return {year_in_use(folder)};
  std::vector<std::string> years;
  for (const std::string& year : choice.years)
    if (std::find(years.begin(), years.end(), year) == years.end()) years.push_back(year);
  return years;
}

YearFileScan scan_year_file(const fs::path& folder, const std::string& year) {
  YearFileScan scan;
  scan_year_file(folder, year, scan);
  return scan;
}

void scan_year_file(const fs::path& folder, const std::string& year, YearFileScan& scan) {
  YearFile::open_to_read(year_file_path(folder, year)).scan_into(scan);
  scan.year = year;
}

}  // namespace zelko
