#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "data/details_file.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"
#include "tests/support/courses.h"

namespace zelko::testing {
namespace {

// One course of par 4 4 3 5 4 4 3 5 4 on both nines, with two tees, and every detail asked.
const std::string kToml = "details = [\"putts\", \"fairways\", \"penalties\", \"bunkers\"]\n\n" +
                          heron_lake_with_tees_toml();

const char* const kDetailNames[] = {"putts_", "fairway_", "penalties_", "bunkers_"};

std::string round_header() {
  std::string header = "year,round,date,course";
  for (int hole = 1; hole <= 18; ++hole) header += ",hole_" + std::to_string(hole);
  header += ",front,back,total,deleted,holes,tee,tee_rating,tee_slope";
  for (const char* name : kDetailNames)
    for (int hole = 1; hole <= 18; ++hole) header += std::string(",") + name + std::to_string(hole);
  return header + "\r\n";
}

// The tee cells and the 72 detail cells of a row, empty but for those given by column name.
std::string detail_cells(const std::string& tee, const std::map<std::string, std::string>& cells) {
  const auto cell = [&](const std::string& name) {
    const auto it = cells.find(name);
    return it == cells.end() ? std::string{} : it->second;
  };
  std::string row = tee + "," + cell("tee_rating") + "," + cell("tee_slope");
  for (const char* name : kDetailNames)
    for (int hole = 1; hole <= 18; ++hole) {
      const auto it = cells.find(name + std::to_string(hole));
      row += "," + (it == cells.end() ? std::string{} : it->second);
    }
  return row;
}

RoundRecord heron_round(int number, const std::vector<int>& holes, std::string_view date) {
  RoundRecord record = make_round(1, number, holes, date);
  record.set_course_name("Heron Lake");
  return record;
}

// 1990.GLF: 1 eighteen holes of 5 with the Blue tee and details on five holes; 2 the front
// nine in 4s, putts on hole 9; 3 deleted, 6s, a penalty on hole 5; 4 in 4s, no details.
class HoleDetailsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_bytes(folder.path() / "zelko.toml", kToml);
    std::vector<int> front(18, 0);
    std::fill_n(front.begin(), 9, 4);
    rounds = {heron_round(1, std::vector<int>(18, 5), "04-01-1990"),
              heron_round(2, front, "04-02-1990"),
              heron_round(0, std::vector<int>(18, 6), "04-03-1990"),
              heron_round(4, std::vector<int>(18, 4), "04-04-1990")};
    folder.write_year("1990", rounds);
    details[0].tee = 2;
    details[0].hole(1) = {2, Fairway::Hit, std::nullopt, std::nullopt};
    details[0].hole(2) = {std::nullopt, Fairway::Left, 1, std::nullopt};
    details[0].hole(3).bunkers = 9;
    details[0].hole(4).fairway = Fairway::Right;
    details[0].hole(18).putts = 0;
    details[1].hole(9).putts = 3;
    details[2].hole(5).penalties = 2;
    for (int n = 1; n <= 3; ++n)
      write_round_details(side_file(folder), n, rounds.at(static_cast<std::size_t>(n - 1)),
                          details.at(static_cast<std::size_t>(n - 1)));
  }

  static std::filesystem::path side_file(const CliFolder& in) { return in.path() / "1990.GLX"; }

  // The details of each of the four rounds that the side file of `in` gives.
  static std::vector<DetailsLookup> lookups(const CliFolder& in) {
    return DetailsReader(side_file(in)).lookup_all(read_records(in.year_file("1990")));
  }

  CliFolder folder;
  std::vector<RoundRecord> rounds;
  std::array<RoundDetails, 3> details{};
};

