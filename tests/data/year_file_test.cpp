#include "data/year_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/stop_request.h"
#include "data/data_files.h"
#include "data/details_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/files.h"
#include "tests/support/read_only_mount.h"

namespace zelko {
namespace {

namespace fs = std::filesystem;
using testing::file_bytes;
using testing::make_round;
using testing::read_records;
using testing::TempFolder;
using testing::write_bytes;
using testing::write_records;

DataFileError error_of(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const DataFileError& error) {
    return error;
  }
  ADD_FAILURE() << "no DataFileError";
  return DataFileError({}, FileOperation::Open, FileFault::System, 0, "none");
}

std::string bytes_of(const std::vector<RoundRecord>& records) {
  std::string bytes;
  for (const RoundRecord& record : records) {
    const RecordBytes encoded = encode_record(record);
    bytes.append(encoded.begin(), encoded.end());
  }
  return bytes;
}

// The marker a writer leaves beside the year file before its records: the length the file
// had, and the bytes of an incomplete record the append writes over ("-" for none).
std::string marker_text(std::size_t length, const std::string& tail_hex = "-") {
  return "ZELKO GOLFER append in progress\nlength " + std::to_string(length) + "\ntail " +
         tail_hex + "\n";
}

class YearFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  fs::path path = folder.path() / "1995.GLF";
  fs::path marker = folder.path() / "1995.GLF.append";
  RoundRecord round1 = make_round(1, 1, std::vector<int>(18, 4), "06-01-1995");
  RoundRecord round2 = make_round(2, 2, std::vector<int>(18, 5), "06-02-1995");
};

TEST_F(YearFileTest, TheKeepersMissingFileIsCreatedEmpty) {
  const YearFile file = YearFile::open_to_write(path);
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(file.record_count(), 0);
  EXPECT_EQ(file.read(1), RoundRecord{});
}

TEST_F(YearFileTest, CountsWholeRecordsOnly) {
  write_bytes(path, bytes_of({round1, round2}) + "xy");
  const YearFile file = YearFile::open_to_read(path);
  EXPECT_EQ(file.record_count(), 2);
  EXPECT_EQ(file.read(2), round2);
  EXPECT_EQ(file.read(3), RoundRecord{});  // the 2 bytes after record 2 are no record
  const YearFileScan scan = file.scan();
  EXPECT_EQ(scan.records, (std::vector<RoundRecord>{round1, round2}));
  EXPECT_EQ(scan.trailing_bytes, 2u);
}

// 2,500 rounds, more than a scan reads at a time, each its own: all of them, in order.
TEST_F(YearFileTest, ScansAFileOfManyRecordsWhole) {
  std::vector<RoundRecord> rounds;
  for (int n = 1; n <= 2500; ++n) rounds.push_back(make_round(n % 5 + 1, n, {n % 9 + 1}));
  write_bytes(path, bytes_of(rounds) + "xyz");
  const YearFileScan scan = YearFile::open_to_read(path).scan();
  EXPECT_EQ(scan.records, rounds);
  EXPECT_EQ(scan.trailing_bytes, 3u);
}

TEST_F(YearFileTest, AppendsAfterTheLastWholeRecordOfTheFileAsItIsNow) {
  write_bytes(path, bytes_of({round1}) + "xy");
  YearFile keeper = YearFile::open_to_write(path);
  YearFile other = YearFile::open_to_write(path);
  RoundRecord mine = make_round(3, 9, {6});
  EXPECT_EQ(keeper.append({&mine, 1}), 2);  // over the incomplete record
  EXPECT_EQ(mine.round_number, 2);
  // The other copy has not looked since it opened the file, and still takes the next number;
  // a round number 0 in a batch stays a deleted round.
  std::vector<RoundRecord> batch{make_round(4, 1, {7}), make_round(5, 0, {8})};
  EXPECT_EQ(other.record_count(), 1);
  EXPECT_EQ(other.append(batch), 3);
  EXPECT_EQ(other.record_count(), 4);
  EXPECT_EQ(read_records(path),
            (std::vector<RoundRecord>{round1, mine, make_round(4, 3, {7}), make_round(5, 0, {8})}));
  EXPECT_EQ(file_bytes(path).size(), 4u * 74);
  EXPECT_FALSE(fs::exists(marker));
}

