#include "data/data_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <thread>
#include <vector>

#include "data/course_table.h"
#include "data/round_record.h"
#include "data/stop_request.h"
#include "tests/support/harness.h"
#include "tests/support/read_only_mount.h"

namespace zelko {
namespace {

using testing::file_bytes;
using testing::make_round;
using testing::ReadOnlyMount;
using testing::TempFolder;
using testing::write_bytes;
using testing::write_records;

TEST(CourseTableTest, HoldsTheStoredSums) {
  const CourseTable table = load_course_table();
  EXPECT_EQ(table.name(1), "Maple Hollow        ");
  EXPECT_EQ(table.name(4), "Lakeview Ctry Club  ");
  EXPECT_EQ(table.yard_sum(1, 2), 3374);
  EXPECT_EQ(table.yard_sum(1, 3), 6702);
  float back_nine = 0;
  for (int hole = 10; hole <= 18; ++hole) back_nine += table.hole_yards(1, hole);
  EXPECT_EQ(back_nine, 3373);  // the stored sum is one more, and the stored one is shown
  EXPECT_EQ(table.par_sum(4, 1), 35);
  EXPECT_EQ(table.par_sum(4, 3), 71);
  EXPECT_EQ(table.hole_par(3, 1), 5);
  EXPECT_EQ(table.hole_yards(5, 18), 381);
  EXPECT_EQ(table.yard_sum(5, 3), 6342);
  // the flat rows keep the hole offset 18 * (c - 1) and the sum offset 3 * (c - 1)
  EXPECT_EQ(table.yards[18], 370);
  EXPECT_EQ(table.par_sums[9], 35);
}

TEST(RoundRecordTest, EncodesToTheSeventyFourByteLayout) {
  RoundRecord record;
  record.set_course_name("Fox Creek Links");
  record.round_number = 258;  // 0x0102
  for (int h = 0; h < 18; ++h)
    record.holes[static_cast<std::size_t>(h)] = static_cast<std::int16_t>(h + 1);
  record.holes[17] = -2;
  record.front_total = 45;
  record.back_total = 0x1234;
  record.total = -1;
  record.set_date_played("06-14-1995");

  std::string expected = "Fox Creek Links     ";
  expected += std::string("\x02\x01", 2);
  for (int h = 1; h <= 17; ++h) expected += std::string{static_cast<char>(h), '\0'};
  expected += std::string("\xFE\xFF", 2);
  expected += std::string("\x2D\x00", 2);
  expected += std::string("\x34\x12", 2);
  expected += std::string("\xFF\xFF", 2);
  expected += "06-14-1995";
  ASSERT_EQ(expected.size(), 74u);

  const RecordBytes bytes = encode_record(record);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
  EXPECT_EQ(decode_record(bytes), record);
}

TEST(RoundRecordTest, TextFieldsAreCutOrBlankFilled) {
  RoundRecord record;
  record.set_date_played("Rx");
  EXPECT_EQ(record.date_text(), "Rx        ");
  record.set_date_played("06-14-1995xx");
  EXPECT_EQ(record.date_text(), "06-14-1995");
}

class ScoreFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path path = folder.path() / "1995.GLF";
  ScoreFile file;
};

TEST_F(ScoreFileTest, MissingFileIsCreatedEmpty) {
  file.open(path);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(file.record_count(), 0);
  EXPECT_EQ(file.read(1), RoundRecord{});
}

TEST_F(ScoreFileTest, CountsWholeRecordsOnly) {
  write_bytes(path, std::string(150, 'x'));
  file.open(path);
  EXPECT_EQ(file.record_count(), 2);
  EXPECT_EQ(file.read(3), RoundRecord{});  // the 2 bytes after record 2 are ignored
}

TEST_F(ScoreFileTest, AppendsRoundsNumberedFromTheFileAndSyncs) {
  file.open(path);
  RoundRecord round = testing::make_round(1, 0, {4, 5, 3});
  EXPECT_EQ(file.append(round), 1);
  EXPECT_EQ(round.round_number, 1);
  EXPECT_EQ(file.append(round), 2);
  EXPECT_EQ(file.record_count(), 2);
  EXPECT_EQ(file_bytes(path).size(), 148u);
  EXPECT_EQ(file.read(2).round_number, 2);
}

TEST_F(ScoreFileTest, AppendAfterAnotherWriterTakesTheNextNumber) {
  file.open(path);
  RoundRecord mine = testing::make_round(2, 0, {5});
  file.append(mine);
  // another copy of the program appends a round meanwhile
  ScoreFile other;
  other.open(path);
  RoundRecord theirs = testing::make_round(3, 0, {6});
  EXPECT_EQ(other.append(theirs), 2);
  EXPECT_EQ(file.record_count(), 1);  // this copy has not looked since
  EXPECT_EQ(file.append(mine), 3);
  EXPECT_EQ(file.read(2), theirs);
}

TEST_F(ScoreFileTest, DeletedRoundKeepsItsRecordAndTheNextRoundGetsTheNextNumber) {
  testing::write_records(path, {testing::make_round(1, 1, {4}), testing::make_round(1, 2, {5}),
                                testing::make_round(1, 3, {6})});
  file.open(path);
  RoundRecord deleted = file.read(2);
  deleted.round_number = 0;
  file.write(2, deleted);
  EXPECT_EQ(file.record_count(), 3);
  RoundRecord next = testing::make_round(1, 0, {4});
  EXPECT_EQ(file.append(next), 4);
}

TEST_F(ScoreFileTest, WritingInPlaceNeverTruncates) {
  write_bytes(path, std::string(74 * 2 + 5, 'x'));
  file.open(path);
  file.write(1, RoundRecord{});
  EXPECT_EQ(file_bytes(path).size(), 74u * 2 + 5);
}

TEST_F(ScoreFileTest, FullDiskIsDiskFull) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP();
  std::filesystem::create_symlink("/dev/full", path);
  file.open(path);
  RoundRecord round;
  try {
    file.append(round);
    FAIL();
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::DiskFull);
  }
}