TEST_F(HoleDetailsTest, ExportWritesTheTeeAndEveryDetailColumn) {
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "export", "--deleted"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            round_header() +
                "1990,1,04-01-1990,Heron Lake,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,45,45,90,no,18," +
                detail_cells("Blue", {{"tee_rating", "71.2"},
                                      {"tee_slope", "127"},
                                      {"putts_1", "2"},
                                      {"putts_18", "0"},
                                      {"fairway_1", "hit"},
                                      {"fairway_2", "left"},
                                      {"fairway_4", "right"},
                                      {"penalties_2", "1"},
                                      {"bunkers_3", "9"}}) +
                "\r\n"
                "1990,2,04-02-1990,Heron Lake,4,4,4,4,4,4,4,4,4,,,,,,,,,,36,,36,no,front," +
                detail_cells("", {{"putts_9", "3"}}) +
                "\r\n"
                "1990,3,04-03-1990,Heron Lake,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,54,54,108,yes,"
                "18," +
                detail_cells("", {{"penalties_5", "2"}}) +
                "\r\n"
                "1990,4,04-04-1990,Heron Lake,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,36,36,72,no,18," +
                detail_cells("", {}) + "\r\n");
}

TEST_F(HoleDetailsTest, JsonHasTheTeeAndADetailsObjectWithNullForNotRecorded) {
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "export", "--format", "json"});
  EXPECT_EQ(run.status, 0) << run.err;
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(run.out);
  const nlohmann::ordered_json& first = json["rounds"][0];
  std::vector<std::string> keys;
  for (const auto& [key, value] : first.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"year", "round", "date", "course", "scores", "front",
                                            "back", "total", "holes", "tee", "tee_rating",
                                            "tee_slope", "details"}));
  EXPECT_EQ(first["tee"], "Blue");
  EXPECT_EQ(first["tee_rating"], 71.2);
  EXPECT_EQ(first["tee_slope"], 127);
  const auto n = nullptr;
  EXPECT_EQ(first["details"], nlohmann::ordered_json::parse(R"({
    "putts": [2,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,0],
    "fairways": ["hit","left",null,"right",null,null,null,null,null,
                 null,null,null,null,null,null,null,null,null],
    "penalties": [null,1,null,null,null,null,null,null,null,null,null,null,null,null,null,null,
                  null,null],
    "bunkers": [null,null,9,null,null,null,null,null,null,null,null,null,null,null,null,null,null,
                null]})"));
  const nlohmann::ordered_json& last = json["rounds"][2];  // round 4: nothing recorded
  EXPECT_EQ(last["round"], 4);
  EXPECT_EQ(last["tee"], n);
  EXPECT_EQ(last["details"]["putts"], nlohmann::ordered_json(std::vector<std::nullptr_t>(18, n)));
}

TEST_F(HoleDetailsTest, ASideFileThatCannotBeUsedHidesNoRoundFromTheExport) {
  write_bytes(side_file(folder), std::string(40, 'x'));
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "export"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "zelko: 1990.GLX does not begin with \"ZELKO hole details\" and a line end: it is not "
            "a hole details file; its rounds are exported without their details (see zelko "
            "check)\n");
  EXPECT_NE(run.out.find("\r\n1990,4,04-04-1990,Heron Lake,4,"), std::string::npos);
}

