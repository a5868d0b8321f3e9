#include "data/year_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/support/harness.h"

namespace zelko {
namespace {

using testing::file_bytes;
using testing::make_round;
using testing::read_records;
using testing::TempFolder;
using testing::write_bytes;
using testing::write_records;

FolderProblem problem_of(const std::function<void()>& op) {
  try {
    op();
  } catch (const FolderError& error) {
    return error.problem();
  }
  ADD_FAILURE() << "no FolderError";
  return FolderProblem::ReadFailed;
}

TEST(YearChoiceTest, NamedYearsAllYearsOrTheYearInUse) {
  TempFolder folder;
  write_bytes(folder.path() / "YEAR.CFG", "1991rest");
  for (const char* name : {"1992.GLF", "1990.GLF", "199.GLF", "1993.glf", "abcd.GLF"})
    write_bytes(folder.path() / name, "");
  std::filesystem::create_directory(folder.path() / "1994.GLF");

  EXPECT_EQ(chosen_years(folder.path(), {}), std::vector<std::string>{"1991"});
  EXPECT_EQ(chosen_years(folder.path(), {{}, true}), (std::vector<std::string>{"1990", "1992"}));
  EXPECT_EQ(chosen_years(folder.path(), {{"1993", "1990", "1993"}, false}),
            (std::vector<std::string>{"1993", "1990"}));
}

TEST(YearChoiceTest, MissingOrBadYearCfgAndEmptyFolderAreNamed) {
  TempFolder folder;
  EXPECT_EQ(problem_of([&] { chosen_years(folder.path(), {}); }), FolderProblem::Missing);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "YEAR.CFG"));  // not created
  EXPECT_EQ(problem_of([&] { chosen_years(folder.path(), {{}, true}); }), FolderProblem::Missing);
  write_bytes(folder.path() / "YEAR.CFG", "19");
  EXPECT_EQ(problem_of([&] { chosen_years(folder.path(), {}); }), FolderProblem::BadData);
}

TEST(YearFileScanTest, WholeRecordsAndTheBytesAfterThem) {
  TempFolder folder;
  write_records(folder.path() / "1990.GLF", {make_round(1, 1, {4}), make_round(2, 2, {5})});
  write_bytes(folder.path() / "1990.GLF", file_bytes(folder.path() / "1990.GLF") + "xyz");
  const YearFileScan scan = scan_year_file(folder.path(), "1990");
  ASSERT_EQ(scan.records.size(), 2u);
  EXPECT_EQ(scan.records[1], make_round(2, 2, {5}));
  EXPECT_EQ(scan.trailing_bytes, 3u);
  EXPECT_EQ(problem_of([&] { scan_year_file(folder.path(), "1991"); }), FolderProblem::Missing);
}

TEST(LockedYearFileTest, AppendsInOneBatchNumberedOnOverAnIncompleteRecord) {
  TempFolder folder;
  const auto path = folder.path() / "1990.GLF";
  write_records(path, {make_round(1, 1, {4})});
  write_bytes(path, file_bytes(path) + "xy");
  std::vector<RoundRecord> rounds{make_round(2, 1, {5}), make_round(3, 0, {6}),
                                  make_round(4, 1, {7})};
  {
    LockedYearFile file(folder.path(), "1990");
    EXPECT_EQ(file.append(rounds), 2);
  }
  const std::vector<RoundRecord> records = read_records(path);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(file_bytes(path).size(), 4u * 74);
  EXPECT_EQ(records[1], make_round(2, 2, {5}));
  EXPECT_EQ(records[2], make_round(3, 0, {6}));  // stays deleted
  EXPECT_EQ(records[3], make_round(4, 4, {7}));
}

TEST(LockedYearFileTest, WaitsForTheKeepersLockAndGivesUpAfterTheLimit) {
  TempFolder folder;
  const auto path = folder.path() / "1990.GLF";
  write_bytes(path, "");
  const int keeper = ::open(path.c_str(), O_RDWR);
  ASSERT_EQ(::flock(keeper, LOCK_EX), 0);
  EXPECT_EQ(
      problem_of([&] { LockedYearFile(folder.path(), "1990", std::chrono::milliseconds(100)); }),
      FolderProblem::Locked);

  std::thread release([keeper] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::flock(keeper, LOCK_UN);
  });
  const auto start = std::chrono::steady_clock::now();
  {
    LockedYearFile file(folder.path(), "1990");
    std::vector<RoundRecord> rounds{make_round(1, 1, {4})};
    EXPECT_EQ(file.append(rounds), 1);
  }
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
  release.join();
  ::close(keeper);
  EXPECT_EQ(read_records(path).size(), 1u);
}

TEST(LockedYearFileTest, FolderThatCannotTakeTheFileIsNamed) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "1990.GLF");
  EXPECT_EQ(problem_of([&] { LockedYearFile(folder.path(), "1990"); }),
            FolderProblem::CannotCreate);
}

TEST(LockedYearFileTest, RewritesOnlyRecordsThatExistAndNeverPassTheLargestRoundNumber) {
  TempFolder folder;
  const auto path = folder.path() / "1990.GLF";
  write_records(path, {make_round(1, 0, {4})});
  LockedYearFile file(folder.path(), "1990");
  file.rewrite(1, make_round(1, 1, {4}));
  EXPECT_EQ(read_records(path)[0].round_number, 1);
  EXPECT_EQ(problem_of([&] { file.rewrite(2, make_round(1, 2, {4})); }), FolderProblem::BadData);

  std::vector<RoundRecord> too_many(static_cast<std::size_t>(kMaxRounds), make_round(1, 1, {4}));
  EXPECT_EQ(problem_of([&] { file.append(too_many); }), FolderProblem::BadData);
  EXPECT_EQ(file_bytes(path).size(), 74u);
}

}  // namespace
}  // namespace zelko
