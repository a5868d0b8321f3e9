#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "data/cp437.h"
#include "stats/chart.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"

namespace zelko::testing {
namespace {

const char* const kMapleHollowPar = "4,5,3,4,3,4,4,5,4,5,3,4,4,4,5,3,4,4";
const char* const kCedarRidgePar = "4,5,4,3,4,5,4,3,4,4,5,4,3,4,5,4,3,4";
const char* const kYards =
    "400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400";

std::string course_toml(const std::string& name, const std::string& par) {
  return "[[course]]\nname = \"" + name + "\"\npar = [" + par + "]\nyards = [" + kYards + "]\n";
}

std::vector<int> holes_with(std::vector<int> holes,
                            std::initializer_list<std::pair<int, int>> changes) {
  for (const auto& [hole, strokes] : changes) holes[static_cast<std::size_t>(hole - 1)] = strokes;
  return holes;
}

std::vector<int> plus_one(std::vector<int> holes) {
  for (int& strokes : holes) ++strokes;
  return holes;
}

const std::vector<int> kCedar = {4, 5, 4, 3, 4, 5, 4, 3, 4, 4, 5, 4, 3, 4, 5, 4, 3, 4};

// Two configured courses; Fox Creek Links (course 3 of the built-in table) is not one of them.
// The figures are worked out by hand in the statistics library's own tests.
class StatsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_bytes(folder.path() / "zelko.toml", course_toml("Maple Hollow", kMapleHollowPar) +
                                                  course_toml("Cedar Ridge", kCedarRidgePar));
    const std::vector<int> maple = maple_hollow_par();
    folder.write_year(
        "1990", {
                    make_round(1, 1, holes_with(maple, {{1, 5}, {2, 4}, {3, 6}}), "04-01-1990"),
                    make_round(2, 2, plus_one(kCedar), "04-08-1990"),
                    make_round(1, 3, holes_with(maple, {{2, 3}, {4, 6}}), "03-25-1990"),
                    even_round(3, 4, 5, "SPRING"),
                    make_round(1, 5, holes_with(maple, {{1, 0}, {10, 9}}), "04-15-1990"),
                    even_round(1, 0, 3, "04-20-1990"),  // deleted
                });
  }
  ZelkoRun stats(std::vector<std::string> args) const {
    args.insert(args.begin(), {"-C", folder.dir(), "stats"});
    return run_zelko(args);
  }
  CliFolder folder;
};

