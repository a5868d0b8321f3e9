// The tee stored with a round, and the commands that change a stored round.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"
#include "tests/support/files.h"

namespace zelko {
namespace {

using testing::CliFolder;
using testing::file_bytes;
using testing::run_zelko;
using testing::write_bytes;
using testing::ZelkoRun;

// Both nines are par 36. The text ends inside the [[course]] entry, so each [[course.tee]] table
// appended after it belongs to this course.
const std::string kCourse = R"([[course]]
name = "Heron Lake"
par = [4,4,3,5,4,4,3,5,4, 4,4,3,5,4,4,3,5,4]
yards = [400,410,150,520,380,390,160,530,420, 405,415,155,525,385,395,165,535,425]
)";

// The rating is passed as text so that it reaches zelko.toml exactly as written, such as 71.2,
// with no number formatting in between.
std::string tee(const std::string& name, const std::string& rating, int slope) {
  return "[[course.tee]]\nname = \"" + name + "\"\nrating = " + rating +
         "\nslope = " + std::to_string(slope) + "\n";
}

// Each name brings its own leading comma, so the result can follow a last column directly:
// putts_1,hole_1 and on to hole_18.
std::string holes_header() {
  std::string header;
  for (int hole = 1; hole <= 18; ++hole) header += ",hole_" + std::to_string(hole);
  return header;
}

// The cells start with a comma as the header's names do, which keeps rows and header in step. A
// score of 5 makes a round of 90.
std::string even_holes(int score) {
  std::string cells;
  for (int hole = 1; hole <= 18; ++hole) cells += "," + std::to_string(score);
  return cells;
}

// 1990: round 1 a 90 from Blue (71.2, 127), round 2 a 72 from White (69.5, 118).
class StoredTeeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // White stands first and Blue second. The reordered case later swaps them, so a round that
    // remembered only its tee's position would change its differential.
    write_bytes(folder.path() / "zelko.toml",
                kCourse + tee("White", "69.5", 118) + tee("Blue", "71.2", 127));
    const auto csv = folder.path() / "r.csv";
    write_bytes(csv, "date,course,tee,putts_1" + holes_header() +
                         "\r\n06-05-1990,Heron Lake,Blue,2" + even_holes(5) +
                         "\r\n06-06-1990,Heron Lake,White,1" + even_holes(4) + "\r\n");
    // The import stores the rounds while both tees are configured; the tests then change
    // zelko.toml without importing into this folder again. A failed ASSERT here keeps the test
    // body from running.
    const ZelkoRun run = run_zelko({"-C", folder.dir(), "import", csv.string()});
    ASSERT_EQ(run.status, 0) << run.err;
  }

  std::vector<double> differentials() const {
    const ZelkoRun run = run_zelko({"-C", folder.dir(), "handicap", "--json"});
    // ASSERT_EQ needs a function that returns void, so a failed run is only recorded here; parse
    // then throws if the output is not JSON.
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<double> found;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    for (const auto& round : report["differentials"])
      found.push_back(round["differential"].get<double>());
    return found;
  }

  CliFolder folder;
};

TEST_F(StoredTeeTest, ChangingTheTeesOfZelkoTomlChangesNoDifferential) {
  // 113 / 127 * (90 - 71.2) = 16.73 and 113 / 118 * (72 - 69.5) = 2.39
  const std::vector<double> expected = {16.7, 2.4};
  // The doubles can be compared exactly because the report gives one decimal: 16.7 read from JSON
  // is the same double as the literal 16.7.
  EXPECT_EQ(differentials(), expected);
  // The tees replace those in zelko.toml, and the notes are what check must print before its
  // summary. If round 2 followed the re-rated White, it would give 113 / 121 * (72 - 70.1) = 1.77,
  // so 1.8 and not 2.4.
  const struct {
    const char* what;
    std::string tees;
    std::string notes;
  } cases[] = {
      {"reordered", tee("Blue", "71.2", 127) + tee("White", "69.5", 118), ""},
      {"renamed and re-rated", tee("White", "69.5", 118) + tee("Navy", "72.0", 130),
       "note: 1990 round 1: tee \"Blue\" is no longer configured at the course; the round keeps "
       "the tee it was played from\n"},
      {"re-rated", tee("White", "70.1", 121) + tee("Blue", "71.2", 127),
       "note: 1990 round 2: tee \"White\" was played at a rating and slope that zelko.toml no "
       "longer gives it; the round keeps the tee it was played from\n"},
      {"removed", tee("White", "69.5", 118),
       "note: 1990 round 1: tee \"Blue\" is no longer configured at the course; the round keeps "
       "the tee it was played from\n"},
      {"all removed", "",
       "note: 1990 round 1: tee \"Blue\" is no longer configured at the course; the round keeps "
       "the tee it was played from\n"
       "note: 1990 round 2: tee \"White\" is no longer configured at the course; the round "
       "keeps the tee it was played from\n"},
  };
  for (const auto& c : cases) {
    // Each case overwrites the file left by the one before, while the stored rounds stay as SetUp
    // imported them.
    write_bytes(folder.path() / "zelko.toml", kCourse + c.tees);
    EXPECT_EQ(differentials(), expected) << c.what;
    const ZelkoRun check = run_zelko({"-C", folder.dir(), "check"});
    // A tee that has left zelko.toml is a note, not a problem: the status stays 0 and the summary
    // line is the same in all five cases.
    EXPECT_EQ(check.status, 0) << c.what;
    EXPECT_EQ(check.out, c.notes + "2 files, 4 records checked: no problems\n") << c.what;
  }
}

