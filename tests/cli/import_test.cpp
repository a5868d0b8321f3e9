#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "data/details_file.h"
#include "data/year_file.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"

namespace zelko::testing {
namespace {

const std::string kHeader =
    "date,course,hole_1,hole_2,hole_3,hole_4,hole_5,hole_6,hole_7,hole_8,hole_9,hole_10,"
    "hole_11,hole_12,hole_13,hole_14,hole_15,hole_16,hole_17,hole_18\r\n";

// The keeper's lock on a file, held by this test.
class HeldLock {
 public:
  explicit HeldLock(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDWR)) {
    ::flock(fd_, LOCK_EX);
  }
  ~HeldLock() { ::close(fd_); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  void release() { ::flock(fd_, LOCK_UN); }

 private:
  int fd_;
};

// While it lives, the zelko programs this test starts wait `ms` for a lock instead of 5 s.
class ShortLockWait {
 public:
  explicit ShortLockWait(const char* ms = "200") { ::setenv("ZELKO_LOCK_WAIT_MS", ms, 1); }
  ~ShortLockWait() { ::unsetenv("ZELKO_LOCK_WAIT_MS"); }
  ShortLockWait(const ShortLockWait&) = delete;
  ShortLockWait& operator=(const ShortLockWait&) = delete;
};

std::string row(const std::string& date, const std::string& course, int score) {
  std::string text = date + "," + course;
  for (int hole = 1; hole <= 18; ++hole) text += "," + std::to_string(score);
  return text + "\r\n";
}

TEST(ImportTest, ExportOfAFolderImportedIntoAnEmptyFolderGivesTheSameRecords) {
  CliFolder source;
  source.write_year("1990", {make_round(1, 1, maple_hollow_par(), "04-01-1990"),
                             even_round(3, 0, 5, "04-02-1990"), even_round(4, 3, 4, "04-03-1990"),
                             even_round(2, 4, 6, "04-03-1990")});
  source.write_year("1991", {even_round(5, 1, 7, "05-05-1991"), even_round(5, 2, 7, "05-05-1991")});
  const auto csv = source.path() / "all.csv";
  ASSERT_EQ(
      run_zelko({"-C", source.dir(), "export", "--all", "--deleted", "-o", csv.string()}).status,
      0);

  // 1991.GLF holds the same round twice: the copy keeps both
  CliFolder target;
  const ZelkoRun run =
      run_zelko({"-C", target.dir(), "import", csv.string(), "--allow-duplicates"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "4 rounds added to 1990.GLF (rounds 1 to 4), 0 skipped as duplicates\n"
            "2 rounds added to 1991.GLF (rounds 1 to 2), 0 skipped as duplicates\n");
  EXPECT_EQ(file_bytes(target.year_file("1990")), file_bytes(source.year_file("1990")));
  EXPECT_EQ(file_bytes(target.year_file("1991")), file_bytes(source.year_file("1991")));
}

// Names that a spreadsheet would take as formulas, or that look like the guard against it.
TEST(ImportTest, EveryCourseNameComesBackFromExportAndImport) {
  const std::string toml =
      "[[course]]\nname = \"'=already\"\npar = [4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4]\n"
      "yards = [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]\n"
      "[[course]]\nname = \"  -lead\"\npar = [4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4]\n"
      "yards = [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]\n"
      "[[course]]\nname = \"'quoted'\"\npar = [4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4]\n"
      "yards = [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]\n";
  CliFolder source;
  write_bytes(source.path() / "zelko.toml", toml);
  RoundRecord first = even_round(1, 1, 4, "04-01-1990");
  first.set_course_name("'=already");
  RoundRecord second = even_round(1, 2, 5, "04-02-1990");
  second.set_course_name("  -lead");
  RoundRecord third = even_round(1, 3, 6, "04-03-1990");
  third.set_course_name("'quoted'");
  source.write_year("1990", {first, second, third});
  const auto csv = source.path() / "all.csv";
  ASSERT_EQ(run_zelko({"-C", source.dir(), "export", "-o", csv.string()}).status, 0);

  CliFolder target;
  write_bytes(target.path() / "zelko.toml", toml);
  const ZelkoRun run = run_zelko({"-C", target.dir(), "import", csv.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(file_bytes(target.year_file("1990")), file_bytes(source.year_file("1990")));
}

// A course taken out of zelko.toml keeps its rounds, and their export comes back as it was,
// with a note as check gives one.
TEST(ImportTest, RoundsOfACourseNoLongerConfiguredAreImportedAsTheyAreWithANote) {
  CliFolder folder;
  const auto csv = folder.path() / "old.csv";
  write_bytes(csv, kHeader + row("04-02-1990", "Pine Valley", 4) +
                       row("04-03-1990", "Pine Valley", 5) + row("04-04-1990", "Maple-Hollow", 4));
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "import", csv.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "zelko: note: 2 rounds at \"Pine Valley\", which no configured course matches; "
            "imported as they are\n"
            "zelko: note: 1 round at \"Maple-Hollow\", which no configured course matches; "
            "imported as it is; did you mean \"Maple Hollow\"?\n");
  RoundRecord pine = even_round(1, 1, 4, "04-02-1990");
  pine.set_course_name("Pine Valley");
  EXPECT_EQ(read_records(folder.year_file("1990")).at(0), pine);
}

TEST(ImportTest, ARoundRepeatedWithinTheFileIsAddedOnce) {
  CliFolder folder;
  folder.write_year("1990", {even_round(1, 1, 4, "04-01-1990")});
  const auto csv = folder.path() / "new.csv";
  write_bytes(csv, kHeader + row("04-05-1990", "Willow Bend", 6) +
                       row("04-01-1990", "Maple Hollow", 4) + row("04-05-1990", "willow bend", 6) +
                       row("04-05-1990", "Willow Bend", 6) + row("04-06-1990", "Willow Bend", 6));
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "import", csv.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "2 rounds added to 1990.GLF (rounds 2 to 3), 1 skipped as a duplicate, "
            "2 skipped as repeated within " +
                csv.string() + "\n");
  const std::vector<RoundRecord> records = read_records(folder.year_file("1990"));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].date_text(), "04-05-1990");
  EXPECT_EQ(records[2].date_text(), "04-06-1990");
  const ZelkoRun allowed =
      run_zelko({"-C", folder.dir(), "import", "--dry-run", "--allow-duplicates", csv.string()});
  EXPECT_EQ(allowed.out,
            "5 rounds would be added to 1990.GLF (rounds 4 to 8), 0 skipped as duplicates\n");
}

TEST(ImportTest, YearsBeforeTheKeepersFirstMakeNoFile) {
  CliFolder folder;
  const auto csv = folder.path() / "old.csv";
  write_bytes(csv, kHeader + row("12-31-1989", "Maple Hollow", 4));
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "import", csv.string()});
  EXPECT_EQ(run.status, 65);
  EXPECT_EQ(run.err, csv.string() + ":2: year 1989 is before 1990, the keeper's first year\n" +
                         "zelko: 1 error in " + csv.string() + "; nothing written\n");
  const ZelkoRun option = run_zelko({"-C", folder.dir(), "import", "--year", "0000", csv.string()});
  EXPECT_EQ(option.status, 64);
  EXPECT_NE(option.err.find("the keeper's years begin at 1990"), std::string::npos) << option.err;
  EXPECT_FALSE(std::filesystem::exists(folder.year_file("1989")));
  EXPECT_FALSE(std::filesystem::exists(folder.year_file("0000")));
}