TEST_F(YearFileTest, RewritesRecordsThatExistInPlaceAndNeverShortensTheFile) {
  write_bytes(path, bytes_of({round1, round2}) + "12345");
  YearFile file = YearFile::open_to_write(path);
  RoundRecord deleted = round2;
  deleted.round_number = 0;
  file.rewrite(2, deleted);
  EXPECT_EQ(file.read(2), deleted);
  EXPECT_EQ(file_bytes(path), bytes_of({round1, deleted}) + "12345");
  for (const long n : {0L, 3L})
    EXPECT_EQ(error_of([&] { file.rewrite(n, round1); }).fault(), FileFault::NoSuchRecord) << n;
  RoundRecord next = make_round(1, 1, {4});
  EXPECT_EQ(file.append({&next, 1}), 3);  // a deleted round keeps its number from being given
}

TEST_F(YearFileTest, NoFileHoldsMoreRecordsThanTheLargestRoundNumber) {
  write_records(path, {round1});
  {
    YearFile file = YearFile::open_locked(path, YearFile::Creation::Never);
    std::vector<RoundRecord> too_many(static_cast<std::size_t>(kMaxRounds), round1);
    const DataFileError error = error_of([&] { file.append(too_many); });
    EXPECT_EQ(error.fault(), FileFault::RecordLimit);
    EXPECT_EQ(std::string(error.what()), "1995.GLF would pass 32767 records with 32767 more");
  }
  EXPECT_EQ(file_bytes(path), bytes_of({round1}));
  // A sparse file of 40,000 records: no disk space, and only the first holds a round.
  ASSERT_EQ(::truncate(path.c_str(), 40000 * static_cast<off_t>(RoundRecord::kSize)), 0);
  YearFile file = YearFile::open_to_write(path);
  EXPECT_EQ(file.record_count(), 32767);
  EXPECT_EQ(file.scan().records.size(), 32767u);
  EXPECT_EQ(error_of([&] { file.append({&round2, 1}); }).fault(), FileFault::RecordLimit);
}

// A disk that fills up part way through: the file grows only so far, so the write of the
// records stops in the middle of them.
TEST_F(YearFileTest, AnAppendThatFailsHalfWayIsCutBackToWhatTheFileHeld) {
  const struct {
    const char* what;
    std::size_t records;
    std::string before;
  } cases[] = {
      {"one record", 1, bytes_of({round1})},
      {"a batch", 5, bytes_of({round1, round2})},
      {"a batch over an incomplete record", 5, bytes_of({round1}) + "abc"},
  };
  for (const auto& c : cases) {
    write_bytes(path, c.before);
    YearFile file = YearFile::open_locked(path, YearFile::Creation::Never);
    std::vector<RoundRecord> rounds(c.records, round2);
    {
      const testing::FileSizeLimit limit(c.before.size() + 30);
      const DataFileError error = error_of([&] { file.append(rounds); });
      EXPECT_EQ(error.fault(), FileFault::System) << c.what;
      EXPECT_EQ(error.error_number(), EFBIG) << c.what;
    }
    EXPECT_EQ(file_bytes(path), c.before) << c.what;
    EXPECT_FALSE(fs::exists(marker)) << c.what;
    EXPECT_EQ(file.append(rounds), static_cast<long>(c.before.size() / 74) + 1) << c.what;
  }
}

