#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/details_file.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"

namespace zelko::testing {
namespace {

// Flatland: the par of Maple Hollow (72), played from Back (74.0, slope 113) or Front (70.0,
// slope 113), without a rating of its own. Old Links is not a course of the folder.
const char* const kToml = R"([[course]]
name = "Flatland"
par = [4, 5, 3, 4, 3, 4, 4, 5, 4, 5, 3, 4, 4, 4, 5, 3, 4, 4]
yards = [400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400]
stroke_index = [7, 15, 11, 1, 17, 5, 13, 3, 9, 8, 16, 12, 2, 18, 6, 14, 4, 10]

[[course.tee]]
name = "Back"
rating = 74.0
slope = 113

[[course.tee]]
name = "Front"
rating = 70.0
slope = 113

[[course]]
name = "Cedar Ridge"
par = [4, 5, 4, 3, 4, 5, 4, 3, 4, 4, 5, 4, 3, 4, 5, 4, 3, 4]
yards = [400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400]
)";

RoundRecord round_at(std::string_view course, int number, const std::vector<int>& holes,
                     std::string_view date) {
  RoundRecord record = make_round(1, number, holes, date);
  record.set_course_name(course);
  return record;
}

RoundDetails two_putts(int tee, int penalty_on_first = 0) {
  RoundDetails details;
  details.tee = tee;
  for (HoleDetails& hole : details.holes) {
    hole.putts = 2;
    hole.penalties = 0;
  }
  details.hole(1).penalties = penalty_on_first;
  return details;
}

// Three rounds of 89 at Flatland: par on hole 1, a bogey on every other hole.
//  1  05-01-2024  from Back, 2 putts a hole, no penalty
//  2  05-02-2024  from Front, 2 putts a hole, a penalty stroke on hole 1
//  3  05-03-2024  no details: no tee, so Flatland's first tee, Back
//  4  05-04-2024  Old Links, par on every hole; its side-file record is round 1's details
//                 (round 1's fingerprint), so not its own
// With 2 putts only the par on hole 1 is a green in regulation (4 - 2 <= 2; a bogey is
// par - 1 > par - 2): 2 greens of 36 holes, 5.56%; 4 putts on them; the 34 greens missed
// all bogeys, none saved. Putts 36 a round; penalty strokes 0 and 1.
// Handicap: 89 - 74.0 = 15.0, 89 - 70.0 = 19.0 and 15.0; the lowest of three less 2.0 is an
// index of 13.0, so 13 + (74.0 - 72) = 15 from Back and 13 - 2 = 11 from Front.
class DetailsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_bytes(folder.path() / "zelko.toml", kToml);
    std::vector<int> eighty_nine = maple_hollow_par();
    for (std::size_t h = 1; h < eighty_nine.size(); ++h) ++eighty_nine[h];
    const std::vector<RoundRecord> rounds = {
        round_at("Flatland", 1, eighty_nine, "05-01-2024"),
        round_at("Flatland", 2, eighty_nine, "05-02-2024"),
        round_at("Flatland", 3, eighty_nine, "05-03-2024"),
        round_at("Old Links", 4, maple_hollow_par(), "05-04-2024"),
    };
    folder.write_year("2024", rounds);
    write_bytes(folder.path() / "YEAR.CFG", "2024");
    const std::filesystem::path side = details_path_beside(folder.year_file("2024"));
    write_round_details(side, 1, rounds[0], two_putts(1));
    write_round_details(side, 2, rounds[1], two_putts(2, 1));
    RoundDetails one_putts;
    for (HoleDetails& hole : one_putts.holes) hole.putts = 1;
    const UniqueFd fd = open_details_for_writing(side);
    write_details(fd.get(), side, 4, {rounds[0]}, {one_putts});
  }
  ZelkoRun zelko(const std::string& command, std::vector<std::string> args) const {
    args.insert(args.begin(), {"-C", folder.dir(), command});
    return run_zelko(args);
  }
  CliFolder folder;
};

TEST_F(DetailsCommandTest, StatsGiveEachDetailFigureWithWhatItIsOver) {
  const ZelkoRun run = zelko("stats", {});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* line : {
           "\nHole details, from 2 rounds that record them\n",
           "\nPutts per round                 36.00  over 2 rounds\n",
           "\nOne-putts per round              0.00  over 2 rounds\n",
           "\nPutts per green in regulation    2.00  over 2 greens\n",
           "\nGreens in regulation             5.6%  2 of 36 holes\n",
           "\nFairways hit                        -  0 of 0 par 4 and longer holes\n",
           "\nScrambling                       0.0%  0 of 34 greens missed\n",
           "\nPar or better after a bunker        -  0 of 0 holes with a bunker shot\n",
           "\nPenalty strokes per round        0.50  over 2 rounds\n",
           "\nGreens in regulation: each round's share, in date order\n",
           "\nPutts: each 18-hole round's putts, in date order\n",
           "\n2 rounds, 05-01-2024 to 05-02-2024\n",
       })
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