TEST_F(ScoreFileTest, ClosedFileIsAFailureNotACrash) {
  EXPECT_THROW(file.read(1), Failure);
  file.close();  // closing twice does nothing
  EXPECT_FALSE(file.is_open());
}

TEST(YearConfigTest, ReadsFourCharactersAndKeepsLaterBytes) {
  TempFolder folder;
  const auto path = folder.path() / "YEAR.CFG";
  write_bytes(path, "1995rest");
  EXPECT_EQ(read_year_text(path), "1995");
  write_year_text(path, "19");
  EXPECT_EQ(file_bytes(path), "19  rest");
  write_year_text(path, "19950");
  EXPECT_EQ(file_bytes(path), "1995rest");
}

TEST(YearConfigTest, MissingFileIsCreatedEmpty) {
  TempFolder folder;
  const auto path = folder.path() / "YEAR.CFG";
  EXPECT_EQ(read_year_text(path), "");
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(FailureMappingTest, ErrorNumbersMapToKinds) {
  const std::pair<int, FailureKind> cases[] = {
      {ENOSPC, FailureKind::DiskFull},           {EDQUOT, FailureKind::DiskFull},
      {ENOENT, FailureKind::FileNotFound},       {ENOMEDIUM, FailureKind::DriveNotReady},
      {EIO, FailureKind::DriveNotReady},         {EROFS, FailureKind::DriveNotReady},
      {ENOMEM, FailureKind::OutOfMemory},        {EACCES, FailureKind::OtherFailure},
      {ENAMETOOLONG, FailureKind::OtherFailure},
  };
  for (const auto& [error, kind] : cases) EXPECT_EQ(failure_kind_for_errno(error), kind) << error;
}

Failure failure_of(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const Failure& failure) {
    return failure;
  }
  ADD_FAILURE() << "no failure";
  return Failure(FailureKind::OtherFailure);
}

TEST(ReadOnlyMediumTest, YearFilesAreReadAndEveryWriteIsRefusedAsReadOnly) {
  TempFolder folder;
  const auto year_file = folder.path() / "1990.GLF";
  const auto year_config = folder.path() / "YEAR.CFG";
  write_records(year_file, {make_round(1, 1, std::vector<int>(18, 4))});
  write_bytes(year_config, "1990");
  const std::string before = file_bytes(year_file);
  const ReadOnlyMount read_only(folder.path());
  if (!read_only.mounted()) GTEST_SKIP() << "no right to mount a read-only folder";

  EXPECT_EQ(read_year_text(year_config), "1990");
  ScoreFile file;
  file.open(year_file);
  EXPECT_TRUE(file.is_read_only());
  EXPECT_EQ(file.record_count(), 1);
  EXPECT_EQ(file.read(1).round_number, 1);

  RoundRecord round = make_round(2, 0, std::vector<int>(18, 5));
  EXPECT_EQ(failure_of([&] { file.append(round); }).kind(), FailureKind::ReadOnlyDisk);
  EXPECT_EQ(failure_of([&] { file.write(1, round); }).kind(), FailureKind::ReadOnlyDisk);
  EXPECT_EQ(failure_of([&] { write_year_text(year_config, "1995"); }).kind(),
            FailureKind::ReadOnlyDisk);
  EXPECT_EQ(failure_of([&] { ScoreFile().open(folder.path() / "1991.GLF"); }).kind(),
            FailureKind::FileNotFound);
  EXPECT_EQ(read_year_text(folder.path() / "MISSING.CFG"), "");
  EXPECT_EQ(file_bytes(year_file), before);
  EXPECT_EQ(file_bytes(year_config), "1990");
}

