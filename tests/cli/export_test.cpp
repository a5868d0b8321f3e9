#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"

namespace zelko::testing {
namespace {

const char* const kHeader =
    "year,round,date,course,hole_1,hole_2,hole_3,hole_4,hole_5,hole_6,hole_7,hole_8,hole_9,"
    "hole_10,hole_11,hole_12,hole_13,hole_14,hole_15,hole_16,hole_17,hole_18,front,back,total";

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // round 2 deleted; round 3 with a typed date that a spreadsheet would take as a formula
    folder.write_year("1990", {make_round(1, 1, maple_hollow_par(), "04-01-1990"),
                               even_round(3, 0, 5, "04-02-1990"), even_round(4, 3, 4, "=SUM(A1)")});
  }
  CliFolder folder;
};

TEST_F(ExportTest, CsvHasTheHeaderAndTheUndeletedRoundsWithCrlf) {
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "export"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::string(kHeader) + ",holes\r\n" +
                         "1990,1,04-01-1990,Maple Hollow,4,5,3,4,3,4,4,5,4,5,3,4,4,4,5,3,4,4,"
                         "36,36,72,18\r\n"
                         "1990,3,'=SUM(A1),Lakeview Ctry Club,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,"
                         "4,4,36,36,72,18\r\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(ExportTest, DeletedRoundsComeWithTheirRecordNumberAndAMark) {
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "export", "--deleted"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::string(kHeader) + ",deleted,holes\r\n" +
                         "1990,1,04-01-1990,Maple Hollow,4,5,3,4,3,4,4,5,4,5,3,4,4,4,5,3,4,4,"
                         "36,36,72,no,18\r\n"
                         "1990,2,04-02-1990,Fox Creek Links,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,"
                         "5,45,45,90,yes,18\r\n"
                         "1990,3,'=SUM(A1),Lakeview Ctry Club,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,"
                         "4,4,36,36,72,no,18\r\n");
}

TEST_F(ExportTest, JsonHasTheGolferAndOneObjectPerRound) {
  folder.write_year("1991", {even_round(5, 1, 6, "05-05-1991")});
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "export", "--format", "json", "--all"});
  EXPECT_EQ(run.status, 0) << run.err;
  const nlohmann::json expected = nlohmann::json::parse(R"json({"golfer": "Ann Putter", "rounds": [
    {"year": "1990", "round": 1, "date": "04-01-1990", "course": "Maple Hollow",
     "scores": [4,5,3,4,3,4,4,5,4,5,3,4,4,4,5,3,4,4], "front": 36, "back": 36, "total": 72,
     "holes": "18"},
    {"year": "1990", "round": 3, "date": "=SUM(A1)", "course": "Lakeview Ctry Club",
     "scores": [4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4], "front": 36, "back": 36, "total": 72,
     "holes": "18"},
    {"year": "1991", "round": 1, "date": "05-05-1991", "course": "Willow Bend",
     "scores": [6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6], "front": 54, "back": 54, "total": 108,
     "holes": "18"}
  ]})json");
  EXPECT_EQ(nlohmann::json::parse(run.out), expected);
}

TEST_F(ExportTest, WritesTheFileGivenButNeverAYearFile) {
  const auto out = folder.path() / "rounds.csv";
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "export", "-o", out.string()}).status, 0);
  EXPECT_EQ(file_bytes(out).substr(0, 5), "year,");

  const std::string before = file_bytes(folder.year_file("1990"));
  const ZelkoRun run =
      run_zelko({"-C", folder.dir(), "export", "-o", folder.year_file("1990").string()});
  EXPECT_EQ(run.status, 73);
  EXPECT_EQ(file_bytes(folder.year_file("1990")), before);
}

TEST_F(ExportTest, AnOutputLeadingToADataFileThroughALinkIsRefused) {
  write_bytes(folder.path() / "YEAR.CFG", "1990");
  write_bytes(folder.path() / "zelko.toml", "golfer = \"Pat\"\n");
  write_bytes(folder.path() / "1990.GLX", "side");
  write_bytes(folder.path() / "1990.GLF.append", "marker");
  write_bytes(folder.path() / "LPT1.PRN", "SCORECARD\r\n\x0c");
  const TempFolder elsewhere;
  for (const char* name : {"1990.GLF", "1990.GLX", "1990.GLF.append", "YEAR.CFG", "zelko.toml"}) {
    const std::filesystem::path target = folder.path() / name;
    const std::string before = file_bytes(target);
    const std::filesystem::path link = elsewhere.path() / "rounds.csv";
    std::filesystem::remove(link);
    std::filesystem::create_symlink(target, link);
    for (const char* command : {"export", "pdf"}) {
      const ZelkoRun run = run_zelko({"-C", folder.dir(), command, "-o", link.string()});
      EXPECT_EQ(run.status, 73) << name << " " << command;
      EXPECT_NE(run.err.find("is a data file of the keeper"), std::string::npos) << run.err;
      EXPECT_EQ(file_bytes(target), before) << name;
      EXPECT_TRUE(std::filesystem::is_symlink(link)) << name;
    }
  }
  // zelko.toml of another folder is no data file of this one
  const auto other_toml = elsewhere.path() / "zelko.toml";
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "export", "-o", other_toml.string()}).status, 0);
}

