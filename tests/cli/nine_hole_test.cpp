#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"

namespace zelko::testing {
namespace {

// Maple Hollow with its par (36 out, 36 in), rated 72.0 with slope 113.
const char* const kToml = R"([[course]]
name = "Maple Hollow"
par = [4, 5, 3, 4, 3, 4, 4, 5, 4, 5, 3, 4, 4, 4, 5, 3, 4, 4]
yards = [400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400]
stroke_index = [7, 15, 11, 1, 17, 5, 13, 3, 9, 8, 16, 12, 2, 18, 6, 14, 4, 10]
rating = 72.0
slope = 113
)";

std::vector<int> par_with(std::initializer_list<std::pair<int, int>> changes) {
  std::vector<int> holes = maple_hollow_par();
  for (const auto& [hole, strokes] : changes) holes[static_cast<std::size_t>(hole - 1)] = strokes;
  return holes;
}

std::vector<int> front_nine_only(std::vector<int> holes) {
  std::fill(holes.begin() + 9, holes.end(), 0);
  return holes;
}

std::vector<int> back_nine_only(std::vector<int> holes) {
  std::fill(holes.begin(), holes.begin() + 9, 0);
  return holes;
}

std::vector<int> plus_one(std::vector<int> holes) {
  for (int& strokes : holes) ++strokes;
  return holes;
}

// One small season, worked by hand. What each round is to check, stats and handicap:
struct RoundCase {
  int round;
  std::vector<int> holes;
  std::string check_problem;    // empty: none
  const char* stats_as;         // "18", "front", "back", or nothing: in no figure
  const char* handicap_reason;  // nothing: it counts
};

const char* const kNineHole = "a nine-hole score, not turned into an 18-hole differential";
const char* const kHoleNotPlayed = "a hole has no score";

const RoundCase kRounds[] = {
    {1, par_with({{1, 5}}), "", "18", nullptr},                                  // 73
    {2, front_nine_only(plus_one(maple_hollow_par())), "", "front", kNineHole},  // 45
    {3, back_nine_only(maple_hollow_par()), "", "back", kNineHole},              // 36
    {4, front_nine_only(maple_hollow_par()), "", "front", kNineHole},            // 36
    {5, std::vector<int>(18, 0), "no nine played: every hole score is 0", nullptr, kHoleNotPlayed},
    {6, par_with({{12, 0}}), "hole 12 score 0 is outside 1 to 99", "18", kHoleNotPlayed},  // 68
};

class NineHoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_bytes(folder.path() / "zelko.toml", kToml);
    std::vector<RoundRecord> records;
    for (const RoundCase& c : kRounds)
      records.push_back(
          make_round(1, c.round, c.holes, "04-0" + std::to_string(c.round) + "-2024"));
    folder.write_year("2024", records);
  }
  nlohmann::json json_of(std::vector<std::string> args) const {
    args.insert(args.begin(), {"-C", folder.dir()});
    args.emplace_back("--json");
    const ZelkoRun run = run_zelko(args);
    EXPECT_EQ(run.err, "");
    return nlohmann::json::parse(run.out);
  }
  CliFolder folder;
};

TEST_F(NineHoleTest, CheckTakesANineHoleRoundAndFaultsEmptyAndPartNines) {
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "check", "--year", "2024"});
  EXPECT_EQ(run.status, 1);
  std::string expected;
  for (const RoundCase& c : kRounds)
    if (!c.check_problem.empty())
      expected += "2024.GLF record " + std::to_string(c.round) + ": " + c.check_problem + "\n";
  EXPECT_EQ(run.out, expected + "1 file, 6 records checked: 2 problems\n");
}