TEST(ImportTest, RoundsAlreadyInTheFileAreSkippedUnlessAllowed) {
  CliFolder folder;
  folder.write_year("1990", {even_round(1, 1, 4, "04-01-1990"), even_round(2, 2, 5, "04-02-1990")});
  const auto csv = folder.path() / "new.csv";
  write_bytes(csv, kHeader + row("04-01-1990", "maple hollow", 4) +
                       row("1990-04-05", "Willow Bend", 6) +
                       row("04-06-1990", "Fox Creek Links", 5));

  const ZelkoRun dry = run_zelko({"-C", folder.dir(), "import", csv.string(), "--dry-run"});
  EXPECT_EQ(dry.out,
            "2 rounds would be added to 1990.GLF (rounds 3 to 4), 1 skipped as a duplicate\n");
  EXPECT_EQ(read_records(folder.year_file("1990")).size(), 2u);

  const ZelkoRun run = run_zelko({"-C", folder.dir(), "import", csv.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "2 rounds added to 1990.GLF (rounds 3 to 4), 1 skipped as a duplicate\n");
  const std::vector<RoundRecord> records = read_records(folder.year_file("1990"));
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[2], even_round(5, 3, 6, "04-05-1990"));
  EXPECT_EQ(records[3], even_round(3, 4, 5, "04-06-1990"));

  EXPECT_EQ(run_zelko({"-C", folder.dir(), "import", csv.string()}).out,
            "0 rounds added to 1990.GLF, 3 skipped as duplicates\n");
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "import", csv.string(), "--allow-duplicates"}).out,
            "3 rounds added to 1990.GLF (rounds 5 to 7), 0 skipped as duplicates\n");
  // One round: the nouns agree.
  write_bytes(csv, kHeader + row("04-07-1990", "Willow Bend", 6));
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "import", csv.string()}).out,
            "1 round added to 1990.GLF (round 8), 0 skipped as duplicates\n");
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "import", csv.string(), "--dry-run"}).out,
            "0 rounds would be added to 1990.GLF, 1 skipped as a duplicate\n");
}