// The printer file and the history files are the folder's own as much as its year files:
// neither by their name nor by a link of that name to the printer device.
TEST_F(ExportTest, ThePrinterFileAndTheHistoryFilesAreRefused) {
  write_bytes(folder.path() / "LPT1.PRN", "SCORECARD\r\n\x0c");
  write_bytes(folder.path() / "1990.GLH", "history");
  write_bytes(folder.path() / "1990.GLX.v1", "old side file");
  for (const char* name : {"LPT1.PRN", "1990.GLH", "1990.GLX.v1"}) {
    const std::filesystem::path target = folder.path() / name;
    const std::string before = file_bytes(target);
    const ZelkoRun run = run_zelko({"-C", folder.dir(), "export", "-o", target.string()});
    EXPECT_EQ(run.status, 73) << name;
    EXPECT_NE(run.err.find("is a data file of the keeper"), std::string::npos) << run.err;
    EXPECT_EQ(file_bytes(target), before) << name;
  }
  const std::filesystem::path printer = folder.path() / "LPT1.PRN";
  std::filesystem::remove(printer);
  std::filesystem::create_symlink("/dev/null", printer);
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "export", "-o", printer.string()}).status, 73);
  EXPECT_TRUE(std::filesystem::is_symlink(printer));
}

TEST_F(ExportTest, AnOutputReplacesALinkInsteadOfWritingThroughIt) {
  const TempFolder elsewhere;
  const auto kept = elsewhere.path() / "kept.csv";
  write_bytes(kept, "kept");
  const auto link = folder.path() / "rounds.csv";
  std::filesystem::create_symlink(kept, link);
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "export", "-o", link.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(std::filesystem::is_symlink(link));
  EXPECT_EQ(file_bytes(link).substr(0, 5), "year,");
  EXPECT_EQ(file_bytes(kept), "kept");
  // nothing but the output is left in the folder: no temporary file
  std::size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    entries += entry.path().filename().string().starts_with(".") ? 100 : 1;
  EXPECT_EQ(entries, 3u);  // YEAR.CFG, 1990.GLF, rounds.csv

  ASSERT_EQ(::mkfifo((folder.path() / "fifo.csv").c_str(), 0644), 0);
  const ZelkoRun fifo =
      run_zelko({"-C", folder.dir(), "export", "-o", (folder.path() / "fifo.csv").string()});
  EXPECT_EQ(fifo.status, 73);
  EXPECT_TRUE(std::filesystem::is_fifo(folder.path() / "fifo.csv"));
}

// A year of 1,000 rounds at Maple Hollow, round n scored n % 5 + 3 on every hole: its export
// is written in many pieces.
class LongExportTest : public ::testing::Test {
 protected:
  static constexpr int kRounds = 1000;
  void SetUp() override {
    std::vector<RoundRecord> records;
    for (int n = 1; n <= kRounds; ++n) records.push_back(even_round(1, n, n % 5 + 3, "04-01-1990"));
    folder.write_year("1990", records);
  }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(
        std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()));
  }
  CliFolder folder;
};

TEST_F(LongExportTest, EveryRoundComesOnceInOrderToTheFileAsToStandardOutput) {
  for (const char* format : {"csv", "json"}) {
    const ZelkoRun run = run_zelko({"-C", folder.dir(), "export", "--format", format});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto file = folder.path() / "rounds.out";
    ASSERT_EQ(
        run_zelko({"-C", folder.dir(), "export", "--format", format, "-o", file.string()}).status,
        0);
    EXPECT_EQ(file_bytes(file), run.out) << format;
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);  // the header, or the golfer
    for (int n = 1; n <= kRounds; ++n) {
      ASSERT_TRUE(std::getline(lines, line)) << format << " " << n;
      const std::string score = std::to_string(n % 5 + 3);
      const std::string start =
          std::string(format) == "csv"
              ? "1990," + std::to_string(n) + ",04-01-1990,Maple Hollow," + score + ","
              : "  {\"year\":\"1990\",\"round\":" + std::to_string(n) +
                    ",\"date\":\"04-01-1990\",\"course\":\"Maple Hollow\"";
      EXPECT_EQ(line.substr(0, start.size()), start) << format << " " << n;
    }
  }
}