TEST_F(NineHoleTest, StatsCountsNineHoleRoundsApartAndEveryHolePlayedAgainstPar) {
  const nlohmann::json json = json_of({"stats", "--year", "2024", "--series"});
  // 18-hole rounds: 73 and 68 (hole 12 left out).
  EXPECT_EQ(json["rounds"], 2);
  EXPECT_EQ(json["average"], 70.5);
  EXPECT_EQ(json["best"]["round"], 6);
  EXPECT_EQ(json["worst"]["total"], 73);
  EXPECT_EQ(json["nine_hole_rounds"], nlohmann::json::parse(R"({
      "front": {"rounds": 2, "average": 40.5, "best": 36},
      "back": {"rounds": 1, "average": 36.0, "best": 36}})"));
  EXPECT_EQ(json["rounds_without_scores"], 1);
  std::vector<int> trend;
  std::vector<int> expected_trend;
  for (const auto& point : json["trend"]) trend.push_back(point["round"]);
  for (const RoundCase& c : kRounds)
    if (c.stats_as && std::string(c.stats_as) == "18") expected_trend.push_back(c.round);
  EXPECT_EQ(trend, expected_trend);
  // Holes played: 18 + 9 + 9 + 9 + 17 = 62; par on all but hole 1 of round 1 and the nine
  // bogeys of round 2: 52 (83.9%). Par 3s: 4 + 2 + 2 + 2 + 4 holes, 44 strokes: 3.14.
  EXPECT_EQ(json["against_par"]["holes"], 62);
  EXPECT_EQ(json["against_par"]["par"], nlohmann::json::parse(R"({"count": 52, "percent": 83.9})"));
  EXPECT_EQ(json["against_par"]["bogey"]["count"], 10);
  EXPECT_EQ(json["par_averages"]["3"], 3.14);

  const ZelkoRun text = run_zelko({"-C", folder.dir(), "stats", "--year", "2024"});
  for (const char* line :
       {"Rounds 2, average 70.50\n", "Nine-hole rounds, not in the figures above:\n",
        "  Front nine   2 rounds, average 40.50, best 36\n",
        "  Back nine    1 round, average 36.00, best 36\n",
        "Note: 1 round has no hole score at all and is in no figure (zelko check names it).\n"})
    EXPECT_NE(text.out.find(line), std::string::npos) << line << "\n" << text.out;
}

TEST_F(NineHoleTest, HandicapListsEachNineHoleRoundWithItsReason) {
  const nlohmann::json json = json_of({"handicap"});
  std::map<int, std::string> reasons;
  for (const auto& round : json["excluded"]) reasons[round["round"]] = round["reason"];
  std::map<int, std::string> expected;
  for (const RoundCase& c : kRounds)
    if (c.handicap_reason) expected[c.round] = c.handicap_reason;
  EXPECT_EQ(reasons, expected);
  ASSERT_EQ(json["differentials"].size(), 1u);
  EXPECT_EQ(json["differentials"][0]["differential"], 1.0);  // 73 on a rating of 72.0

  const ZelkoRun text = run_zelko({"-C", folder.dir(), "handicap"});
  EXPECT_NE(text.out.find(std::string("  ") + kNineHole + ": 3 rounds\n"), std::string::npos)
      << text.out;
}

TEST_F(NineHoleTest, ExportLeavesTheNineNotPlayedEmptyAndImportBringsItBackExactly) {
  const auto csv = folder.path() / "rounds.csv";
  ASSERT_EQ(run_zelko({"-C", folder.dir(), "export", "--year", "2024", "-o", csv.string()}).status,
            0);
  const std::string text = file_bytes(csv);
  EXPECT_NE(text.find("\r\n2024,2,04-02-2024,Maple Hollow,5,6,4,5,4,5,5,6,5,,,,,,,,,,45,,45,"
                      "front\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\n2024,3,04-03-2024,Maple Hollow,,,,,,,,,,5,3,4,4,4,5,3,4,4,,36,36,"
                      "back\r\n"),
            std::string::npos)
      << text;

  const nlohmann::json json = nlohmann::json::parse(
      run_zelko({"-C", folder.dir(), "export", "--year", "2024", "--format", "json"}).out);
  EXPECT_EQ(json["rounds"][2]["scores"],
            nlohmann::json::parse("[null,null,null,null,null,null,null,null,null,"
                                  "5,3,4,4,4,5,3,4,4]"));
  EXPECT_EQ(json["rounds"][2]["front"], nullptr);
  EXPECT_EQ(json["rounds"][2]["holes"], "back");
  EXPECT_EQ(json["rounds"][0]["holes"], "18");

  // The rounds without faults go to an empty folder and come back byte for byte.
  std::string sound = text.substr(0, text.find("\r\n2024,5,"));
  sound += "\r\n";
  write_bytes(csv, sound);
  CliFolder target;
  write_bytes(target.path() / "zelko.toml", kToml);
  const ZelkoRun run = run_zelko({"-C", target.dir(), "import", csv.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(file_bytes(target.year_file("2024")),
            file_bytes(folder.year_file("2024")).substr(0, std::size_t{4} * 74));
}

}  // namespace
}  // namespace zelko::testing
