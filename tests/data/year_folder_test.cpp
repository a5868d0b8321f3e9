#include "data/year_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "tests/support/files.h"

namespace zelko {
namespace {

using testing::file_bytes;
using testing::make_round;
using testing::TempFolder;
using testing::write_bytes;
using testing::write_records;

FileFault fault_of(const std::function<void()>& op) {
  try {
    op();
  } catch (const DataFileError& error) {
    return error.fault();
  }
  ADD_FAILURE() << "no DataFileError";
  return FileFault::System;
}

TEST(YearChoiceTest, NamedYearsAllYearsOrTheYearInUse) {
  TempFolder folder;
  write_bytes(folder.path() / "YEAR.CFG", "1991rest");
  for (const char* name : {"1992.GLF", "1990.GLF", "199.GLF", "1993.glf", "abcd.GLF"})
    write_bytes(folder.path() / name, "");

  EXPECT_EQ(chosen_years(folder.path(), {}), std::vector<std::string>{"1991"});
  EXPECT_EQ(chosen_years(folder.path(), {{}, true}), (std::vector<std::string>{"1990", "1992"}));
  EXPECT_EQ(chosen_years(folder.path(), {{"1993", "1990", "1993"}, false}),
            (std::vector<std::string>{"1993", "1990"}));
}

TEST(YearChoiceTest, AYearFileThatIsNoRegularFileIsListedAndRefusedWhenRead) {
  TempFolder folder;
  write_bytes(folder.path() / "1990.GLF", "");
  ASSERT_EQ(::mkfifo((folder.path() / "1991.GLF").c_str(), 0644), 0);
  std::filesystem::create_directory(folder.path() / "1992.GLF");
  std::filesystem::create_symlink("1990.GLF", folder.path() / "1993.GLF");
  std::filesystem::create_symlink("nowhere.GLF", folder.path() / "1994.GLF");  // names nothing

  EXPECT_EQ(chosen_years(folder.path(), {{}, true}),
            (std::vector<std::string>{"1990", "1991", "1992", "1993"}));
  for (const char* year : {"1991", "1992"})
    EXPECT_EQ(fault_of([&] { scan_year_file(folder.path(), year); }), FileFault::NotRegularFile)
        << year;
  EXPECT_TRUE(scan_year_file(folder.path(), "1993").records.empty());
}

TEST(YearChoiceTest, MissingOrBadYearCfgAndEmptyFolderAreNamed) {
  TempFolder folder;
  EXPECT_EQ(fault_of([&] { chosen_years(folder.path(), {}); }), FileFault::Missing);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "YEAR.CFG"));  // not created
  EXPECT_EQ(fault_of([&] { chosen_years(folder.path(), {{}, true}); }), FileFault::Missing);
  write_bytes(folder.path() / "YEAR.CFG", "19");
  EXPECT_EQ(fault_of([&] { chosen_years(folder.path(), {}); }), FileFault::BadContent);
}

TEST(YearFileScanTest, WholeRecordsAndTheBytesAfterThem) {
  TempFolder folder;
  write_records(folder.path() / "1990.GLF", {make_round(1, 1, {4}), make_round(2, 2, {5})});
  write_bytes(folder.path() / "1990.GLF", file_bytes(folder.path() / "1990.GLF") + "xyz");
  const YearFileScan scan = scan_year_file(folder.path(), "1990");
  ASSERT_EQ(scan.records.size(), 2u);
  EXPECT_EQ(scan.records[1], make_round(2, 2, {5}));
  EXPECT_EQ(scan.trailing_bytes, 3u);
  EXPECT_EQ(fault_of([&] { scan_year_file(folder.path(), "1991"); }), FileFault::Missing);
}

}  // namespace
}  // namespace zelko
