/*
 * Checks the names the data layer gives its files, and the year a DataFileError reads back out of
 * such a name. The details and history files swap the extension of the year file, while the
 * markers and the version 1 copy append to a whole file name.
 */
#include "data/data_paths.h"

#include <gtest/gtest.h>

#include "data/data_file_error.h"

namespace zelko {
namespace {

namespace fs = std::filesystem;

TEST(DataPaths, EachFileOfAFolderAndYearHasItsName) {
  const fs::path folder = "/golf";
  const fs::path year_file = year_file_path(folder, "1990");
  const std::pair<fs::path, const char*> cases[] = {
      {year_file, "/golf/1990.GLF"},
      {details_path_beside(year_file), "/golf/1990.GLX"},
      {history_path_beside(year_file), "/golf/1990.GLH"},
      {append_marker_beside(year_file), "/golf/1990.GLF.append"},
      {edit_marker_beside(year_file), "/golf/1990.GLF.edit"},
      {v1_copy_beside(details_path_beside(year_file)), "/golf/1990.GLX.v1"},
      {year_config_path(folder), "/golf/YEAR.CFG"},
      {config_path(folder), "/golf/zelko.toml"},
      {printer_stream_path(folder), "/golf/LPT1.PRN"},
  };
  for (const auto& [made, expected] : cases) EXPECT_EQ(made.string(), expected);
}

TEST(DataPaths, AFailureNamesTheYearOfItsFile) {
  // Only the path varies between the calls, so the year must come from it; YEAR.CFG, whose stem is
  // not four digits, gives an empty text.
  const auto year_of = [](const fs::path& path) {
    return DataFileError(path, FileOperation::Read, FileFault::BadContent, 0, "x").year();
  };
  EXPECT_EQ(year_of("/golf/1990.GLF"), "1990");
  EXPECT_EQ(year_of("/golf/1990.GLX"), "1990");
  EXPECT_EQ(year_of("/golf/1990.GLH"), "1990");
  EXPECT_EQ(year_of("/golf/YEAR.CFG"), "");
  EXPECT_EQ(year_of("/golf"), "");
  const DataFileError no_year(year_config_path("/golf"), FileOperation::Open, FileFault::Missing, 0,
                              "x");
  EXPECT_TRUE(no_year.no_year_in_use());
}

}  // namespace
}  // namespace zelko