// The bests worked out by hand from the rounds above, in date order 3, 4 (undated, after 3),
// 1, 2, 5: round 3's 72 is the best 18 (round 5's 72 came later) and the first under 100,
// 90 and 80; its front nine of 36 the best nine; round 1's 4 on the par-5 second the only
// birdie (round 3's 3 there is an eagle); round 1's par or better from hole 4 to 18 the
// longest run (15 holes; round 3 has 14). No details, so no putts or greens.
TEST_F(StatsCommandTest, BestsEachWithTheRoundThatSetIt) {
  const ZelkoRun run = stats({"--bests", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  std::vector<std::tuple<std::string, int, int, std::string>> bests;
  for (const auto& best : json["bests"])
    bests.emplace_back(best["key"], best["figure"], best["round"]["round"], best["note"]);
  EXPECT_EQ(bests, (std::vector<std::tuple<std::string, int, int, std::string>>{
                       {"best_18", 72, 3, ""},
                       {"best_nine", 36, 3, "front nine"},
                       {"most_birdies", 1, 1, ""},
                       {"longest_run", 15, 1, "holes 4 to 18"},
                       {"first_under_100", 72, 3, ""},
                       {"first_under_90", 72, 3, ""},
                       {"first_under_80", 72, 3, ""},
                   }));
  const ZelkoRun text = stats({"--bests"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("  Longest run of pars or better  15 holes  04-01-1990 (1990 round 1)\n" +
                          std::string(43, ' ') + "Maple Hollow, holes 4 to 18\n"),
            std::string::npos)
      << text.out;
}

TEST_F(StatsCommandTest, JsonHasTheSeasonFigures) {
  const ZelkoRun run = stats({"--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["years"], nlohmann::json({"1990"}));
  EXPECT_EQ(json["rounds"], 5);
  EXPECT_EQ(json["average"], 79.8);
  EXPECT_EQ(json["best"], nlohmann::json::parse(R"({"total": 72, "course": "Maple Hollow",
      "date": "03-25-1990", "year": "1990", "round": 3, "holes": "18"})"));
  EXPECT_EQ(json["worst"]["course"], "Cedar Ridge");
  EXPECT_EQ(json["against_par"]["holes"], 71);
  EXPECT_EQ(json["against_par"]["par"], nlohmann::json::parse(R"({"count": 47, "percent": 66.2})"));
  EXPECT_EQ(json["against_par"]["triple_or_worse"]["count"], 2);
  EXPECT_EQ(json["par_averages"], nlohmann::json::parse(R"({"3": 3.44, "4": 4.33, "5": 5.31})"));
  EXPECT_EQ(json["rounds_without_par"], 1);
  EXPECT_EQ(json["courses"][2]["name"], "Fox Creek Links");
  EXPECT_EQ(json["courses"][2]["configured"], false);
  std::vector<int> trend;
  for (const auto& point : json["trend"]) trend.push_back(point["round"]);
  EXPECT_EQ(trend, (std::vector<int>{3, 4, 1, 2, 5}));
  EXPECT_EQ(json["trend"][4]["moving_average"], 79.8);
  EXPECT_EQ(json["undated"][0]["date"], "SPRING");
  EXPECT_FALSE(json.contains("holes"));
}

TEST_F(StatsCommandTest, TextShowsTheSeasonWithAChartThatFits80Columns) {
  const ZelkoRun run = stats({});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const char* line :
       {"Rounds 5, average 79.80\n", "Best   72 at Maple Hollow on 03-25-1990 (1990 round 3)\n",
        "Worst  90 at Cedar Ridge on 04-08-1990 (1990 round 2)\n",
        "Fox Creek Links *          1    90.00    90\n", "Par                       47   66.2%\n",
        "Average on par 3: 3.44, par 4: 4.33, par 5: 5.31\n", "  1990 round 4, date \"SPRING\"\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << "no colour without a terminal";
  std::istringstream lines(run.out);
  int chart_rows = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(stats::display_width(line), 80u) << line;
    if (line.find("┤") != std::string::npos || line.find("│") != std::string::npos) ++chart_rows;
  }
  EXPECT_EQ(chart_rows, 10);
}

TEST_F(StatsCommandTest, TheChartIsInColourOnATerminalWithoutNoColor) {
  const ZelkoRun coloured = run_zelko_on_terminal({"-C", folder.dir(), "stats"}, false);
  EXPECT_EQ(coloured.status, 0);
  EXPECT_NE(coloured.out.find("\x1b[36m█"), std::string::npos) << coloured.out;
  EXPECT_NE(coloured.out.find("\x1b[1;33m─"), std::string::npos) << coloured.out;
  const ZelkoRun plain = run_zelko_on_terminal({"-C", folder.dir(), "stats"}, true);
  EXPECT_EQ(plain.status, 0);
  EXPECT_NE(plain.out.find("█"), std::string::npos) << plain.out;
  EXPECT_EQ(plain.out.find('\x1b'), std::string::npos) << plain.out;
}

TEST_F(StatsCommandTest, OneCourseByNameOrNumberWithItsHoles) {
  for (const char* course : {"maple hollow", "1"}) {
    const ZelkoRun run = stats({"--course", course});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Rounds 3, average 73.00\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  10    5       3     6.33     +1.33\n"), std::string::npos);
    EXPECT_NE(run.out.find("Hardest hole 10 (+1.33 over par), easiest hole 2 (-1.00 over par)"),
              std::string::npos);
  }
  const nlohmann::json json = nlohmann::json::parse(stats({"--course", "1", "--json"}).out);
  EXPECT_EQ(json["holes"][0], nlohmann::json::parse(R"({"hole": 1, "par": 4, "played": 2,
      "average": 4.5, "over_par": 0.5})"));
  EXPECT_EQ(json["hardest"], 10);
  EXPECT_EQ(json["easiest"], 2);
}

TEST_F(StatsCommandTest, AnUnknownCourseIsAUsageError) {
  for (const char* course : {"Augusta", "3", "0"}) {
    const ZelkoRun run = stats({"--course", course});
    EXPECT_EQ(run.status, 64) << course;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("the courses are 1 Maple Hollow, 2 Cedar Ridge"), std::string::npos)
        << run.err;
  }
}

TEST_F(StatsCommandTest, YearsChosenByYearOrAll) {
  folder.write_year("1991", {make_round(2, 1, kCedar, "05-05-1991")});
  const auto rounds_of = [&](std::vector<std::string> args) {
    args.emplace_back("--json");
    const ZelkoRun run = stats(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(run.out)["rounds"].get<int>();
  };
  EXPECT_EQ(rounds_of({}), 5);
  EXPECT_EQ(rounds_of({"--year", "1991"}), 1);
  EXPECT_EQ(rounds_of({"--year", "1990", "--year", "1991"}), 6);
  EXPECT_EQ(rounds_of({"--all"}), 6);
}

TEST(StatsCommandCourseTest, ACourseNamedInUtf8IsFoundByTheCourseRule) {
  CliFolder folder;
  write_bytes(folder.path() / "zelko.toml", course_toml("Château Vert", kMapleHollowPar));
  RoundRecord round = make_round(1, 1, maple_hollow_par(), "04-01-1990");
  round.set_course_name(cp437("CHâTEAU VERT"));
  folder.write_year("1990", {round});
  for (const char* name : {"Château Vert", "château vert  "}) {
    const ZelkoRun run = run_zelko({"-C", folder.dir(), "stats", "--course", name});
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    EXPECT_NE(run.out.find("ZELKO GOLFER statistics: 1990, Château Vert\n\nRounds 1, average "
                           "72.00\n"),
              std::string::npos)
        << run.out;
  }
  // A character the code page lacks, or bytes that are no UTF-8, name no course.
  for (const char* name : {"Château Vert€", "Ch\xe2teau Vert"})
    EXPECT_EQ(run_zelko({"-C", folder.dir(), "stats", "--course", name}).status, 64) << name;
}

TEST(StatsCommandEmptyTest, AYearWithoutRoundsHasNoFigures) {
  CliFolder folder;
  folder.write_year("1990", {even_round(1, 0, 4, "04-01-1990")});
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "stats"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "ZELKO GOLFER statistics: 1990\n\nRounds 0, average -\n");
}

TEST_F(StatsCommandTest, TheTitleOfManyYearsKeepsWithinEightyColumns) {
  for (int year = 1992; year <= 2012; year += 2) folder.write_year(std::to_string(year), {});
  const ZelkoRun run = stats({"--all", "--course", "Maple Hollow"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find("\n\n")),
            "ZELKO GOLFER statistics: 1990, 1992, 1994, 1996, 1998, 2000, 2002, 2004, 2006,\n" +
                std::string(25, ' ') + "2008, 2010, 2012, Maple Hollow");
}

TEST(StatsCommandEmptyTest, YearsInARowAreOneSpanInTheTitle) {
  CliFolder folder;
  for (const char* year : {"1990", "1991", "1993", "1994", "1995", "1996", "1998", "1999"})
    folder.write_year(year, {});
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "stats", "--all"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
            "ZELKO GOLFER statistics: 1990, 1991, 1993-1996, 1998, 1999");
}

}  // namespace
}  // namespace zelko::testing