TEST_F(StoredTeeTest, AnExportOfATeeNoLongerConfiguredImportsToTheSameBytes) {
  // Blue is gone before the export, so the 71.2 and 127 in the CSV have to come from the stored
  // round.
  write_bytes(folder.path() / "zelko.toml", kCourse + tee("White", "69.5", 118));
  const auto csv = folder.path() / "all.csv";
  ASSERT_EQ(run_zelko({"-C", folder.dir(), "export", "-o", csv.string()}).status, 0);
  EXPECT_NE(file_bytes(csv).find(",Blue,71.2,127,"), std::string::npos);
  CliFolder target;
  // The target has no Blue either, which leaves the CSV's own rating and slope as the source for
  // the imported tee.
  write_bytes(target.path() / "zelko.toml", kCourse + tee("White", "69.5", 118));
  const ZelkoRun run = run_zelko({"-C", target.dir(), "import", csv.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(file_bytes(target.year_file("1990")), file_bytes(folder.year_file("1990")));
  EXPECT_EQ(file_bytes(target.path() / "1990.GLX"), file_bytes(folder.path() / "1990.GLX"));
}

TEST_F(StoredTeeTest, AnEditIsCheckedAsAnImportAndItsRestoreGivesBackTheBytes) {
  // Both files are read before the first edit, as the state that the dry run and the restore are
  // measured against.
  const std::string year = file_bytes(folder.year_file("1990"));
  const std::string side = file_bytes(folder.path() / "1990.GLX");
  // Two bad values in one command give two messages, so the check does not stop at the first. Hole
  // 3 is a par 3 in kCourse.
  const ZelkoRun refused =
      run_zelko({"-C", folder.dir(), "edit", "1990", "1", "--putts", "3=x", "--fairway", "3=hit"});
  EXPECT_EQ(refused.status, 65);
  EXPECT_EQ(refused.err,
            "zelko: --putts 3=x: putts_3 \"x\" is not a whole number from 0 to 9\n"
            "zelko: --fairway 3=hit: fairway_3 \"hit\" is for a par 3, which has no fairway\n"
            "zelko: nothing changed\n");
  // A hole number past 18 is a usage error with status 64, unlike the bad values above, which end
  // with 65.
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "edit", "1990", "1", "--putts", "19=1"}).status, 64);
  // Hole 3 goes from 5 to 3, so the front nine falls from 45 to 43.
  const ZelkoRun dry = run_zelko({"-C", folder.dir(), "edit", "1990", "1", "--hole", "3=3",
                                  "--putts", "3=1", "--pcc", "+1.5", "--dry-run"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_EQ(dry.out.substr(0, dry.out.find('\n')),
            "1990 round 1: 06-05-1990, Heron Lake, tee Blue (71.2/127), playing conditions +1.5");
  EXPECT_NE(dry.out.find("Score     5  5  3  5"), std::string::npos);
  EXPECT_NE(dry.out.find("   43   5"), std::string::npos);  // the front nine worked out again
  EXPECT_EQ(file_bytes(folder.year_file("1990")), year);
  // Neither the import, the refused edits nor the dry run may leave a 1990.GLH behind.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "1990.GLH"));

  const ZelkoRun edit = run_zelko({"-C", folder.dir(), "edit", "1990", "1", "--hole", "3=3",
                                   "--putts", "3=1", "--pcc", "+1.5"});
  EXPECT_EQ(edit.status, 0) << edit.err;
  EXPECT_NE(file_bytes(folder.year_file("1990")), year);
  const ZelkoRun history = run_zelko({"-C", folder.dir(), "history", "--year", "1990", "1"});
  EXPECT_EQ(history.status, 0);
  // The history describes the round as it was before the edit, hence total 90 and not the 88 it
  // has now.
  EXPECT_NE(history.out.find("  round 1  edit; before: 06-05-1990, Heron Lake, total 90\n"),
            std::string::npos);
  // rfind from position 0 can match only at the very start, so this tests how the output begins.
  EXPECT_EQ(history.out.rfind("1  ", 0), 0u);
  const ZelkoRun restore = run_zelko({"-C", folder.dir(), "restore", "1990", "1", "1"});
  EXPECT_EQ(restore.status, 0) << restore.err;
  EXPECT_EQ(file_bytes(folder.year_file("1990")), year);
  EXPECT_EQ(file_bytes(folder.path() / "1990.GLX"), side);
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "restore", "1990", "2", "1"}).status, 65);
}

}  // namespace
}  // namespace zelko