TEST(ImportTest, AnyErrorAndNothingIsWrittenWithTheFirstTwentyErrorsListed) {
  CliFolder folder;
  folder.write_year("1990", {even_round(1, 1, 4, "04-01-1990")});
  const std::string before = file_bytes(folder.year_file("1990"));
  std::string text = kHeader + row("04-02-1990", "Maple Hollow", 4);
  for (int i = 0; i < 25; ++i) text += row("04-02-1990", "Pine Valley Country Club", 4);
  const auto csv = folder.path() / "bad.csv";
  write_bytes(csv, text);

  const ZelkoRun run = run_zelko({"-C", folder.dir(), "import", csv.string()});
  EXPECT_EQ(run.status, 65);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(file_bytes(folder.year_file("1990")), before);
  std::string expected;
  for (int line = 3; line <= 22; ++line)
    expected += csv.string() + ":" + std::to_string(line) +
                ": course \"Pine Valley Country Club\" is not one of the configured courses\n";
  expected += "... and 5 more errors\n";
  expected += "zelko: 25 errors in " + csv.string() + "; nothing written\n";
  EXPECT_EQ(run.err, expected);
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "import", (folder.path() / "none.csv").string()}).status,
            66);
  write_bytes(csv, kHeader);
  const ZelkoRun header_only = run_zelko({"-C", folder.dir(), "import", csv.string()});
  EXPECT_EQ(header_only.status, 0);
  EXPECT_EQ(header_only.err, "zelko: no rounds in " + csv.string() + "; nothing written\n");
  EXPECT_EQ(file_bytes(folder.year_file("1990")), before);
}

TEST(ImportTest, ARefusedImportLeavesNoYearFileBehind) {
  CliFolder folder;
  // 1991.GLF is full: 32,767 records (a sparse file, only the first holding a round)
  folder.write_year("1991", {even_round(1, 1, 4, "04-01-1991")});
  ASSERT_EQ(::truncate(folder.year_file("1991").c_str(), off_t{32767} * 74), 0);
  const auto csv = folder.path() / "new.csv";
  write_bytes(csv,
              kHeader + row("04-02-1990", "Cedar Ridge", 5) + row("04-02-1991", "Cedar Ridge", 5));
  const ZelkoRun full = run_zelko({"-C", folder.dir(), "import", csv.string()});
  EXPECT_EQ(full.status, 65);
  EXPECT_EQ(full.err, "zelko: 1991.GLF would pass 32767 records with 1 more; nothing written\n");
  EXPECT_FALSE(std::filesystem::exists(folder.year_file("1990")));

  // Or the lock of one of the files is not given.
  folder.write_year("1991", {even_round(1, 1, 4, "04-01-1991")});
  const std::string before = file_bytes(folder.year_file("1991"));
  HeldLock keeper(folder.year_file("1991"));
  const ShortLockWait short_wait;
  const ZelkoRun locked = run_zelko({"-C", folder.dir(), "import", csv.string()});
  EXPECT_EQ(locked.status, 75);
  EXPECT_FALSE(std::filesystem::exists(folder.year_file("1990")));
  EXPECT_EQ(file_bytes(folder.year_file("1991")), before);
}