TEST(YearFileAppendTest, SeveralFilesAreWrittenAllOrNone) {
  TempFolder folder;
  const fs::path first = folder.path() / "1990.GLF";
  const fs::path second = folder.path() / "1991.GLF";
  const std::vector<RoundRecord> three(3, make_round(1, 1, {4}));
  write_records(second, three);
  YearFile a = YearFile::open_locked(first, YearFile::Creation::WhenMissing);
  YearFile b = YearFile::open_locked(second, YearFile::Creation::Never);
  std::vector<YearFileAppend> appends{
      {&a, std::vector<RoundRecord>(2, make_round(2, 1, {5})), 0, {}},
      {&b, std::vector<RoundRecord>(2, make_round(3, 1, {6})), 0, {}}};
  {
    // Room for the two records of 1990.GLF, not for the five of 1991.GLF.
    const testing::FileSizeLimit limit(300);
    EXPECT_EQ(error_of([&] { append_whole(appends); }).path(), second);
  }
  EXPECT_EQ(file_bytes(first), "");
  EXPECT_EQ(read_records(second), three);
  EXPECT_FALSE(fs::exists(folder.path() / "1990.GLF.append"));
  EXPECT_FALSE(fs::exists(folder.path() / "1991.GLF.append"));

  append_whole(appends);
  EXPECT_EQ(appends[0].first, 1);
  EXPECT_EQ(appends[1].first, 4);
  EXPECT_EQ(read_records(first).size(), 2u);
  EXPECT_EQ(read_records(second).size(), 5u);
}

RoundDetails putts_of_two() {
  RoundDetails details;
  details.tee = 1;
  details.hole(1).putts = 2;
  details.hole(2).fairway = Fairway::Right;
  return details;
}

TEST_F(YearFileTest, AnAppendWritesTheDetailsOfItsRoundsToTheSideFile) {
  const fs::path side_file = folder.path() / "1995.GLX";
  YearFile file = YearFile::open_locked(path, YearFile::Creation::WhenMissing);
  std::vector<RoundRecord> plain{round1};
  file.append(plain);
  EXPECT_FALSE(fs::exists(side_file));  // no details, no side file

  std::vector<RoundRecord> rounds{round2, round1};
  EXPECT_EQ(file.append(rounds, {putts_of_two(), std::nullopt}), 2);
  EXPECT_EQ(fs::file_size(side_file), 32u + 3 * 128);  // records 1 to 3, record 1 all zeros
  const DetailsReader reader(side_file);
  EXPECT_EQ(reader.lookup(1, round1).status, DetailsStatus::NotWritten);
  EXPECT_EQ(reader.lookup(2, rounds[0]).details, putts_of_two());
  EXPECT_EQ(reader.lookup(3, rounds[1]).status, DetailsStatus::NotWritten);
}

// Details left where the new rounds go (their rounds cut back, or a year file put back from
// a copy) would pass for the details of an equal new round.
TEST_F(YearFileTest, DetailsLeftWhereTheNewRoundsGoAreCleared) {
  const fs::path side_file = folder.path() / "1995.GLX";
  write_records(path, {round1});
  write_round_details(side_file, 2, round2, putts_of_two());
  YearFile file = YearFile::open_locked(path, YearFile::Creation::Never);
  std::vector<RoundRecord> rounds{round2};
  file.append(rounds);
  EXPECT_EQ(read_round_details(side_file, 2, rounds[0]).status, DetailsStatus::NotWritten);
}

TEST(YearFileAppendTest, ASideFileThatCannotBeWrittenTakesEveryRoundBack) {
  TempFolder folder;
  const fs::path first = folder.path() / "1990.GLF";
  const fs::path second = folder.path() / "1991.GLF";
  const std::string not_a_side_file(40, 'x');
  write_bytes(folder.path() / "1991.GLX", not_a_side_file);
  write_records(second, {make_round(1, 1, {4})});
  const std::string before = file_bytes(second);
  YearFile a = YearFile::open_locked(first, YearFile::Creation::WhenMissing);
  YearFile b = YearFile::open_locked(second, YearFile::Creation::Never);
  const RoundRecord round = make_round(2, 1, {5});
  std::vector<YearFileAppend> appends{{&a, {round, round}, 0, {putts_of_two(), putts_of_two()}},
                                      {&b, {round}, 0, {putts_of_two()}}};
  const DataFileError error = error_of([&] { append_whole(appends); });
  EXPECT_EQ(error.path(), folder.path() / "1991.GLX");
  EXPECT_EQ(error.fault(), FileFault::BadContent);
  EXPECT_EQ(file_bytes(first), "");
  EXPECT_EQ(file_bytes(second), before);
  EXPECT_FALSE(fs::exists(folder.path() / "1990.GLX"));  // made for the append, taken back
  EXPECT_EQ(file_bytes(folder.path() / "1991.GLX"), not_a_side_file);
  EXPECT_FALSE(fs::exists(folder.path() / "1990.GLF.append"));
  EXPECT_FALSE(fs::exists(folder.path() / "1991.GLF.append"));
}

