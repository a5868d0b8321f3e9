#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/details_file.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"
#include "tests/support/courses.h"

namespace zelko::testing {
namespace {

// One round at Heron Lake in 4s with putts on three holes and, unless told otherwise, the
// first putt's distance: 10 feet in two putts, 3 feet in one, 30 feet in three.
class StatsPuttingTest : public ::testing::Test {
 protected:
  void write_folder(const std::string& settings, bool with_distances) {
    write_bytes(folder.path() / "zelko.toml", "details = [\"putts\", \"first_putt\"]\n" + settings +
                                                  "\n" + heron_lake_with_tees_toml());
    RoundRecord round = make_round(1, 1, std::vector<int>(18, 4), "06-01-1990");
    round.set_course_name("Heron Lake");
    folder.write_year("1990", {round});
    RoundDetails details;
    details.hole(1) = {2, std::nullopt, std::nullopt, std::nullopt, 10};
    details.hole(2) = {1, std::nullopt, std::nullopt, std::nullopt, 3};
    details.hole(3) = {3, std::nullopt, std::nullopt, std::nullopt, 30};
    if (!with_distances)
      for (HoleDetails& hole : details.holes) hole.first_putt.reset();
    write_round_details(folder.path() / "1990.GLX", 1, round, details);
  }

  CliFolder folder;
};

// Against the tour table: 1.61 - 2, 1.04 - 1 and 1.98 - 3 make -0.39 + 0.04 - 1.02.
TEST_F(StatsPuttingTest, TextGivesTheRoundTheBandsAndThreePuttAvoidance) {
  write_folder("", true);
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "stats"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Strokes gained putting against the tour baseline (1 round with "
                         "first-putt distances):\n"
                         "  Per round             -1.37\n"
                         "  Season                -1.37 over 3 holes\n"
                         "  0-3 ft                no first putt\n"
                         "  3-6 ft                1 first putt, 100.0% holed, +0.04\n"
                         "  6-10 ft               no first putt\n"
                         "  10-20 ft              1 first putt, 0.0% holed, -0.39\n"
                         "  20-40 ft              1 first putt, 0.0% holed, -1.02\n"
                         "  40+ ft                no first putt\n"
                         "  20 ft and beyond      0.0% without a three-putt (1 three-putt in 1)\n"),
            std::string::npos)
      << run.out;
}

TEST_F(StatsPuttingTest, JsonHasTheSeasonAndEachRound) {
  write_folder("baseline = \"tour\"", true);
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "stats", "--json", "--series"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  const nlohmann::json& putting = json.at("strokes_gained_putting");
  EXPECT_EQ(putting.at("baseline"), "tour");
  EXPECT_EQ(putting.at("holes"), 3);
  EXPECT_DOUBLE_EQ(putting.at("strokes_gained").get<double>(), -1.37);
  EXPECT_EQ(putting.at("bands").at(1).at("feet"), "3-6");
  EXPECT_DOUBLE_EQ(putting.at("bands").at(1).at("make_percent").get<double>(), 100.0);
  EXPECT_EQ(putting.at("from_twenty_feet").at("three_putts"), 1);
  EXPECT_EQ(json.at("putting_series").at(0).at("year"), "1990");
  EXPECT_DOUBLE_EQ(json.at("putting_series").at(0).at("strokes_gained").get<double>(), -1.37);
}

TEST_F(StatsPuttingTest, TheSeriesOfEachRoundOnlyWithTheirOption) {
  write_folder("", true);
  const nlohmann::json json =
      nlohmann::json::parse(run_zelko({"-C", folder.dir(), "stats", "--json"}).out);
  for (const char* series : {"trend", "undated", "details_series", "putting_series"})
    EXPECT_FALSE(json.contains(series)) << series;
  EXPECT_TRUE(json.contains("strokes_gained_putting"));
}

// The golfer's own table: 3 feet is below its first distance and takes its first value.
TEST_F(StatsPuttingTest, OwnBaselineIsReadFromTheFolder) {
  write_folder("baseline = \"mine.csv\"", true);
  write_bytes(folder.path() / "mine.csv", "# my own\nfeet,putts\n10,1.5\n30,2.5\n");
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "stats", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json putting = nlohmann::json::parse(run.out).at("strokes_gained_putting");
  EXPECT_EQ(putting.at("baseline"), "mine.csv");
  // 1.5 - 2, 1.5 - 1, 2.5 - 3
  EXPECT_DOUBLE_EQ(putting.at("strokes_gained").get<double>(), -0.5);
}

TEST_F(StatsPuttingTest, AnOwnBaselineThatCannotBeUsedNamesItsFileAndLine) {
  write_folder("baseline = \"mine.csv\"", true);
  write_bytes(folder.path() / "mine.csv", "feet,putts\n10,1.5\n5,x\n");
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "stats"});
  EXPECT_EQ(run.status, 78);  // EX_CONFIG
  EXPECT_NE(run.err.find("mine.csv:3: "), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

TEST_F(StatsPuttingTest, WithoutDistancesTheStatsNameTheDetailThatGivesThem) {
  write_folder("", false);
  const ZelkoRun text = run_zelko({"-C", folder.dir(), "stats"});
  EXPECT_NE(text.out.find("Strokes gained putting: not shown, no first-putt distance is "
                          "recorded (add \"first_putt\" to details in zelko.toml"),
            std::string::npos)
      << text.out;
  const ZelkoRun json = run_zelko({"-C", folder.dir(), "stats", "--json"});
  const nlohmann::json putting = nlohmann::json::parse(json.out).at("strokes_gained_putting");
  EXPECT_EQ(putting.at("shown"), false);
  EXPECT_EQ(putting.at("needs_detail"), "first_putt");
}

}  // namespace
}  // namespace zelko::testing