// Runs zelko import in a child process and kills it with SIGKILL: as soon as the file
// `wait_for` exists when one is given (the marker of its append, say), else after `delay`.
void kill_import(const CliFolder& folder, const std::filesystem::path& csv,
                 const std::filesystem::path& wait_for, std::chrono::microseconds delay) {
  std::string program = ZELKO_PATH;
  std::vector<std::string> args{program,  "-C",         folder.dir(),
                                "import", csv.string(), "--allow-duplicates"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  if (!wait_for.empty()) {
    while (!std::filesystem::exists(wait_for) && std::chrono::steady_clock::now() < deadline &&
           ::waitpid(child, nullptr, WNOHANG) == 0) {
    }
  } else {
    std::this_thread::sleep_for(delay);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

TEST(ImportTest, KilledAtAnyMomentAnImportLeavesAllItsRoundsOrNone) {
  CliFolder folder;
  const RoundRecord first = even_round(1, 1, 4, "04-01-1990");
  std::string text = kHeader;
  for (int i = 0; i < 5000; ++i) text += row("04-02-1990", "Cedar Ridge", 5);
  const auto csv = folder.path() / "many.csv";
  write_bytes(csv, text);
  for (int run = 0; run < 12; ++run) {
    folder.write_year("1990", {first});
    const auto marker = folder.path() / "1990.GLF.append";
    kill_import(folder, csv, run % 2 == 0 ? marker : std::filesystem::path{},
                std::chrono::microseconds(25000 * run));
    // The next writer to take the lock cuts an unfinished append back.
    const YearFile file = YearFile::open_to_write(folder.year_file("1990"));
    const long count = file.record_count();
    EXPECT_TRUE(count == 1 || count == 5001) << "run " << run << ": " << count << " records";
    EXPECT_EQ(file_bytes(folder.year_file("1990")).size(), static_cast<std::size_t>(count) * 74);
    EXPECT_EQ(file.read(1), first);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "1990.GLF.append"));
  }
}

// The details go to the side file once the rounds are whole: a killed import leaves all its
// rounds or none, and never details of a round that is not there.
TEST(ImportTest, KilledAtAnyMomentAnImportLeavesNoDetailsWithoutTheirRound) {
  CliFolder folder;
  const RoundRecord first = even_round(1, 1, 4, "04-01-1990");
  std::string text = kHeader.substr(0, kHeader.size() - 2) + ",putts_1\r\n";
  const std::string line = row("04-02-1990", "Cedar Ridge", 5);
  for (int i = 0; i < 5000; ++i) text += line.substr(0, line.size() - 2) + ",2\r\n";
  const auto csv = folder.path() / "many.csv";
  write_bytes(csv, text);
  const auto side_file = folder.path() / "1990.GLX";
  for (int run = 0; run < 8; ++run) {
    folder.write_year("1990", {first});
    std::filesystem::remove(side_file);
    kill_import(folder, csv, run % 2 == 0 ? side_file : std::filesystem::path{},
                std::chrono::microseconds(20000 * run));
    const YearFile file = YearFile::open_to_write(folder.year_file("1990"));
    const long count = file.record_count();
    EXPECT_TRUE(count == 1 || count == 5001) << "run " << run << ": " << count << " records";
    const std::vector<RoundRecord> records = file.scan().records;
    for (const DetailsLookup& lookup : DetailsReader(side_file).lookup_all(records))
      EXPECT_TRUE(lookup.status == DetailsStatus::Found ||
                  lookup.status == DetailsStatus::NotWritten ||
                  lookup.status == DetailsStatus::NoFile)
          << "run " << run;
    for (const DetailsFault& fault : check_details_file(side_file, records))
      ADD_FAILURE() << "run " << run << ": record " << fault.record << " " << fault.what;
  }
}

// A side file that is a link to a missing file would be made where the link points, outside
// the folder; one that is no plain file is no side file. Both are refused and nothing written.
TEST(ImportTest, ASideFileThatIsADanglingLinkOrNoPlainFileIsRefused) {
  CliFolder folder;
  const TempFolder elsewhere;
  const auto missing = elsewhere.path() / "missing.GLX";
  const auto side_file = folder.path() / "1990.GLX";
  const auto csv = folder.path() / "new.csv";
  const std::string line = row("04-02-1990", "Cedar Ridge", 5);
  write_bytes(csv, kHeader.substr(0, kHeader.size() - 2) + ",putts_1\r\n" +
                       line.substr(0, line.size() - 2) + ",2\r\n");
  for (const bool dangling : {true, false}) {
    folder.write_year("1990", {even_round(1, 1, 4, "04-01-1990")});
    const std::string before = file_bytes(folder.year_file("1990"));
    std::filesystem::remove(side_file);
    if (dangling)
      std::filesystem::create_symlink(missing, side_file);
    else
      std::filesystem::create_directory(side_file);
    const ZelkoRun run = run_zelko({"-C", folder.dir(), "import", csv.string()});
    EXPECT_EQ(run.status, 65) << run.err;
    EXPECT_NE(run.err.find("1990.GLX"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(file_bytes(folder.year_file("1990")), before);
    std::filesystem::remove(side_file);
  }
}

TEST(ImportTest, YearFileThatCannotBeOpenedForWritingIsStatus73) {
  CliFolder folder;
  std::filesystem::create_directory(folder.year_file("1990"));
  const auto csv = folder.path() / "new.csv";
  write_bytes(csv, kHeader + row("04-02-1990", "Cedar Ridge", 5));
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "import", csv.string()});
  EXPECT_EQ(run.status, 73);
  EXPECT_EQ(run.out, "");
}

TEST(ImportTest, WaitsForTheKeepersLockThenWrites) {
  CliFolder folder;
  folder.write_year("1990", {even_round(1, 1, 4, "04-01-1990")});
  const auto csv = folder.path() / "new.csv";
  write_bytes(csv, kHeader + row("04-02-1990", "Cedar Ridge", 5));
  HeldLock keeper(folder.year_file("1990"));
  std::thread release([&keeper] {
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    keeper.release();
  });
  const auto start = std::chrono::steady_clock::now();
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "import", csv.string()});
  const auto waited = std::chrono::steady_clock::now() - start;
  release.join();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_GE(waited, std::chrono::milliseconds(600));
  EXPECT_EQ(read_records(folder.year_file("1990")).at(1), even_round(2, 2, 5, "04-02-1990"));
}