TEST_F(HoleDetailsTest, AnExportImportedIntoAnEmptyFolderGivesTheSameRoundsAndDetails) {
  const auto csv = folder.path() / "all.csv";
  ASSERT_EQ(run_zelko({"-C", folder.dir(), "export", "--deleted", "-o", csv.string()}).status, 0);
  CliFolder target;
  write_bytes(target.path() / "zelko.toml", kToml);
  const ZelkoRun run = run_zelko({"-C", target.dir(), "import", csv.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(file_bytes(target.year_file("1990")), file_bytes(folder.year_file("1990")));
  const std::vector<DetailsLookup> found = lookups(target);
  ASSERT_EQ(found.size(), 4u);
  // round 1's tee 2 comes back as the tee it names, stored with the round: Blue, 71.2, 127,
  // on the par 72 of Heron Lake
  std::array<RoundDetails, 3> expected = {details[0], details[1], details[2]};
  expected[0].tee.reset();
  expected[0].played_tee = PlayedTee{"Blue", 712, 127, 72};
  for (std::size_t at = 0; at < 3; ++at) EXPECT_EQ(found[at].details, expected.at(at)) << at;
  EXPECT_EQ(found[3].status, DetailsStatus::NotWritten);
  EXPECT_EQ(run_zelko({"-C", target.dir(), "check"}).status, 0);
}

TEST_F(HoleDetailsTest, ImportWithoutDetailsMakesNoSideFile) {
  CliFolder target;
  const auto csv = target.path() / "plain.csv";
  std::string text = "date,course";
  for (int hole = 1; hole <= 18; ++hole) text += ",hole_" + std::to_string(hole);
  write_bytes(csv, text + ",tee,putts_1\r\n04-01-1990,Maple Hollow," +
                       "4,5,3,4,3,4,4,5,4,5,3,4,4,4,5,3,4,4,,\r\n");
  EXPECT_EQ(run_zelko({"-C", target.dir(), "import", csv.string()}).status, 0);
  EXPECT_EQ(read_records(target.year_file("1990")).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(side_file(target)));
}

TEST_F(HoleDetailsTest, CheckReportsADamagedSideFileAndChangesNothing) {
  const std::string sound = file_bytes(side_file(folder));
  std::string other_version = sound;
  other_version[20] = 3;
  std::string other_round = sound;
  other_round[32 + 128 + 3] ^= 1;  // a fingerprint byte of record 2
  const struct {
    const char* what;
    std::string bytes;
    long records;  // of both files: a side file that cannot be used has none checked
    std::vector<std::string> lines;
  } cases[] = {
      {"not a side file",
       std::string(40, 'x'),
       4,
       {"1990.GLX: does not begin with \"ZELKO hole details\" and a line end: it is not a hole "
        "details file"}},
      {"a later format",
       other_version,
       4,
       {"1990.GLX: has format version 3, which this program does not read (it reads versions 1 "
        "and 2)"}},
      {"an incomplete record",
       sound + "12345",
       7,
       {"1990.GLX: has 5 bytes after its last whole record (record 3); a record is 128 bytes"}},
      {"details of another round",
       other_round,
       7,
       {"1990.GLX record 2: holds the details of another round: its fingerprint is not that of "
        "round 2's date, course and hole scores"}},
  };
  for (const auto& c : cases) {
    write_bytes(side_file(folder), c.bytes);
    const ZelkoRun run = run_zelko({"-C", folder.dir(), "check"});
    EXPECT_EQ(run.status, 1) << c.what;
    std::string expected;
    for (const std::string& line : c.lines) expected += line + "\n";
    EXPECT_EQ(run.out,
              expected + "2 files, " + std::to_string(c.records) + " records checked: 1 problem\n")
        << c.what;
    EXPECT_EQ(file_bytes(side_file(folder)), c.bytes) << c.what;
  }
  write_bytes(side_file(folder), sound);
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "check"}).out,
            "2 files, 7 records checked: no problems\n");
  std::filesystem::remove(side_file(folder));
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "check"}).out,
            "1 file, 4 records checked: no problems\n");
}

TEST_F(HoleDetailsTest, UndeleteBringsTheRoundsDetailsBackWithIt) {
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "undelete", "3", "--year", "1990"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "round 3 of 1990.GLF is back: 04-03-1990, Heron Lake, total 108, with its hole "
            "details\n");
  EXPECT_EQ(read_records(folder.year_file("1990")).at(2).round_number, 3);
  EXPECT_EQ(lookups(folder).at(2).details, details[2]);
  const ZelkoRun export_run = run_zelko({"-C", folder.dir(), "export", "--format", "json"});
  EXPECT_EQ(nlohmann::json::parse(export_run.out)["rounds"][2]["details"]["penalties"][4], 2);
}

}  // namespace
}  // namespace zelko::testing