// A writer killed between its marker and its last record leaves both behind. Readers see the
// file as it was before; the next program to take the lock cuts the records back.
TEST_F(YearFileTest, AnAppendLeftUnfinishedByAKilledWriterIsCutBackByTheNextWriter) {
  const std::string two = bytes_of({round1, round2});
  const std::string unfinished = bytes_of({round2, round2, round2});
  const struct {
    const char* what;
    std::string before;
    std::string marker;
    std::function<void(const fs::path&)> next_writer;
  } cases[] = {
      {"the keeper opening the file", two, marker_text(148),
       [](const fs::path& file) { YearFile::open_to_write(file); }},
      {"zelko opening it to write", two, marker_text(148),
       [](const fs::path& file) { YearFile::open_locked(file, YearFile::Creation::Never); }},
      {"over an incomplete record", two + "xyz", marker_text(151, "78797a"),
       [](const fs::path& file) { YearFile::open_to_write(file); }},
  };
  for (const auto& c : cases) {
    write_bytes(path, c.before.substr(0, 148) + unfinished);
    write_bytes(marker, c.marker);
    const YearFileScan seen = YearFile::open_to_read(path).scan();
    EXPECT_EQ(seen.records.size(), 2u) << c.what;
    EXPECT_EQ(seen.unfinished_bytes, unfinished.size() - (c.before.size() - 148)) << c.what;
    c.next_writer(path);
    EXPECT_EQ(file_bytes(path), c.before) << c.what;
    EXPECT_FALSE(fs::exists(marker)) << c.what;
  }
}

TEST_F(YearFileTest, TheKeeperWithTheFileOpenCutsBackAnAppendLeftSinceBeforeItsOwn) {
  write_records(path, {round1});
  YearFile keeper = YearFile::open_to_write(path);
  write_bytes(path, bytes_of({round1, round2, round2}));  // zelko killed meanwhile
  write_bytes(marker, marker_text(74));
  RoundRecord mine = make_round(3, 2, {6});
  EXPECT_EQ(keeper.append({&mine, 1}), 2);
  EXPECT_EQ(read_records(path), (std::vector<RoundRecord>{round1, mine}));
  EXPECT_FALSE(fs::exists(marker));
}

TEST_F(YearFileTest, AMarkerThatCannotBeReadStandsForNoAppend) {
  // Its writer writes no record before the marker is whole on disk.
  for (const std::string& damaged :
       {std::string("ZELKO GOLFER append in prog"), marker_text(148).substr(0, 40),
        marker_text(148, "7"), std::string("garbage\n")}) {
    write_records(path, {round1, round2});
    write_bytes(marker, damaged);
    EXPECT_EQ(YearFile::open_to_read(path).record_count(), 2) << damaged;
    YearFile::open_to_write(path);
    EXPECT_EQ(file_bytes(path), bytes_of({round1, round2})) << damaged;
    EXPECT_FALSE(fs::exists(marker)) << damaged;
  }
}