TEST_F(DetailsCommandTest, StatsOfOneCourseGiveEveryHoleWithWhatItIsOver) {
  const ZelkoRun run = zelko("stats", {"--course", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Hole 1 a green both times, hole 2 (par 5 in 6 with 2 putts) missed and not saved.
  // Penalty strokes: 0 and 1 on hole 1 (0.50 over 2 holes), none on hole 2.
  EXPECT_NE(run.out.find("\nHole details of Flatland (in brackets: over how many holes)\n"
                         "Hole Par        Putts         Greens       Fairways     Scrambling"
                         "  After bunker    Penalties\n"
                         "   1   4     2.00 (2)     100.0% (2)          - (0)          - (0)"
                         "         - (0)     0.50 (2)\n"
                         "   2   5     2.00 (2)       0.0% (2)          - (0)       0.0% (2)"
                         "         - (0)     0.00 (2)\n"),
            std::string::npos)
      << run.out;
}

TEST_F(DetailsCommandTest, StatsJsonHoldsTheSameFiguresAndEveryHoleOfTheCourse) {
  const ZelkoRun run = zelko("stats", {"--course", "Flatland", "--json", "--series"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  const nlohmann::json& details = json["details"];
  EXPECT_EQ(details["rounds"], 2);
  EXPECT_EQ(details["putts_per_round"], nlohmann::json::parse(R"({"average": 36.0, "rounds": 2})"));
  EXPECT_EQ(details["greens_in_regulation"],
            nlohmann::json::parse(R"({"count": 2, "holes": 36, "percent": 5.6})"));
  EXPECT_EQ(details["scrambling"],
            nlohmann::json::parse(R"({"count": 0, "greens_missed": 34, "percent": 0.0})"));
  EXPECT_EQ(details["fairways"]["hit"]["percent"], nullptr);
  EXPECT_EQ(details["penalties_per_round"]["average"], 0.5);
  ASSERT_EQ(details["holes"].size(), 18u);
  EXPECT_EQ(details["holes"][0]["greens_in_regulation"],
            nlohmann::json::parse(R"({"count": 2, "holes": 2, "percent": 100.0})"));
  EXPECT_EQ(details["holes"][0]["penalties"],
            nlohmann::json::parse(R"({"average": 0.5, "holes": 2})"));
  EXPECT_EQ(json["details_series"], nlohmann::json::parse(R"([
      {"year": "2024", "round": 1, "date": "05-01-2024", "greens_in_regulation": 5.6, "putts": 36},
      {"year": "2024", "round": 2, "date": "05-02-2024", "greens_in_regulation": 5.6, "putts": 36}])"));
}

TEST_F(DetailsCommandTest, HandicapCountsEachRoundFromItsTeeAndListsEveryTee) {
  const ZelkoRun run = zelko("handicap", {});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "Estimated Handicap Index: 13.0\n");
  for (const char* line : {
           "  Flatland             Back                 rating 74.0, slope 113:   15\n",
           "  Flatland             Front                rating 70.0, slope 113:   11\n",
       })
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  const nlohmann::json json = nlohmann::json::parse(zelko("handicap", {"--json"}).out);
  std::vector<double> differentials;
  for (const auto& entry : json["differentials"]) differentials.push_back(entry["differential"]);
  EXPECT_EQ(differentials, (std::vector<double>{15.0, 19.0, 15.0}));
  EXPECT_EQ(json["course_handicaps"], nlohmann::json::parse(R"([
      {"course": "Flatland", "tee": 1, "tee_name": "Back", "rating": 74.0, "slope": 113,
       "course_handicap": 15, "course_handicap_text": "15"},
      {"course": "Flatland", "tee": 2, "tee_name": "Front", "rating": 70.0, "slope": 113,
       "course_handicap": 11, "course_handicap_text": "11"}])"));
}

TEST_F(DetailsCommandTest, WithoutTheSideFileTheStatsHaveNoDetailFigures) {
  std::filesystem::remove(details_path_beside(folder.year_file("2024")));
  const ZelkoRun run = zelko("stats", {});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find("Hole details"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Greens in regulation"), std::string::npos) << run.out;
  const nlohmann::json json = nlohmann::json::parse(zelko("stats", {"--json"}).out);
  EXPECT_FALSE(json.contains("details"));
  EXPECT_FALSE(json.contains("details_series"));
}

}  // namespace
}  // namespace zelko::testing