TEST(ImportTest, LockHeldLongerThanTheWaitIsStatus75AndNothingWritten) {
  CliFolder folder;
  folder.write_year("1990", {even_round(1, 1, 4, "04-01-1990")});
  const auto csv = folder.path() / "new.csv";
  write_bytes(csv, kHeader + row("04-02-1990", "Cedar Ridge", 5));
  HeldLock keeper(folder.year_file("1990"));
  const ShortLockWait short_wait;
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "import", csv.string()});
  EXPECT_EQ(run.status, 75);
  EXPECT_NE(run.err.find("locked"), std::string::npos);
  EXPECT_EQ(read_records(folder.year_file("1990")).size(), 1u);
}

TEST(ImportTest, AWaitThatIsNotAWholeNumberOfMillisecondsIsAUsageError) {
  CliFolder folder;
  folder.write_year("1990", {even_round(1, 1, 4, "04-01-1990")});
  const auto csv = folder.path() / "new.csv";
  write_bytes(csv, kHeader + row("04-02-1990", "Cedar Ridge", 5));
  for (const char* wait : {"", "5s", "-1", "600001", "2.5"}) {
    const ShortLockWait bad_wait(wait);
    const ZelkoRun run = run_zelko({"-C", folder.dir(), "import", csv.string()});
    EXPECT_EQ(run.status, 64) << wait;
    EXPECT_EQ(run.err, std::string("zelko: ZELKO_LOCK_WAIT_MS must be a whole number of "
                                   "milliseconds, 0 to 600000; found \"") +
                           wait + "\"\n")
        << wait;
  }
  EXPECT_EQ(read_records(folder.year_file("1990")).size(), 1u);
}

}  // namespace
}  // namespace zelko::testing
