#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_paths.h"
#include "data/year_file.h"

namespace zelko {

// The year files of a data folder as zelko finds them. Failures are DataFileErrors.

// Whether a file name is that of a year file: four digits and ".GLF".
bool names_a_year_file(const std::string& name);
// Whether a file name is that of a file the two programs keep in a data folder: a year file,
// its side file of hole details (and the copy an upgrade kept of it), its history of
// changes, its marker of an unfinished append, or YEAR.CFG.
bool names_a_data_file(const std::string& name);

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

// Every year that has a file NNNN.GLF in the folder, ascending. A name that stands for a
// FIFO, a device or a folder is listed too: reading it fails as NotRegularFile, so that a
// command over every year refuses it as a command naming that year does.
std::vector<std::string> years_in_folder(const std::filesystem::path& folder);

// Reads every record of the year's file in the folder, opened for reading only; a missing
// file is a Missing fault.
YearFileScan scan_year_file(const std::filesystem::path& folder, const std::string& year);
// The same into `scan`, keeping the room its records had.
void scan_year_file(const std::filesystem::path& folder, const std::string& year,
                    YearFileScan& scan);

}  // namespace zelko