TEST_F(YearFileTest, AFifoIsRefusedWithoutWaitingAndAFolderCannotBeOne) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  const std::function<void()> opens[] = {
      [&] { YearFile::open_to_read(path); },
      [&] { YearFile::open_to_write(path); },
      [&] { YearFile::open_locked(path, YearFile::Creation::WhenMissing); },
  };
  for (const auto& open : opens) {
    const DataFileError error = error_of(open);
    EXPECT_EQ(error.fault(), FileFault::NotRegularFile);
    EXPECT_EQ(std::string(error.what()), "1995.GLF is not a regular file");
  }
  fs::remove(path);
  fs::create_directory(path);
  EXPECT_EQ(error_of([&] { YearFile::open_to_read(path); }).fault(), FileFault::NotRegularFile);
  const DataFileError error =
      error_of([&] { YearFile::open_locked(path, YearFile::Creation::WhenMissing); });
  EXPECT_EQ(error.operation(), FileOperation::Create);
  EXPECT_EQ(error.error_number(), EISDIR);
}

TEST_F(YearFileTest, ALockedOpenWithoutALimitWaitsAsLongAsTheProgramSet) {
  EXPECT_EQ(lock_limit(), std::chrono::seconds(5));
  write_bytes(path, "");
  const int keeper = ::open(path.c_str(), O_RDWR);
  ASSERT_EQ(::flock(keeper, LOCK_EX), 0);
  set_lock_limit(std::chrono::milliseconds(50));
  const DataFileError locked =
      error_of([&] { YearFile::open_locked(path, YearFile::Creation::Never); });
  set_lock_limit(kLockLimit);
  ::close(keeper);
  EXPECT_EQ(locked.fault(), FileFault::Locked);
  EXPECT_EQ(lock_limit(), std::chrono::seconds(5));
}

TEST_F(YearFileTest, ALockedOpenWaitsForTheKeeperAndGivesUpAfterTheLimit) {
  write_bytes(path, "");
  const int keeper = ::open(path.c_str(), O_RDWR);
  ASSERT_EQ(::flock(keeper, LOCK_EX), 0);
  const DataFileError locked = error_of([&] {
    YearFile::open_locked(path, YearFile::Creation::Never, std::chrono::milliseconds(100));
  });
  EXPECT_EQ(locked.fault(), FileFault::Locked);
  EXPECT_EQ(locked.operation(), FileOperation::Lock);

  std::thread release([keeper] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::flock(keeper, LOCK_UN);
  });
  const auto start = std::chrono::steady_clock::now();
  {
    YearFile file = YearFile::open_locked(path, YearFile::Creation::Never);
    EXPECT_EQ(file.append({&round1, 1}), 1);
  }
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
  release.join();
  ::close(keeper);
  EXPECT_EQ(read_records(path).size(), 1u);
}

TEST_F(YearFileTest, AFileMadeForAWriteThatNeverCameIsTakenBack) {
  { const YearFile unused = YearFile::open_locked(path, YearFile::Creation::WhenMissing); }
  EXPECT_FALSE(fs::exists(path));
  {
    YearFile written = YearFile::open_locked(path, YearFile::Creation::WhenMissing);
    written.append({&round1, 1});
  }
  EXPECT_EQ(read_records(path).size(), 1u);
  // A file that was there stays, even empty; Never makes none.
  write_bytes(path, "");
  { const YearFile there = YearFile::open_locked(path, YearFile::Creation::WhenMissing); }
  EXPECT_TRUE(fs::exists(path));
  const fs::path other = folder.path() / "1996.GLF";
  EXPECT_EQ(error_of([&] { YearFile::open_locked(other, YearFile::Creation::Never); }).fault(),
            FileFault::Missing);
  EXPECT_FALSE(fs::exists(other));
}

TEST_F(YearFileTest, AKeeperWhoseFileWasTakenBackWritesTheFileOfThatNameNow) {
  std::optional<YearFile> zelko = YearFile::open_locked(path, YearFile::Creation::WhenMissing);
  YearFile keeper = YearFile::open_to_write(path);  // a year switch meanwhile
  zelko.reset();                                    // its import refused: the file goes
  ASSERT_FALSE(fs::exists(path));
  EXPECT_EQ(keeper.append({&round1, 1}), 1);
  EXPECT_EQ(read_records(path), std::vector<RoundRecord>{round1});
}