TEST(DamagedYearConfigTest, BytesAreKeptInACopy) {
  TempFolder folder;
  const auto damaged = folder.path() / "YEAR.CFG";
  const auto copy = folder.path() / "YEAR.CFG.bad";
  const std::string bytes = std::string("19\0x and more\n", 14) + std::string(5000, '#');
  write_bytes(damaged, bytes);
  write_bytes(copy, "an older copy");
  EXPECT_TRUE(keep_copy_of_file(damaged, copy));
  EXPECT_EQ(file_bytes(copy), bytes);
  EXPECT_EQ(file_bytes(damaged), bytes);

  write_bytes(damaged, "");
  EXPECT_FALSE(keep_copy_of_file(damaged, copy));  // no bytes to keep: the copy stays
  EXPECT_FALSE(keep_copy_of_file(folder.path() / "MISSING", copy));
  EXPECT_EQ(file_bytes(copy), bytes);
}

TEST(LongYearFileTest, RecordsBeyondTheLargestRoundNumberAreNotCounted) {
  TempFolder folder;
  const auto path = folder.path() / "1990.GLF";
  write_records(path, {make_round(1, 1, std::vector<int>(18, 4))});
  // A sparse file of 40,000 records: no disk space, and only the first holds a round.
  ASSERT_EQ(::truncate(path.c_str(), 40000 * static_cast<off_t>(RoundRecord::kSize)), 0);
  ScoreFile file;
  file.open(path);
  EXPECT_EQ(file.record_count(), 32767);
  EXPECT_EQ(file.read(1).round_number, 1);
  RoundRecord round = make_round(2, 0, std::vector<int>(18, 5));
  EXPECT_EQ(failure_of([&] { file.append(round); }).kind(), FailureKind::OtherFailure);
}

TEST(LongYearFileTest, AStopRequestEndsAScanAtTheNextRecord) {
  TempFolder folder;
  const auto path = folder.path() / "1990.GLF";
  write_records(path, {make_round(1, 1, std::vector<int>(18, 4))});
  ScoreFile file;
  file.open(path);
  request_stop(SIGINT);
  try {
    file.read(1);
    ADD_FAILURE() << "the read went on";
  } catch (const ProgramInterrupted& interrupted) {
    EXPECT_EQ(interrupted.signal_number, SIGINT);
  }
  clear_stop_request();
  EXPECT_EQ(file.read(1).round_number, 1);
}

extern "C" void on_test_wake(int) {}

TEST(LongYearFileTest, AStopRequestEndsTheWaitForTheLockOfAnotherProgram) {
  TempFolder folder;
  const auto path = folder.path() / "1990.GLF";
  write_records(path, {make_round(1, 1, std::vector<int>(18, 4))});
  const int other = ::open(path.c_str(), O_RDWR);  // another program holds the lock
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  struct sigaction wake {};
  wake.sa_handler = on_test_wake;  // without SA_RESTART, as the terminal's stop signals
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGUSR1, &wake, &before), 0);
  ScoreFile file;
  file.open(path);
  const pthread_t waiter = ::pthread_self();
  std::thread stopper([waiter] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    request_stop(SIGINT);
    ::pthread_kill(waiter, SIGUSR1);  // the signal that set the request wakes the wait
  });
  RoundRecord round = make_round(2, 0, std::vector<int>(18, 5));
  EXPECT_THROW(file.append(round), ProgramInterrupted);
  stopper.join();
  clear_stop_request();
  ::sigaction(SIGUSR1, &before, nullptr);
  ::close(other);
  EXPECT_EQ(file.record_count(), 1);
}

}  // namespace
}  // namespace zelko