// A write that fails part way (the file size limit reached after the first pieces) leaves
// the file there before as it was, and nothing else.
TEST_F(LongExportTest, AWriteThatFailsPartWayLeavesTheFileAsItWas) {
  const auto file = folder.path() / "rounds.csv";
  write_bytes(file, "old");
  const std::size_t before = entries();
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = 70000;  // more than one piece of the output, less than all of it
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "export", "-o", file.string()});
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(run.status, 73);
  EXPECT_EQ(run.err, "zelko: " + file.string() + " cannot be written: File too large\n");
  EXPECT_EQ(file_bytes(file), "old");
  EXPECT_EQ(entries(), before);
}

TEST(ExitStatusTest, EachFailureHasItsStatusAndAMessage) {
  CliFolder folder;
  folder.write_year("1990", {});
  CliFolder bad_year;
  write_bytes(bad_year.path() / "YEAR.CFG", "19x0");
  CliFolder bad_config;
  bad_config.write_year("1990", {});
  write_bytes(bad_config.path() / "zelko.toml", "golfer = 5\n");
  const std::string dir = folder.dir();
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{}, 64},                                                  // no command
      {{"-C", dir, "nosuch"}, 64},                               // unknown command
      {{"-C", dir, "export", "--year", "90"}, 64},               // not a year
      {{"-C", dir, "export", "--year", "1990", "--all"}, 64},    // both choices
      {{"-C", dir, "export", "--format", "xml"}, 64},            // unknown format
      {{"-C", dir + "/none", "export"}, 66},                     // no folder
      {{"-C", dir, "export", "--year", "1991"}, 66},             // no year file
      {{"-C", bad_year.dir(), "export"}, 65},                    // YEAR.CFG not a year
      {{"-C", dir, "export", "-o", dir + "/none/out.csv"}, 73},  // output not writable
  };
  for (const auto& c : cases) {
    const ZelkoRun run = run_zelko(c.args);
    EXPECT_EQ(run.status, c.status) << ::testing::PrintToString(c.args);
    EXPECT_EQ(run.out, "") << ::testing::PrintToString(c.args);
    EXPECT_NE(run.err, "") << ::testing::PrintToString(c.args);
  }
}

TEST(ExitStatusTest, AYearFileThatIsAFifoIsRefusedWithoutWaiting) {
  CliFolder folder;
  ASSERT_EQ(::mkfifo(folder.year_file("1990").c_str(), 0644), 0);
  const auto csv = folder.path() / "new.csv";
  write_bytes(csv,
              "date,course,hole_1,hole_2,hole_3,hole_4,hole_5,hole_6,hole_7,hole_8,hole_9,"
              "hole_10,hole_11,hole_12,hole_13,hole_14,hole_15,hole_16,hole_17,hole_18\r\n"
              "04-02-1990,Cedar Ridge,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5\r\n");
  const std::vector<std::string> commands[] = {
      {"check"},
      {"check", "--all"},
      {"export"},
      {"export", "--all"},
      {"stats"},
      {"stats", "--all"},
      {"handicap"},
      {"undelete", "1"},
      {"import", "--dry-run", csv.string()},
      {"import", csv.string()},
  };
  for (const auto& command : commands) {
    std::vector<std::string> args{"-C", folder.dir()};
    args.insert(args.end(), command.begin(), command.end());
    const ZelkoRun run = run_zelko(args);
    // every command over every year meets the FIFO as one naming its year does
    EXPECT_EQ(run.status, 65) << ::testing::PrintToString(command);
    EXPECT_EQ(run.err, "zelko: 1990.GLF is not a regular file\n")
        << ::testing::PrintToString(command);
  }
}

TEST(ExitStatusTest, HelpAndVersionSucceedOnStandardOutput) {
  const ZelkoRun version = run_zelko({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "zelko " ZELKO_VERSION "\n");
  const ZelkoRun help = run_zelko({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("export"), std::string::npos);
  const ZelkoRun command_help = run_zelko({"export", "--help"});
  EXPECT_EQ(command_help.status, 0);
  EXPECT_NE(command_help.out.find("--format"), std::string::npos);
}

}  // namespace
}  // namespace zelko::testing