TEST_F(YearFileTest, AClosedFileIsAFailureNotACrash) {
  YearFile file;
  EXPECT_EQ(error_of([&] { file.read(1); }).error_number(), EBADF);
  EXPECT_EQ(error_of([&] { file.append({&round1, 1}); }).error_number(), EBADF);
  file.close();  // closing twice does nothing
  EXPECT_FALSE(file.is_open());
  const DataFileError missing = error_of([&] { YearFile::open_to_read(path); });
  EXPECT_EQ(missing.fault(), FileFault::Missing);
  EXPECT_EQ(std::string(missing.what()), "1995.GLF not found in " + folder.path().string());
  EXPECT_EQ(missing.path(), path);
}

TEST(ReadOnlyMediumTest, YearFilesAreReadAndEveryWriteIsRefusedAsReadOnly) {
  TempFolder folder;
  const auto year_file = folder.path() / "1990.GLF";
  const auto year_config = folder.path() / "YEAR.CFG";
  write_records(year_file, {make_round(1, 1, std::vector<int>(18, 4))});
  write_bytes(year_config, "1990");
  const std::string before = file_bytes(year_file);
  const testing::ReadOnlyMount read_only(folder.path());
  if (!read_only.mounted()) GTEST_SKIP() << "no right to mount a read-only folder";

  EXPECT_EQ(read_year_text(year_config), "1990");
  YearFile file = YearFile::open_to_write(year_file);
  EXPECT_TRUE(file.is_read_only());
  EXPECT_EQ(file.record_count(), 1);
  EXPECT_EQ(file.read(1).round_number, 1);

  RoundRecord round = make_round(2, 1, std::vector<int>(18, 5));
  EXPECT_EQ(error_of([&] { file.append({&round, 1}); }).error_number(), EROFS);
  EXPECT_EQ(error_of([&] { file.rewrite(1, round); }).error_number(), EROFS);
  EXPECT_EQ(error_of([&] { write_year_text(year_config, "1995"); }).error_number(), EROFS);
  EXPECT_EQ(error_of([&] { YearFile::open_to_write(folder.path() / "1991.GLF"); }).fault(),
            FileFault::Missing);
  EXPECT_EQ(read_year_text(folder.path() / "MISSING.CFG"), "");
  EXPECT_EQ(file_bytes(year_file), before);
  EXPECT_EQ(file_bytes(year_config), "1990");
}

TEST(YearFileStopTest, AStopRequestEndsAScanAtTheNextRecord) {
  TempFolder folder;
  const auto path = folder.path() / "1990.GLF";
  write_records(path, {make_round(1, 1, std::vector<int>(18, 4))});
  const YearFile file = YearFile::open_to_write(path);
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

TEST(YearFileStopTest, AStopRequestEndsTheWaitForTheLockOfAnotherProgram) {
  TempFolder folder;
  const auto path = folder.path() / "1990.GLF";
  write_records(path, {make_round(1, 1, std::vector<int>(18, 4))});
  const int other = ::open(path.c_str(), O_RDWR);  // another program holds the lock
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  struct sigaction wake {};
  wake.sa_handler = on_test_wake;  // without SA_RESTART, as the terminal's stop signals
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGUSR1, &wake, &before), 0);
  YearFile file = YearFile::open_to_write(path);
  const pthread_t waiter = ::pthread_self();
  std::thread stopper([waiter] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    request_stop(SIGINT);
    ::pthread_kill(waiter, SIGUSR1);  // the signal that set the request wakes the wait
  });
  RoundRecord round = make_round(2, 1, std::vector<int>(18, 5));
  EXPECT_THROW(file.append({&round, 1}), ProgramInterrupted);
  stopper.join();
  clear_stop_request();
  ::sigaction(SIGUSR1, &before, nullptr);
  ::close(other);
  EXPECT_EQ(file.record_count(), 1);
  EXPECT_EQ(read_records(path).size(), 1u);
}

}  // namespace
}  // namespace zelko
